#pragma once
// The kind of level an analytics event names ("item_category" of the level events).

#include <string>

namespace ph {

enum class EAnalyticsLevelType { none = 0, main = 1, match = 2, daily_events = 3 };

// The kind's name as events carry it: "none", "main", "match", "daily_events".
inline std::string EAnalyticsLevelTypeName(EAnalyticsLevelType type) {
    switch (type) {
        case EAnalyticsLevelType::main:
            return "main";
        case EAnalyticsLevelType::match:
            return "match";
        case EAnalyticsLevelType::daily_events:
            return "daily_events";
        case EAnalyticsLevelType::none:
            break;
    }
    return "none";
}

}  // namespace ph
