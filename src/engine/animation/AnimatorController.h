#pragma once
// What an Animator plays: named states with lengths, and the triggers that move between them.
// Its JSON form is described in docs/animation.md:
//
//   {"defaultState": "Idle",
//    "states": [{"name": "Idle", "length": 1, "loop": true},
//               {"name": "Found", "length": 0.5, "next": "Gone"},
//               {"name": "Gone"}],
//    "transitions": [{"from": "Idle", "trigger": "found", "to": "Found"},
//                    {"trigger": "reset", "to": "Idle"}]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct AnimatorState {
    std::string name;
    // Seconds of one play at speed 1.
    float length = 1;
    // A looping state plays on; one that does not ends once, then holds (or moves to `next`).
    bool loop = false;
    // The state a non-looping one moves to when it ends; empty to hold at its end.
    std::string next;
};

struct AnimatorTransition {
    // The state it leaves; empty for any state.
    std::string from;
    std::string trigger;
    std::string to;
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    // In the order they are checked.
    std::vector<AnimatorTransition> transitions;
    // The state entered first; empty for the first state.
    std::string defaultState;

    // The index of a state by name; -1 when there is none.
    int FindState(std::string_view name) const;
    // The index of the state entered first; -1 without states.
    int defaultStateIndex() const;

    // Reads the JSON form; nothing (and `error` set) when it is malformed or names a state that
    // does not exist.
    static std::optional<AnimatorController> FromJson(const nlohmann::json& json,
                                                      std::string* error = nullptr);
    nlohmann::json ToJson() const;
};

}  // namespace engine
