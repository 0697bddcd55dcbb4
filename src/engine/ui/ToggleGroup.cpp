/*
 * Holds plain pointers to toggles that add themselves while enabled, and switches them through the
 * toggles' own setters so that marks and listeners follow. Turning toggles off raises
 * allowSwitchOff for the length of the loop, because Toggle::Set otherwise refuses to clear the
 * last one that is on. The flag is put back afterwards.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Start() {
    EnsureValidState();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_) {
        if (t->isOn()) on.push_back(t);
    }
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    // Loops over a copy, since listeners run inside Set and may enable or disable toggles, which
    // changes toggles_.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->Set(false, notify);
    allowSwitchOff = allowed;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    const bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t != toggle) t->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    // The first in registration order is chosen and its listeners are called; an empty group stays
    // as it is.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::BindFields(ToggleGroup& g, FieldVisitor& f) {
    f.Field("allowSwitchOff", g.allowSwitchOff);
}

}  // namespace engine
