#pragma once
// Keeps at most one of its toggles on. Without allowSwitchOff one is always on: the group turns
// the first one on when it starts with none on, and refuses to switch off the one that is on.

#include <vector>

#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;
class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // The toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    // Turns every toggle off (even without allowSwitchOff).
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    // For Toggle.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns the others off because `toggle` came on.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    // The field list of object trees: allowSwitchOff.
    static void BindFields(ToggleGroup& group, FieldVisitor& fields);

protected:
    void Start() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
