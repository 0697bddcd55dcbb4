/*
 * Moves a success icon through a pop and a curved flight, or through a separate approach flight,
 * then parks it and runs the caller's callback. The pop stores a callback that runs only when the
 * later success flight ends, so ShowSuccessScale comes before ShowSuccessBezier. Both flights
 * share Fly and differ in their control points, duration, trail and ending. Each entry point kills
 * the tweens on the moving transform before starting its own.
 */
#include "play/feedback/ClickedSuccess.h"

#include <span>
#include <utility>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/views/CurveUtil.h"
#include "play/feedback/FeedbackParts.h"

namespace ph {

using engine::Vector2;
using engine::Vector3;

// Falls back to the component's own transform when no rectangle is set, so callers need no null
// check.
engine::Transform* ClickedSuccess::Moving() const {
    if (engine::RectTransform* rect = _transform.get()) return rect;
    return transform();
}

engine::Tween ClickedSuccess::ShowSuccessScale(const engine::SpritePtr& sprite, Vector2 startPos,
                                      std::function<void()> completeAction) {
    // This replaces a callback left from an earlier show, which then never runs.
    endAction = std::move(completeAction);
    engine::Transform* moving = Moving();
    engine::TweenManager::Kill(moving);
    feedback::SetIcon(_image.get(), _aspectRatioFitter.get(), sprite, true);
    moving->SetPosition({startPos.x, startPos.y, 0});
    moving->SetLocalScale(startScale);
    // The tween goes back to the caller, who decides what follows the pop; the flight is not
    // started here.
    return engine::tween::Scale(moving, endScale, kPopSeconds);
}

// The side is chosen by horizontal direction, and equal x counts as rightward. From (2, 0) to (5,
// 4) the curve bends by `_right`; without that reference it uses the midpoint (3.5, 2), which
// makes the path straight.
Vector2 ClickedSuccess::GetCenterPoint(Vector2 startPos, Vector2 endpos) const {
    engine::RectTransform* side = startPos.x <= endpos.x ? _right.get() : _left.get();
    if (side == nullptr) return (startPos + endpos) * 0.5f;
    const Vector3 at = side->position();
    return {at.x, at.y};
}

void ClickedSuccess::ShowSuccessBezier(Vector2 endPos) {
    if (engine::GameObject* trail = _tailing.get()) trail->SetActive(true);
    engine::Transform* moving = Moving();
    engine::TweenManager::Kill(moving);
    // Read after the kill, so the flight begins exactly where the icon stopped.
    const Vector3 from = moving->position();
    const Vector2 middle = GetCenterPoint({from.x, from.y}, endPos);
    const Vector3 controls[3] = {from, {middle.x, middle.y, 0}, {endPos.x, endPos.y, 0}};
    Fly(controls, kSuccessSeconds, &ClickedSuccess::ResetTransform);
}

void ClickedSuccess::ShowApproachBezier(Vector2 approachCenterPos, Vector2 endPos, const engine::SpritePtr& sprite,
                                        std::function<void()> ApproachEndAction) {
    if (engine::GameObject* trail = _tailing.get()) trail->SetActive(false);
    engine::Transform* moving = Moving();
    // The approach begins at a fixed height, a little right of the centre: a centre x of 3 starts
    // it at (4.5, -5). This position is read back below as the first control point.
    moving->SetPosition({approachCenterPos.x + 1.5f, -5, 0});
    feedback::SetIcon(_image.get(), _aspectRatioFitter.get(), sprite, false);
    approachEndAction = std::move(ApproachEndAction);
    engine::TweenManager::Kill(moving);
    const Vector3 controls[3] = {moving->position(), {approachCenterPos.x, approachCenterPos.y, 0},
                                 {endPos.x, endPos.y, 0}};
    Fly(controls, kApproachSeconds, &ClickedSuccess::ApproachEndReset);
}

void ClickedSuccess::Fly(const Vector3 (&controls)[3], float seconds, void (ClickedSuccess::*onEnd)()) {
    CurveUtil::GetBezierPoints(std::span<const Vector3>(controls), kCurvePoints, path_);
    // The path starts where the icon is, which is the first sample.
    std::vector<Vector3> ahead(path_.begin() + 1, path_.end());
    engine::Ref<ClickedSuccess> self(this);
    engine::tween::Path(Moving(), std::move(ahead), seconds, engine::PathType::Linear)
        .SetEase(engine::Ease::InSine)
        .OnComplete([self, onEnd] {
            // `onEnd` is a member pointer, so it is called through the handle, and only while the
            // icon still exists.
            if (self) (self.get()->*onEnd)();
        });
}

void ClickedSuccess::ResetTransform() {
    // Parking comes before the callback, so a callback that places the icon anew is not
    // overwritten.
    Moving()->SetPosition({resetPos.x, resetPos.y, 0});
    feedback::RunOnce(endAction);
}

void ClickedSuccess::ApproachEndReset() {
    if (engine::GameObject* trail = _tailing.get()) trail->SetActive(false);
    Moving()->SetPosition({resetPos.x, resetPos.y, 0});
    feedback::RunOnce(approachEndAction);
}

// Clearing both callbacks keeps them from running for the icon's next user and releases whatever
// they captured.
void ClickedSuccess::OnDespawned() {
    endAction = nullptr;
    approachEndAction = nullptr;
}

void ClickedSuccess::BindFields(ClickedSuccess& icon, engine::FieldVisitor& fields) {
    fields.Ref("_image", icon._image);
    fields.Ref("_aspectRatioFitter", icon._aspectRatioFitter);
    fields.Ref("_transform", icon._transform);
    fields.Ref("_left", icon._left);
    fields.Ref("_right", icon._right);
    fields.Ref("_tailing", icon._tailing);
    fields.Field("resetPos", icon.resetPos);
    fields.Field("startScale", icon.startScale);
    fields.Field("endScale", icon.endScale);
}

}  // namespace ph
