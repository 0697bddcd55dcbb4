/*
 * Keeps a two-state control, its mark and its group in step. The setters and clicks funnel into
 * Set, which checks the group's rule, stores the value, has the group turn the others off, then
 * updates the mark and calls the listeners. Enabling and disabling add the toggle to the group's
 * list and take it out again.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowMark();
}

void Toggle::Start() {
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    // A disabled toggle only stores the reference; OnEnable registers it later.
    if (group != nullptr && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    const bool grouped = g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !on && !g->allowSwitchOff) {
        // The group keeps one on: this one stays, unless another is on.
        bool another = false;
        for (Toggle* t : g->toggles()) another = another || (t != this && t->isOn_);
        if (!another) return;
    }
    isOn_ = on;
    // isOn_ is already stored, so the others find this one on when they are turned off. Their
    // Set(false) does not notify the group again, which ends the recursion.
    if (grouped && on) g->NotifyToggleOn(this, notify);
    ShowMark();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic.get()) mark->SetCanvasAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::BindFields(Toggle& t, FieldVisitor& f) {
    BindSelectableFields(t, f);
    // Bound directly, so a value stored here bypasses Set; the mark follows at the next OnEnable
    // or Start.
    f.Field("isOn", t.isOn_);
    f.Ref("graphic", t.graphic);
    f.Ref("group", t.group_);
}

}  // namespace engine
