/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and handle rectangles.
 * Presses and drags go through UpdateDrag, which turns the pointer's place into a 0..1 fraction
 * and passes it by way of SetNormalizedValue and SetValue to Set, which clamps, rounds, updates
 * the visuals and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // BindFields writes value_ directly, so it is brought into range here, without a callback.
    Set(value_, false);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    // A range given backwards works too: min 10, max 0 and value 8 give -2 / -10 = 0.2.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * n);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs its lower bound first, hence the min and max for a backwards range.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value_) {
        // The same value can still need new anchors, because the range, direction or rectangles
        // are public and may have changed.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // lo and hi pick the sliding axis; the other axis keeps its full 0..1 stretch.
        float& lo = horizontal ? min.x : min.y;
        float& hi = horizontal ? max.x : max.y;
        // Reversed, the fill grows from the far end: n = 0.25 spans 0.75 to 1.
        if (reversed) {
            lo = 1 - n;
        } else {
            hi = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 min{0, 0};
        Vector2 max{1, 1};
        // Both anchors get the same number, so the handle follows a point instead of stretching.
        const float at = reversed ? 1 - n : n;
        (horizontal ? min.x : min.y) = at;
        (horizontal ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.get()) area = handle->parentRect();
    if (area == nullptr) {
        if (RectTransform* fill = fillRect.get()) area = fill->parentRect();
    }
    if (area == nullptr) area = dynamic_cast<RectTransform*>(transform());
    if (area == nullptr) return;
    const Rect r = area->rect();
    const Vector3 local = area->InverseTransformPoint({e.position.x, e.position.y, 0});
    const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const float length = horizontal ? r.width : r.height;
    if (length <= 0) return;
    // With r.x = -100, width 200 and local.x = 50, n is 150 / 200 = 0.75, or 0.25 for RightToLeft.
    float n = std::clamp(horizontal ? (local.x - r.x) / length : (local.y - r.y) / length, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The base call records the press first; then the value jumps to the pressed point without
    // waiting for a drag.
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::BindFields(Slider& s, FieldVisitor& f) {
    BindSelectableFields(s, f);
    f.Field("direction", s.direction);
    f.Field("minValue", s.minValue);
    f.Field("maxValue", s.maxValue);
    f.Field("wholeNumbers", s.wholeNumbers);
    f.Field("value", s.value_);
    f.Ref("fillRect", s.fillRect);
    f.Ref("handleRect", s.handleRect);
}

}  // namespace engine
