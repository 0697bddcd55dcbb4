/*
 * Turns pointer events, the interactable flag and the canvas groups into one selection state and
 * tints the target graphic to match. The pointer handlers just record inside or down and call
 * RefreshState, which derives the state anew and touches the graphic only when the state changed
 * or the refresh is forced. Update repeats the check, so a change that no handler reports, such as
 * a CanvasGroup above being switched off, still shows.
 */
#include "engine/ui/Selectable.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/render/ColorField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    RefreshState(true);
}

void Selectable::OnDisable() {
    // Forget the pointer, so that the control does not come back highlighted or pressed when it is
    // enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    RefreshState(true);
}

void Selectable::Update() {
    RefreshState();
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetDisabledColor(Color color) {
    colors.disabledColor = color;
    // Forced because a new colour leaves the state as it was, and RefreshState would otherwise
    // return early.
    RefreshState(true);
}

Selectable::SelectionState Selectable::ComputeState() const {
    // The order is the priority: disabled hides any pointer state. Pressed needs both flags, so
    // sliding off while holding gives Normal and sliding back gives Pressed again.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool force) {
    const SelectionState next = ComputeState();
    if (next == state_ && !force) return;
    state_ = next;
    // state_ is stored before the early returns, so currentSelectionState() stays right with no
    // transition or no graphic.
    if (transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.get();
    if (graphic == nullptr) return;
    Color c = colors.normalColor;
    switch (state_) {
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    // The multiplier scales alpha too and nothing is clamped here: 0.4 with a multiplier of 2
    // becomes 0.8.
    const float m = colors.colorMultiplier;
    graphic->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::BindSelectableFields(Selectable& s, FieldVisitor& f) {
    // Reading sets the flag without a refresh; the next Update or OnEnable shows it.
    f.Property<bool>(
        "interactable", [&s] { return s.interactable_; }, [&s](bool v) { s.interactable_ = v; });
    f.Field("transition", s.transition);
    nlohmann::json block = nlohmann::json::object();
    // When writing, the nested object must be filled before it is handed to f; when reading, it is
    // unpacked only after f has delivered it.
    if (!f.reading()) {
        FieldVisitor inner(FieldVisitor::Mode::Write, block, nullptr);
        ColorField(inner, "normalColor", s.colors.normalColor);
        ColorField(inner, "highlightedColor", s.colors.highlightedColor);
        ColorField(inner, "pressedColor", s.colors.pressedColor);
        ColorField(inner, "disabledColor", s.colors.disabledColor);
        inner.Field("colorMultiplier", s.colors.colorMultiplier);
    }
    f.Field("colors", block);
    if (f.reading() && block.is_object()) {
        FieldVisitor inner(FieldVisitor::Mode::Read, block, nullptr,
                           f.context().empty() ? std::string("colors") : "colors of " + f.context());
        ColorField(inner, "normalColor", s.colors.normalColor);
        ColorField(inner, "highlightedColor", s.colors.highlightedColor);
        ColorField(inner, "pressedColor", s.colors.pressedColor);
        ColorField(inner, "disabledColor", s.colors.disabledColor);
        inner.Field("colorMultiplier", s.colors.colorMultiplier);
    }
    f.Ref("targetGraphic", s.targetGraphic);
}

}  // namespace engine
