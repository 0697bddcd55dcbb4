#pragma once
// The completion flight: the icon of a completed cell flies with its highlight circle from the
// cell to the HUD's completion point in 0.33 s, is parked at (1000, 1000) and runs its completion
// action once. A flight started while another is under way first runs the earlier action, so no
// callback is lost.
//
// A component of the HUD template (one per HUD, parked between flights); the template owns the
// referenced parts. Positions are world positions. Main thread only.

#include <functional>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ItemComplete : public engine::Component {
public:
    // Seconds of the flight.
    static constexpr float kFlySeconds = 0.33f;

    // Set in the template.
    // Keeps the icon's proportions.
    engine::Ref<engine::AspectRatioFitter> _fitter;
    // The icon.
    engine::Ref<engine::ui::Image> _itemImage;
    // The highlight shown during the flight.
    engine::Ref<engine::GameObject> _circle;
    // The parking place off screen.
    engine::Vector2 _resetPos{1000, 1000};
    // The action pending until the flight ends.
    std::function<void()> _completeAction;

    // Flies `image` from startPos to endPos, then runs completeAction once.
    void ShowCompleteAnmi(const engine::SpritePtr& image, engine::Vector3 startPos, engine::Vector3 endPos,
                          std::function<void()> completeAction);
    // End of the flight: circle hidden, parked, the pending action run and cleared.
    void ResetTransform();

    // The field list of object trees: the references above, _resetPos.
    static void BindFields(ItemComplete& fly, engine::FieldVisitor& fields);
};

}  // namespace ph
