#pragma once
// The found-item fly of the challenge HUD: one object per find that pops up at the item (0.25 s),
// flies along its 10-point Bézier curve into the counter (0.618 s, sine-in, trail shown), runs its
// action once and destroys itself. The pop and the curve are those of ClickedSuccess, whose fields
// and defaults it shares.
//
// Made by the challenge HUD from its template for each find; it owns itself and is destroyed when
// its flight ends. Positions are world positions. Main thread only.

#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "play/feedback/ClickedSuccess.h"

namespace ph {

class SuccessEffect : public ClickedSuccess {
public:
    // The pop at startPos, then the flight to endPos; then completeAction and the object destroyed.
    void ShowEffect(const engine::SpritePtr& sprite, engine::Vector2 startPos, engine::Vector2 endPos,
                    std::function<void()> completeAction);
    // Parked, the action run once, the object destroyed.
    void ResetTransform() override;
};

}  // namespace ph
