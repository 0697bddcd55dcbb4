/*
 * Passes pointer events on to listeners: a click goes through Press, which tests that the button
 * is usable, while down and up run the Selectable handling first and then notify without that
 * test.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    onPointerDown.Invoke(eventData);
}

void Button::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    onPointerUp.Invoke(eventData);
}

void Button::BindFields(Button& button, FieldVisitor& fields) {
    BindSelectableFields(button, fields);
}

}  // namespace engine
