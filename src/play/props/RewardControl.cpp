/*
 * Plays the magnifier's flight to its button as one tween sequence: pop up, settle, fly, clean up.
 * InitRewardControl has to run first, with the icon at rest, because ReSetReward returns the icon
 * to the position stored there and triggers the animator found there. The curve is sampled anew
 * from the current positions at each play.
 */
#include "play/props/RewardControl.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/views/CurveUtil.h"
#include "play/level/LevelManager.h"

namespace ph {

void RewardControl::InitRewardControl() {
    if (startPoint) _startPos = startPoint->position();
    // Null without an end point; ReSetReward then parks the icon and sets no trigger.
    _endAnimator = endPoint ? endPoint->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

void RewardControl::PlayRewardAni(std::function<void()> closeAction) {
    engine::Transform* icon = startPoint.get();
    if (icon == nullptr || !controlPoint || !endPoint) return;
    const std::array<engine::Vector3, 3> curve{icon->position(), controlPoint->position(), endPoint->position()};
    std::vector<engine::Vector3> points;
    CurveUtil::GetBezierPoints(curve, kPathPoints, points);
    // The path starts where the icon is: the first sample (that very point) would be a still segment.
    if (!points.empty()) points.erase(points.begin());
    auto sequence = engine::Sequence::Create();
    // Appended tweens run one after another, so with the default times the landing comes after
    // 0.25 + 0.25 + 0.6 = 1.1 s. This first one also brings the icon up from the zero scale it is
    // parked at.
    sequence.Append(engine::tween::Scale(icon, engine::Vector3{1.5f, 1.5f, 0}, scaleAnimTime));
    sequence.Append(engine::tween::Scale(icon, engine::Vector3{1, 1, 0}, scaleAnimTime));
    sequence.Append(engine::tween::Path(icon, std::move(points), flyTime, engine::PathType::Linear)
                        .SetEase(engine::Ease::InQuad));
    // The reset comes before the close action, so that action finds the icon already parked. If
    // this control is destroyed during the flight, neither runs.
    sequence.OnComplete([self = engine::Ref<RewardControl>(this), close = std::move(closeAction)] {
        if (!self) return;
        self->ReSetReward();
        if (close) close();
    });
}

void RewardControl::ReSetReward() {
    if (Map::LevelManager* levels = Map::LevelManager::Instance()) levels->ADContinue();
    if (engine::Transform* icon = startPoint.get()) {
        // Zero scale hides the icon while its object stays active, ready for the next pop-up.
        icon->SetLocalScale({0, 0, 0});
        icon->SetPosition(_startPos);
    }
    if (engine::Animator* animator = _endAnimator.get()) animator->SetTrigger(Reward);
}

void RewardControl::BindFields(RewardControl& control, engine::FieldVisitor& fields) {
    fields.Ref("startPoint", control.startPoint);
    fields.Ref("controlPoint", control.controlPoint);
    fields.Ref("endPoint", control.endPoint);
    fields.Field("scaleAnimTime", control.scaleAnimTime);
    fields.Field("flyTime", control.flyTime);
}

void RewardControl::Register() {
    engine::ComponentRegistry::Instance().Register<RewardControl>("RewardControl", &RewardControl::BindFields);
}

}  // namespace ph
