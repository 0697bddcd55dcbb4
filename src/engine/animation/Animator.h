#pragma once
// Plays the states of an AnimatorController one at a time: the current state's time runs on with
// the frame (× speed), triggers move to other states, and the end of a state is announced.
// Nothing is drawn or posed; other components read the state and its time.
//
// Each Update, in this order (see docs/animation.md):
// 1. the first transition (in the controller's order) that leaves the current state, or any
//    state, on a trigger that is set is taken: the trigger is used up and the new state starts
//    at time 0 (one transition an update);
// 2. the state's time advances by the frame's delta × speed (scaled time, or unscaled with
//    UpdateMode::UnscaledTime);
// 3. each time the state passes its end, onStateEnd is called: once for a state that does not
//    loop (which then holds at its end, or moves on to its `next` state with the time left
//    over), at every loop for a looping one. The calls come after the time has advanced, so a
//    callback sees the animator as this update left it.
// Leaving a state early (Play, a trigger) does not end it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/CallbackList.h"
#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;

struct AnimatorStateInfo {
    // Empty when the animator has no state.
    std::string name;
    // Time in the state over its length: loops counted in the whole part; 1 at the end of a
    // state that does not loop (and past 1 while it holds there). A state of no length is at 1
    // if it does not loop, at 0 if it does.
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 1 };

    // Multiplies the time of every state; negative counts as 0.
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;
    // Called with the state as it ended (normalizedTime at the end: 1, or the loops played).
    CallbackList<const AnimatorStateInfo&> onStateEnd;

    // Replaces the states and transitions and enters the default state; triggers are kept.
    void SetController(AnimatorController controller);
    // Reads a controller from a resources path ("Animators/coin"); false (logged) when missing or
    // malformed, leaving the animator as it was.
    bool LoadController(std::string_view resourcesPath);
    const AnimatorController& controller() const { return controller_; }
    // The resources path the controller came from; empty when set in code.
    const std::string& controllerPath() const { return controllerPath_; }

    // Adds a state (the first one added is entered at once); a name already there is replaced.
    void AddState(std::string name, float length, bool loop = false, std::string next = {});
    // Adds a transition; an empty `from` leaves any state.
    void AddTransition(std::string from, std::string trigger, std::string to);
    bool HasState(std::string_view name) const { return controller_.FindState(name) >= 0; }

    // Switches to a state at once, `normalizedTime` into it; an unknown name is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0);
    // Sets a trigger until a transition uses it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    AnimatorStateInfo GetCurrentStateInfo() const;

    // Runs one update of `seconds` (before speed): what Update does with the frame's delta.
    void Advance(float seconds);

    // The field list of object trees: controller (an inline controller object, or a resources
    // path), speed, updateMode (0 normal, 1 unscaled time).
    static void BindFields(Animator& animator, FieldVisitor& fields);

protected:
    void Update() override;

private:
    void Enter(int state, float seconds);
    AnimatorStateInfo InfoAt(int state, double seconds) const;

    AnimatorController controller_;
    std::string controllerPath_;
    std::vector<std::string> triggers_;
    int current_ = -1;
    // Seconds in the current state.
    double time_ = 0;
    // Ends of the current state already announced.
    int ends_ = 0;
};

}  // namespace engine
