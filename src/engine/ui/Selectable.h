#pragma once
// Base of the controls (Button, Toggle, Slider): an interactable switch, a state (normal,
// highlighted while the pointer is over it, pressed while it is down on it, disabled when not
// interactable) and the transition that shows the state: with ColorTint the target graphic is
// tinted by the state's colour of `colors` (at once). A control is interactable when its own flag
// is on and no CanvasGroup above it has interactable off.

#include "engine/objects/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class FieldVisitor;
class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by state; the first Graphic on the same object when not set.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The own flag and the CanvasGroups above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const { return state_; }
    // Sets the disabled tint and shows it when disabled now.
    void SetDisabledColor(Color color);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // The fields every control has: interactable, transition, colors ({normalColor,
    // highlightedColor, pressedColor, disabledColor, colorMultiplier}), targetGraphic (a reference).
    static void BindSelectableFields(Selectable& selectable, FieldVisitor& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Works out the state and shows it when it changed (or always with `force`).
    void RefreshState(bool force = false);
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine
