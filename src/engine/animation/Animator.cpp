/*
 * Steps through a controller's states by index: current_ is the state (-1 for none), time_ the
 * seconds spent in it and ends_ the ends already announced, and Enter sets all three together.
 * Update hands the frame's delta to Advance, which takes a transition, moves time on, collects the
 * ends passed and then calls onStateEnd. States are appended or replaced in place, never removed
 * singly, so current_ stays a valid index until SetController picks a new one.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"

namespace engine {
namespace {

// Ends announced in one update at most (a looping state far shorter than a frame).
constexpr std::size_t kMaxEndsPerUpdate = 1000;

}  // namespace

void Animator::SetController(AnimatorController controller) {
    controller_ = std::move(controller);
    controllerPath_.clear();
    const int first = controller_.defaultStateIndex();
    if (first >= 0) {
        Enter(first, 0);
    } else {
        current_ = -1;
        time_ = 0;
        ends_ = 0;
    }
}

bool Animator::LoadController(std::string_view resourcesPath) {
    const std::optional<std::string> text = Resources::LoadText(resourcesPath);
    if (!text) {
        Console::LogError("No animator controller at " + std::string(resourcesPath));
        return false;
    }
    // With exceptions turned off, bad JSON parses to a discarded value. That is not an object, so
    // FromJson refuses it and the error is logged below.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    std::string error;
    std::optional<AnimatorController> controller = AnimatorController::FromJson(json, &error);
    if (!controller) {
        Console::LogError("The animator controller " + std::string(resourcesPath) +
                          " is malformed: " + error);
        return false;
    }
    SetController(std::move(*controller));
    // Must follow SetController, which clears the path.
    controllerPath_ = std::string(resourcesPath);
    return true;
}

void Animator::AddState(std::string name, float length, bool loop, std::string next) {
    AnimatorState state{std::move(name), std::max(length, 0.0f), loop, std::move(next)};
    // Replacing keeps the index, so if this is the current state it plays on with its time and
    // announced ends unchanged.
    if (const int existing = controller_.FindState(state.name); existing >= 0) {
        controller_.states[static_cast<std::size_t>(existing)] = std::move(state);
        return;
    }
    controller_.states.push_back(std::move(state));
    // No current state means the list was empty before the push, so the new state is at index 0.
    if (current_ < 0) Enter(0, 0);
}

void Animator::AddTransition(std::string from, std::string trigger, std::string to) {
    controller_.transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int state = controller_.FindState(stateName);
    if (state < 0) {
        Console::LogError("The animator of " + name() + " has no state " + std::string(stateName));
        return;
    }
    const float length = controller_.states[static_cast<std::size_t>(state)].length;
    // For a state 2 seconds long, a normalizedTime of 2.5 enters at 5 seconds. A state of no
    // length is entered at 0 whatever is asked.
    Enter(state, std::max(normalizedTime, 0.0f) * length);
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is held once however often it is set, so one transition uses it up.
    if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(triggers_, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    return current_ < 0 ? AnimatorStateInfo{} : InfoAt(current_, time_);
}

AnimatorStateInfo Animator::InfoAt(int state, double seconds) const {
    const AnimatorState& s = controller_.states[static_cast<std::size_t>(state)];
    // Stands for a state of no length, where dividing by the length is impossible.
    float normalized = s.loop ? 0.0f : 1.0f;
    if (s.length > 0) normalized = static_cast<float>(seconds / s.length);
    return {s.name, normalized, s.length, s.loop};
}

// Expects a valid index; callers check it first. A loop of length 2 entered at 5 seconds starts
// with ends_ at 2, so the next end announced is the third, at 6 seconds. A state that does not
// loop starts with 0 even when entered at its end, so the next Advance still announces it.
void Animator::Enter(int state, float seconds) {
    current_ = state;
    time_ = seconds;
    const AnimatorState& s = controller_.states[static_cast<std::size_t>(state)];
    // Loops skipped over by starting part-way are not announced.
    ends_ = s.loop && s.length > 0 ? static_cast<int>(std::floor(time_ / s.length)) : 0;
}

void Animator::Update() {
    const float delta =
        updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(delta);
}

void Animator::Advance(float seconds) {
    if (current_ < 0) return;
    for (const AnimatorTransition& t : controller_.transitions) {
        if (!t.from.empty() && t.from != controller_.states[static_cast<std::size_t>(current_)].name)
            continue;
        const int to = controller_.FindState(t.to);
        // AddTransition does not check names, so an unknown target is passed over here, before its
        // trigger is used up.
        if (to < 0 || !IsTriggerSet(t.trigger)) continue;
        ResetTrigger(t.trigger);
        Enter(to, 0);
        break;
    }

    // Both factors are held at 0 or more, so time never runs backwards and ends_ cannot get ahead
    // of it.
    time_ += static_cast<double>(std::max(seconds, 0.0f)) * std::max(speed, 0.0f);

    std::vector<AnimatorStateInfo> ended;
    while (ended.size() < kMaxEndsPerUpdate) {
        const AnimatorState& s = controller_.states[static_cast<std::size_t>(current_)];
        if (s.loop) {
            if (s.length <= 0) break;
            const auto loops = static_cast<int>(std::floor(time_ / s.length));
            // Loops beyond the limit are not lost: ends_ stops short of the loop count, and the
            // next Advance carries on from there if the state is still current.
            while (ends_ < loops && ended.size() < kMaxEndsPerUpdate) {
                ++ends_;
                ended.push_back({s.name, static_cast<float>(ends_), s.length, true});
            }
            break;
        }
        // A state holding at its end has ends_ at 1, which keeps it from being announced again.
        if (ends_ > 0 || time_ < s.length) break;
        ends_ = 1;
        ended.push_back({s.name, 1, s.length, false});
        const int next = s.next.empty() ? -1 : controller_.FindState(s.next);
        if (next < 0) break;
        // Taken before Enter resets time_. With a length of 0.5 and time_ at 0.75, the next state
        // starts 0.25 in, and the loop then checks whether that passes its end too.
        const double left = time_ - s.length;
        Enter(next, 0);
        time_ = left;
    }
    // The infos are copies and the loop above is done, so a callback may call Play or
    // SetController without upsetting this update.
    for (const AnimatorStateInfo& info : ended) onStateEnd.Invoke(info);
}

void Animator::BindFields(Animator& a, FieldVisitor& f) {
    nlohmann::json controller;
    if (!f.reading()) {
        controller = a.controllerPath_.empty() ? a.controller_.ToJson() : nlohmann::json(a.controllerPath_);
    }
    f.Field("controller", controller);
    if (f.reading()) {
        // LoadController logs its own failures; an inline object's are logged below. A null value
        // leaves the current controller alone.
        if (controller.is_string()) {
            a.LoadController(controller.get<std::string>());
        } else if (!controller.is_null()) {
            std::string error;
            if (std::optional<AnimatorController> c = AnimatorController::FromJson(controller, &error)) {
                a.SetController(std::move(*c));
            } else {
                Console::LogError("The animator controller of " + a.name() + " is malformed: " + error);
            }
        }
    }
    f.Field("speed", a.speed);
    f.Field("updateMode", a.updateMode);
}

}  // namespace engine
