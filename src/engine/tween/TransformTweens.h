#pragma once
// Tween shortcuts for a Transform: move, scale, rotate, paths, shakes and punches. Each is tied
// to the transform (killed silently when it is destroyed) and reads its start when it starts.
// Positions are world ones unless the name says Local; scales are local.

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine {
class Transform;
}

namespace engine::tween {

Tween Move(Transform* transform, Vector3 end, float duration);
Tween MoveX(Transform* transform, float endX, float duration);
Tween MoveY(Transform* transform, float endY, float duration);
Tween LocalMove(Transform* transform, Vector3 end, float duration);
Tween LocalMoveX(Transform* transform, float endX, float duration);
Tween LocalMoveY(Transform* transform, float endY, float duration);

Tween Scale(Transform* transform, float end, float duration);
Tween Scale(Transform* transform, Vector3 end, float duration);

// Degrees about z, counter-clockwise; turns through end - start (no wrapping to the short way).
Tween RotateZ(Transform* transform, float endDegrees, float duration);
Tween LocalRotateZ(Transform* transform, float endDegrees, float duration);

// From where the transform is at the start through `points` in order (with SetRelative, the
// points are offsets from that start).
Tween Path(Transform* transform, std::vector<Vector3> points, float duration,
           PathType type = PathType::Linear);
Tween LocalPath(Transform* transform, std::vector<Vector3> points, float duration,
                PathType type = PathType::Linear);

// Shakes about the start value and ends on it. `strength`: the largest offset on each axis;
// `vibrato`: shakes per second; `randomness` (0..180 degrees): how far each shake's direction may
// stray from straight back; `fadeOut`: the shakes shrink to nothing. The directions come from
// engine::Random at the start, so a seeded generator repeats them. Linear unless eased otherwise.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true);

// Swings the local scale out by `punch` and back, `vibrato` swings dying away, and ends on the
// start scale. `elasticity` (0..1): how far the swings go past the start on the way back.
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::tween
