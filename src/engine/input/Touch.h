#pragma once
// One finger on the screen as the current frame sees it.

#include "engine/core/Math.h"

namespace engine {

// A touch Began on the frame it appears, is Moved or Stationary on the frames after, and Ended
// (or Canceled) on its last frame; the frame after, it is gone.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Stays the same for the life of the touch; the lowest free number when it begins (the mouse is 0).
    int fingerId = 0;
    // Screen pixels, origin bottom-left.
    Vector2 position;
    // How far it went since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Seconds since the touch last changed (0 when it began).
    float deltaTime = 0;
};

}  // namespace engine
