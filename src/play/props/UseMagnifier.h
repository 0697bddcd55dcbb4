#pragma once
// The magnifier circle: a pulsing circle in the picture over the target of a magnifier hint.
// ShowCircle(item) shows it on `item`, pulses it between `narrow` and full size (0.618 s each way,
// without end), follows the target on every (UpdateFrequency + 1)-th frame through a per-frame
// function of CoroutineTools, and makes the current HUD's magnifier button unusable; ResetPos
// hides it and makes the button usable again. The target is held weakly: a target destroyed while
// the circle shows (found, or its scene unloaded) ends the circle at the next ThisUpdate as
// ResetPos does.
//
// A scene component of the "Game" scene, held by LevelManager as its UseMagnifier field. Main
// thread only.

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class UseMagnifier : public engine::Component {
public:
    // Seconds of each half of the pulse.
    static constexpr float kPulseSeconds = 0.618f;

    // The small end of the pulse (a local scale).
    engine::Vector3 narrow{0.7f, 0.7f, 1};
    // The circle moves to its target on every (UpdateFrequency + 1)-th frame.
    int UpdateFrequency = 3;
    // Whether the circle shows.
    bool IsShowing = false;
    // The target (weak: empty once it is destroyed).
    engine::Ref<engine::Transform> followTransform;
    // Frames since the circle last moved.
    int updateCount = 0;

    // Shows the circle on `item` (see above).
    void ShowCircle(engine::Transform* item);
    // Hides the circle, stops following and pulsing; the current HUD's magnifier button is usable again.
    void ResetPos();
    // The per-frame step while showing.
    void ThisUpdate();
    // The centre of the sprites on and under `transform` (the union of their bounds); its own
    // position when there are none.
    static engine::Vector2 GetCenterPoint(const engine::Transform& transform);
    // The pulse's halves: each starts the other when it ends.
    void DoNarrow();
    void DoEnlarge();
    // True when the transform has exactly one child.
    static bool isOnePicture(const engine::Transform& transform);

    // The field list of object trees: narrow, UpdateFrequency.
    static void BindFields(UseMagnifier& magnifier, engine::FieldVisitor& fields);
    // Registers "UseMagnifier" for object trees.
    static void Register();

protected:
    void OnDestroy() override;

private:
    // Whether ShowCircle gave a target (so that an empty followTransform means it is gone).
    bool hasTarget_ = false;
};

}  // namespace ph
