#pragma once
// The presentation record of one challenge kind: its kind and the three images the challenge
// screens show for it. Authored in the game root's list (GameManager::ChallengeTypeItemDatas); the
// list stays empty until the challenge screens and their art exist.

#include <string>

#include "game/modes/ChallengeType.h"

namespace ph {

struct ChallengeTypeItemData {
    // The kind this record presents.
    ChallengeType challengeType = ChallengeType::None;
    // Sprite keys of the kind's main, fail and description images.
    std::string mainSprite;
    std::string failSprite;
    std::string descriptionSprite;
    // Number of levels of the kind; filled at run time, never stored.
    int levelCount = 0;
};

}  // namespace ph
