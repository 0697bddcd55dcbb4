#pragma once
// An on/off control: a click flips isOn (while interactable) and calls onValueChanged with the
// new value. `graphic` (the check mark) shows while on. In a ToggleGroup, turning one on turns
// the others off, and a group that does not allow switching off keeps its last toggle on.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class FieldVisitor;
class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    // Shown while on (through its canvas alpha).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the value; onValueChanged runs when it changed. A group may turn the others off, or
    // refuse to switch this one off.
    void SetIsOn(bool on);
    // The same without calling onValueChanged, here or on the toggles the group turns off.
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    // The field list of object trees: the Selectable fields, isOn, graphic and group (references).
    static void BindFields(Toggle& toggle, FieldVisitor& fields);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
