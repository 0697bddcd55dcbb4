#pragma once
// A component that runs one save action whenever the app may be about to end without another
// chance: on focus loss, on pause, on quit and when its object is destroyed. Stores that batch or
// retry their writes (local records, the player record) put one on the scheduler's object, so a
// change not yet on the disk is written before the process goes.
//
// The object it sits on owns it; the action must not throw (it is called from the engine's
// lifecycle calls, which log a throw and go on).

#include <functional>
#include <utility>

#include "engine/objects/Component.h"

namespace ph {

class SaveOnLeave : public engine::Component {
public:
    // Sets the save action; it replaces any earlier one.
    void SetAction(std::function<void()> action) { action_ = std::move(action); }

protected:
    void OnApplicationFocus(bool hasFocus) override {
        if (!hasFocus) Save();
    }
    void OnApplicationPause(bool paused) override {
        if (paused) Save();
    }
    void OnApplicationQuit() override { Save(); }
    void OnDestroy() override { Save(); }

private:
    void Save() {
        if (action_) action_();
    }
    // What writes the pending changes; empty until set.
    std::function<void()> action_;
};

}  // namespace ph
