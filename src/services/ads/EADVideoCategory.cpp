/*
 * Turns an ad placement into its text name through a plain switch, with a numeric fallback.
 */
#include "services/ads/EADVideoCategory.h"

namespace ph {

std::string EADVideoCategoryName(EADVideoCategory category) {
    // There is no default case, which lets compilers that check enum switches warn when a new
    // enumerator lacks a name here. Each text repeats its enumerator exactly, so renaming one
    // means changing both.
    switch (category) {
        case EADVideoCategory::none: return "none";
        case EADVideoCategory::main_hint: return "main_hint";
        case EADVideoCategory::match_hint: return "match_hint";
        case EADVideoCategory::daily_events_hint: return "daily_events_hint";
        case EADVideoCategory::challenges_balloon_hint: return "challenges_balloon_hint";
        case EADVideoCategory::challenges_balloon_hourglasses: return "challenges_balloon_hourglasses";
        case EADVideoCategory::challenges_puppies_hint: return "challenges_puppies_hint";
        case EADVideoCategory::challenges_puppies_hourglasses: return "challenges_puppies_hourglasses";
        case EADVideoCategory::challenges_thief_hint: return "challenges_thief_hint";
        case EADVideoCategory::challenges_thief_hourglasses: return "challenges_thief_hourglasses";
        case EADVideoCategory::challenges_diamond_hint: return "challenges_diamond_hint";
        case EADVideoCategory::challenges_diamond_hourglasses: return "challenges_diamond_hourglasses";
        case EADVideoCategory::reward_chest_one: return "reward_chest_one";
        case EADVideoCategory::reward_chest_two: return "reward_chest_two";
        case EADVideoCategory::reward_chest_three: return "reward_chest_three";
        case EADVideoCategory::daily_events_chest: return "daily_events_chest";
        case EADVideoCategory::out_lives: return "out_lives";
    }
    // The enumeration is based on int, so a cast can hold a number without an enumerator: 17 comes
    // back as "17".
    return std::to_string(static_cast<int>(category));
}

}  // namespace ph
