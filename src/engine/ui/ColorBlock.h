#pragma once
// The tints of a control's target graphic by state.

#include "engine/core/Color.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    // The pointer is over the control.
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    // The pointer is down on it, and over it.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    // Not interactable (its own flag, or a CanvasGroup above it).
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Multiplies every tint.
    float colorMultiplier = 1;
};

}  // namespace engine
