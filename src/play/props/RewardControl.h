#pragma once
// The flight of a granted magnifier onto the HUD's magnifier button. Between flights the flying
// icon (startPoint) rests at its start with scale 0. PlayRewardAni pops it up (scale 1.5, then 1,
// scaleAnimTime each), flies it along 10 points of the Bézier curve through controlPoint to the
// button in flyTime (quadratic ease-in), then ReSetReward: the level's interstitial timer runs
// again, the icon is parked back, the button's animator gets "reward", and the close action runs.
//
// A component of a HUD template; the template owns the referenced parts. Main thread only.

#include <functional>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class RewardControl : public engine::Component {
public:
    // The trigger the magnifier button's animator gets when the icon lands.
    static constexpr std::string_view Reward = "reward";
    // Points sampled on the flight's curve.
    static constexpr int kPathPoints = 10;

    // Set in the template.
    // The flying icon, waiting at its start point.
    engine::Ref<engine::Transform> startPoint;
    // The middle control point of the curve.
    engine::Ref<engine::Transform> controlPoint;
    // The magnifier button (carries an animator).
    engine::Ref<engine::Transform> endPoint;
    // Seconds of each half of the pop-up.
    float scaleAnimTime = 0.25f;
    // Seconds of the flight.
    float flyTime = 0.6f;

    // Takes startPoint's world position as the start and endPoint's animator.
    void InitRewardControl();
    // The pop-up and the flight, then ReSetReward and `closeAction`.
    void PlayRewardAni(std::function<void()> closeAction);
    // The timer runs again, the icon parked at the start with scale 0, "reward" on the animator.
    void ReSetReward();

    // The start position taken by InitRewardControl.
    engine::Vector3 startPos() const { return _startPos; }

    // The field list of object trees: the references above, scaleAnimTime, flyTime.
    static void BindFields(RewardControl& control, engine::FieldVisitor& fields);
    // Registers "RewardControl" for object trees.
    static void Register();

private:
    // endPoint's animator, taken by InitRewardControl.
    engine::Ref<engine::Animator> _endAnimator;
    // startPoint's world position at InitRewardControl.
    engine::Vector3 _startPos;
};

}  // namespace ph
