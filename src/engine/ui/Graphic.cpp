/*
 * Shared behaviour of graphics: finding the rectangle and canvas, hit testing, and the visibility
 * check and combined tint that precede each subclass's OnDraw.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt != nullptr && rt->ContainsWorldPoint(screenPoint);
}

void Graphic::Draw(Renderer& renderer, float groupAlpha) const {
    const Color effects{tint_.r, tint_.g, tint_.b, tint_.a * canvasAlpha_ * groupAlpha};
    // The graphic's own alpha is tested here but not included in effects, so OnDraw has to
    // multiply it in. A canvas alpha of 0 skips drawing altogether.
    if (effects.a * color.a <= 0 || rectTransform() == nullptr) return;
    OnDraw(renderer, effects);
}

void Graphic::BindGraphicFields(Graphic& g, FieldVisitor& f) {
    ColorField(f, "color", g.color);
    f.Field("raycastTarget", g.raycastTarget);
}

}  // namespace engine
