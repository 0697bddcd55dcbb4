#pragma once
// The placements of rewarded advertisements. A rewarded ad is always shown under one; analytics
// and the ad SDK know a placement by its name, the text of the enumerator (EADVideoCategoryName).

#include <string>

namespace ph {

enum class EADVideoCategory : int {
    none = 0,
    main_hint = 1,
    match_hint = 2,
    daily_events_hint = 3,
    challenges_balloon_hint = 4,
    challenges_balloon_hourglasses = 5,
    challenges_puppies_hint = 6,
    challenges_puppies_hourglasses = 7,
    challenges_thief_hint = 8,
    challenges_thief_hourglasses = 9,
    challenges_diamond_hint = 10,
    challenges_diamond_hourglasses = 11,
    reward_chest_one = 12,
    reward_chest_two = 13,
    reward_chest_three = 14,
    daily_events_chest = 15,
    out_lives = 16,
};

// The placement's name ("out_lives"); the number as text for a value outside the enumeration.
std::string EADVideoCategoryName(EADVideoCategory category);

}  // namespace ph
