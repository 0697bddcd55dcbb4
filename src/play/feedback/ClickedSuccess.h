#pragma once
// The icon of a found item: it pops up at the tap (ShowSuccessScale), then flies along a curve into
// its cell of the item bar (ShowSuccessBezier) with its trail shown; the same icon flies the first
// icons into the bar when a level opens (ShowApproachBezier, no trail). Each flight samples its
// Bézier curve once into 10 points, follows them with sine-in, then parks the icon at resetPos and
// runs its one-shot action exactly once.
//
//     auto* icon = pool.Spawn(*iconTemplate, hud->transform());
//     icon->ShowSuccessScale(sprite, tap, [=] { cell->RefreshText(n); pool.Despawn(icon->gameObject()); });
//     icon->ShowSuccessBezier(cellPosition);
//
// Given back to its pool mid-flight (OnDespawned) the icon drops its pending actions, so a reused
// copy never runs a stale one. Positions are world positions as the HUD passes them.
//
// A component of the HUD's icon template; the template owns the referenced parts. Main thread only.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ClickedSuccess : public engine::Component, public engine::IPoolable {
public:
    // Seconds of the pop-up, the success flight and the approach flight.
    static constexpr float kPopSeconds = 0.25f;
    static constexpr float kSuccessSeconds = 0.618f;
    static constexpr float kApproachSeconds = 0.55f;
    // Points sampled on each flight's curve.
    static constexpr int kCurvePoints = 10;

    // Set in the template.
    // Shows the item's icon.
    engine::Ref<engine::ui::Image> _image;
    // Keeps the icon's proportions.
    engine::Ref<engine::AspectRatioFitter> _aspectRatioFitter;
    // The moving transform.
    engine::Ref<engine::RectTransform> _transform;
    // The two anchor points of the layout; one is the middle control point of the success curve.
    engine::Ref<engine::RectTransform> _left;
    engine::Ref<engine::RectTransform> _right;
    // The trail shown only during the success flight.
    engine::Ref<engine::GameObject> _tailing;
    // Parking position after a flight (off screen).
    engine::Vector2 resetPos{100, 100};
    // Scale at the pop-up and after it.
    engine::Vector3 startScale{0.618f, 0.618f, 1};
    engine::Vector3 endScale{1, 1, 1};
    // One-shot callbacks run when the success and the approach flight end.
    std::function<void()> endAction;
    std::function<void()> approachEndAction;

    // The pop-up at the tap: the icon at startPos with startScale, growing to endScale (the
    // returned tween).
    engine::Tween ShowSuccessScale(const engine::SpritePtr& sprite, engine::Vector2 startPos, std::function<void()> completeAction);
    // The flight from where the icon is to endPos (the cell), trail shown.
    void ShowSuccessBezier(engine::Vector2 endPos);
    // The flight of a first icon into the bar: from (approach x + 1.5, -5) through the approach
    // point to endPos, trail hidden, the icon's proportions unchanged.
    void ShowApproachBezier(engine::Vector2 approachCenterPos, engine::Vector2 endPos, const engine::SpritePtr& sprite,
                            std::function<void()> ApproachEndAction);
    // The middle control point: _right's position when the flight goes rightwards or straight up,
    // else _left's.
    engine::Vector2 GetCenterPoint(engine::Vector2 startPos, engine::Vector2 endpos) const;
    // End of the success flight: parked, endAction run once.
    virtual void ResetTransform();
    // End of the approach flight: trail hidden, parked, approachEndAction run once.
    void ApproachEndReset();

    // The 10 points of the last flight's curve (the first is where the icon was).
    const std::vector<engine::Vector3>& lastPath() const { return path_; }

    // Back in the pool: the pending actions are dropped.
    void OnDespawned() override;

    // The field list of object trees: the references above, resetPos, startScale, endScale.
    static void BindFields(ClickedSuccess& icon, engine::FieldVisitor& fields);

private:
    // The transform that moves: _transform, else the icon's own.
    engine::Transform* Moving() const;
    // Follows the 10 samples of the curve through `controls` in `seconds`, sine-in.
    void Fly(const engine::Vector3 (&controls)[3], float seconds, void (ClickedSuccess::*onEnd)());

    // The samples of the last flight's curve.
    std::vector<engine::Vector3> path_;
};

}  // namespace ph
