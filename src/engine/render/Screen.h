#pragma once
// The size of the screen the game draws on, in pixels: the logical size of the current renderer
// (1080 x 1920 portrait until a renderer says otherwise). Cameras and input read it.

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace engine {

// Values of Screen::sleepTimeout.
struct SleepTimeout {
    // The screen never dims or sleeps while the game runs.
    static constexpr int NeverSleep = -1;
    // The system's own setting decides.
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    static Vector2Int size() { return {width(), height()}; }
    // Set by renderers when they are made or change their logical size; sizes below 1 count as 1.
    static void SetSize(int width, int height);

    // The part of the screen clear of notches and rounded corners, in pixels from the bottom-left
    // corner: the whole screen until a platform layer (or a test) sets one.
    static Rect safeArea();
    // Sets the safe area; none goes back to the whole screen.
    static void SetSafeArea(std::optional<Rect> area);
    // Pixels per inch (160 until set: one density-independent unit per pixel); 0 when the
    // platform reports none, so readers choose their own fall-back.
    static float dpi();
    // A negative value goes back to 160.
    static void SetDpi(float dpi);

    // How long the device may sit idle before the screen sleeps: SleepTimeout::NeverSleep, or
    // SleepTimeout::SystemSetting (the default). A window applies it at its next frame (NeverSleep
    // keeps the screen saver off, anything else lets the system decide); headless runs only keep
    // the value.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
