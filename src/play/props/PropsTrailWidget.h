#pragma once
// One trail icon of a reward fly (PropsItemWidget's CurveFlyCollectProps / LineFlyCollectProps):
// the prop's icon with a particle trail that lasts as long as the icon's wait plus its flight.
// Pooled in the common pool as "PropsTrailWidget". Main thread only.

#include <string_view>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class PropsTrailWidget : public engine::Component {
public:
    // Its name in the common pool (the template "Views/Pool/PropsTrailWidget", see PooledTemplates).
    static constexpr std::string_view kPoolName = "PropsTrailWidget";

    // Set in the template.
    // The widget's rectangle.
    engine::Ref<engine::RectTransform> rect;
    // The icon.
    engine::Ref<engine::ui::Image> icon;
    // The trail's particles.
    engine::Ref<engine::ParticleSystem> psTime;

    // Shows `iconSprite` at `size`; the trail's lifetime multiplier becomes `duration`.
    void SetIcon(engine::SpritePtr iconSprite, engine::Vector2 size, float duration);

    // The field list of object trees: rect, icon, psTime.
    static void BindFields(PropsTrailWidget& widget, engine::FieldVisitor& fields);
    // Registers "PropsTrailWidget" for object trees.
    static void Register();
};

}  // namespace ph
