#pragma once
// Frame time, advanced by the frame loop (Player). Each world (Runtime) has its own, starting at
// zero; outside any world, a scratch copy that no world sees. Read on the main thread.

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of the current frame (0 while timeScale is 0).
    static float deltaTime();
    // Seconds of the current frame, whatever the time scale.
    static float unscaledDeltaTime();
    // Scaled seconds since start, at the beginning of this frame.
    static double time();
    // Unscaled seconds since start, at the beginning of this frame.
    static double unscaledTime();
    // Unscaled seconds since start; advances with the frames (headless frames count their given delta).
    static double realtimeSinceStartup();
    static float timeScale();
    // Negative values count as 0.
    static void SetTimeScale(float scale);
    // Frames begun since start.
    static std::int64_t frameCount();
    // The largest scaled delta of one frame (a long stall counts as this much game time).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // Called by the frame loop at the start of each frame.
    static void BeginFrame(double unscaledDelta);
};

}  // namespace engine
