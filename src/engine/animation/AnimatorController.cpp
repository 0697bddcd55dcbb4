/*
 * Converts a controller to and from JSON and looks its states up by name. FromJson builds a local
 * controller and returns it only after every check has passed, so a caller gets a whole controller
 * or none. States are read first because transitions, next states and the default state all refer
 * to them by name.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {
namespace {

// A missing key and a value that is not a string both give an empty string, so a numeric "name" is
// refused as no name and a numeric "next" counts as none.
std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Linear search that returns the first match.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    // A controller built in code may name a default that does not exist; it falls back to the
    // first state, where FromJson would refuse it.
    const int named = defaultState.empty() ? -1 : FindState(defaultState);
    return named >= 0 ? named : 0;
}

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                               std::string* error) {
    // The error pointer may be null, in which case the reason is dropped.
    auto fail = [error](std::string why) -> std::optional<AnimatorController> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    if (!json.is_object()) return fail("a controller is a JSON object");
    AnimatorController c;
    c.defaultState = Text(json, "defaultState");
    if (auto it = json.find("states"); it != json.end()) {
        if (!it->is_array()) return fail("\"states\" is not a list");
        for (const auto& s : *it) {
            if (!s.is_object() || Text(s, "name").empty()) return fail("a state has no name");
            AnimatorState state;
            state.name = Text(s, "name");
            // FindState stops at the first match, so a second state of the same name could never
            // be reached.
            if (c.FindState(state.name) >= 0) return fail("the state " + state.name + " is named twice");
            const auto length = s.find("length");
            if (length != s.end() && !length->is_number())
                return fail("the length of " + state.name + " is not a number");
            // A missing length means 1 second, and a negative one becomes 0.
            state.length = length != s.end() ? std::max(length->get<float>(), 0.0f) : 1.0f;
            const auto loop = s.find("loop");
            // Anything but a JSON true, the number 1 included, reads as not looping.
            state.loop = loop != s.end() && loop->is_boolean() && loop->get<bool>();
            state.next = Text(s, "next");
            c.states.push_back(std::move(state));
        }
    }
    if (auto it = json.find("transitions"); it != json.end()) {
        if (!it->is_array()) return fail("\"transitions\" is not a list");
        for (const auto& t : *it) {
            if (!t.is_object()) return fail("a transition is not an object");
            AnimatorTransition transition{Text(t, "from"), Text(t, "trigger"), Text(t, "to")};
            // "*" is another way to write "any state"; it is stored as empty, the form
            // Animator::Advance tests for.
            if (transition.from == "*") transition.from.clear();
            if (transition.trigger.empty())
                return fail("a transition to " + transition.to + " has no trigger");
            // All the states are known by now, even if "transitions" comes before "states" in the
            // text.
            if (c.FindState(transition.to) < 0)
                return fail("a transition goes to the unknown state " + transition.to);
            if (!transition.from.empty() && c.FindState(transition.from) < 0)
                return fail("a transition leaves the unknown state " + transition.from);
            c.transitions.push_back(std::move(transition));
        }
    }
    // Checked after the whole list is read, since a state may move on to one listed later, as
    // Found does to Gone in the header's example.
    for (const AnimatorState& s : c.states) {
        if (!s.next.empty() && c.FindState(s.next) < 0)
            return fail("the state " + s.name + " moves on to the unknown state " + s.next);
    }
    if (!c.defaultState.empty() && c.FindState(c.defaultState) < 0)
        return fail("the default state " + c.defaultState + " does not exist");
    return c;
}

// Leaves out empty names and a false loop, which FromJson reads back as the same values. The
// length is always written, because a missing one would read back as 1, not 0.
nlohmann::json AnimatorController::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    if (!defaultState.empty()) j["defaultState"] = defaultState;
    nlohmann::json list = nlohmann::json::array();
    for (const AnimatorState& s : states) {
        nlohmann::json state = {{"name", s.name}, {"length", s.length}};
        if (s.loop) state["loop"] = true;
        if (!s.next.empty()) state["next"] = s.next;
        list.push_back(std::move(state));
    }
    j["states"] = std::move(list);
    nlohmann::json links = nlohmann::json::array();
    for (const AnimatorTransition& t : transitions) {
        nlohmann::json transition = {{"trigger", t.trigger}, {"to", t.to}};
        if (!t.from.empty()) transition["from"] = t.from;
        links.push_back(std::move(transition));
    }
    j["transitions"] = std::move(links);
    return j;
}

}  // namespace engine
