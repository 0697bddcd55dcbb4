#pragma once
// Tween shortcuts for user-interface components, tied to the component.

#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace engine::tween {

// The group's alpha to `alpha`.
Tween Fade(CanvasGroup* group, float alpha, float duration);

}  // namespace engine::tween
