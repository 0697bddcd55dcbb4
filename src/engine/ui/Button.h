#pragma once
// A control that calls onClick when clicked: pointer down and up on it with no drag taking over
// in between, while it is interactable. onPointerDown and onPointerUp tell listeners (sound,
// animation) when the pointer goes down on it or comes up, also while it is not interactable.

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class FieldVisitor;

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;
    UiEvent<const PointerEventData&> onPointerDown;
    UiEvent<const PointerEventData&> onPointerUp;

    // Calls onClick as a click would (when active and interactable).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    // The field list of object trees: the Selectable fields.
    static void BindFields(Button& button, FieldVisitor& fields);
};

}  // namespace engine
