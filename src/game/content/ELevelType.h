#pragma once
// The kinds of levels. The names are part of file names and stored keys, so they must not change.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/EnumNames.h"

namespace ph {

enum class ELevelType : int {
    Find_It = 0,
    Match = 1,
    Challenge = 2,
    Events = 3,
};

// The name of `type` ("Find_It", "Match", "Challenge", "Events"); a value outside the enum gives
// its number, for example "7".
inline std::string ToString(ELevelType type) {
    switch (type) {
        case ELevelType::Find_It:
            return "Find_It";
        case ELevelType::Match:
            return "Match";
        case ELevelType::Challenge:
            return "Challenge";
        case ELevelType::Events:
            return "Events";
    }
    return std::to_string(static_cast<int>(type));
}

// The level type of a name; none for an unknown name.
inline std::optional<ELevelType> ParseLevelType(std::string_view name) {
    for (ELevelType t : {ELevelType::Find_It, ELevelType::Match, ELevelType::Challenge, ELevelType::Events}) {
        if (ToString(t) == name) return t;
    }
    return std::nullopt;
}

}  // namespace ph

template <>
struct engine::json::EnumNames<ph::ELevelType> {
    static std::string ToName(ph::ELevelType t) { return ph::ToString(t); }
    static std::optional<ph::ELevelType> FromName(std::string_view n) { return ph::ParseLevelType(n); }
};
