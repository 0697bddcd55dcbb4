/*
 * Prepares a pooled trail icon for its next flight by overwriting what the previous one left
 * behind: sprite, size and particle lifetime.
 */
#include "play/props/PropsTrailWidget.h"

#include <utility>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"

namespace ph {

void PropsTrailWidget::SetIcon(engine::SpritePtr iconSprite, engine::Vector2 size, float duration) {
    if (engine::ui::Image* image = icon.get()) {
        // The image is switched off when a trail lands, so a reused one would stay invisible
        // without this.
        image->SetEnabled(true);
        image->sprite = std::move(iconSprite);
    }
    // The references are tested one by one, so a template without particles still gets its icon
    // and size.
    if (engine::RectTransform* r = rect.get()) r->SetSizeDelta(size);
    if (engine::ParticleSystem* particles = psTime.get()) particles->lifetimeMultiplier = duration;
}

void PropsTrailWidget::BindFields(PropsTrailWidget& widget, engine::FieldVisitor& fields) {
    fields.Ref("rect", widget.rect);
    fields.Ref("icon", widget.icon);
    fields.Ref("psTime", widget.psTime);
}

void PropsTrailWidget::Register() {
    engine::ComponentRegistry::Instance().Register<PropsTrailWidget>("PropsTrailWidget", &PropsTrailWidget::BindFields);
}

}  // namespace ph
