#pragma once
// The play statistics of the level being played: the time spent in it and the magnifier hints
// used. The level manager's UpdateLevelTime advances the time every frame while a find-it or match
// level runs; each mode resets both when its scene has loaded. Main thread only.

namespace ph::Map {

class LevelStatisticsData {
public:
    // Seconds of game time spent in the current level.
    static inline float mapTime = 0;
    // Magnifier hints used in the current level.
    static inline int useHintNum = 0;

    // Both back to 0.
    static void Reset() {
        mapTime = 0;
        useHintNum = 0;
    }
};

}  // namespace ph::Map
