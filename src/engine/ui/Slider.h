#pragma once
// A value between minValue and maxValue chosen by pressing or dragging along the slider. The
// fill rectangle stretches from the start to the value (its anchors are set), the handle sits at
// the value (its anchors too). Pointer positions are read along the handle's parent rectangle
// (else the fill's parent, else the slider's own), so the handle reaches both ends.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class FieldVisitor;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    // Rounds values to whole numbers.
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); onValueChanged runs when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    // The field list of object trees: the Selectable fields, direction, minValue, maxValue,
    // wholeNumbers, value, fillRect and handleRect (references).
    static void BindFields(Slider& slider, FieldVisitor& fields);

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0;
};

}  // namespace engine
