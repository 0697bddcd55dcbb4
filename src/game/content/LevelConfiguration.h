#pragma once
// Fixed constants of level play.

namespace ph {

struct LevelConfiguration {
    static constexpr float minScale = 3;      // the deepest zoom (smallest camera size) of a level
    static constexpr int unlockStage_1 = 20;  // finds that open the area unlockArea[1]
    static constexpr int unlockStage_2 = 50;  // finds that open unlockArea[2]
    static constexpr int unlockStage_3 = 100; // finds that open unlockArea[3]
    static constexpr float defaultSacle = 6;
    static constexpr float maxScale = 16;
};

}  // namespace ph
