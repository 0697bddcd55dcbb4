#pragma once
// Tween shortcuts for user-interface components, each tied to its component.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine

namespace engine::tween {

// The group's alpha to `alpha`.
Tween Fade(CanvasGroup* group, float alpha, float duration);
// The graphic's colour alpha to `alpha` (red, green and blue left as they are at each step).
Tween Fade(Graphic* graphic, float alpha, float duration);
// The graphic's colour to `end`.
Tween ColorTo(Graphic* graphic, Color end, float duration);
// The image's fill amount to `amount` (clamped to 0..1).
Tween Fill(ui::Image* image, float amount, float duration);
// The rectangle's anchored position to `end`.
Tween AnchorMove(RectTransform* rect, Vector2 end, float duration);
// The rectangle's size delta to `end`.
Tween SizeDeltaTo(RectTransform* rect, Vector2 end, float duration);

}  // namespace engine::tween
