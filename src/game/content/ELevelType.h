#pragma once
// The kinds of levels. The names are part of file names and stored keys, so they must not change.

#include <string>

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

}  // namespace ph
