#pragma once
// Bézier sampling and the parabolic move used by flying icons.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace ph {

class CurveUtil {
public:
    // Fills `resultPoints` with `pointCount` points of the Bézier curve of every control point, at
    // parameters i / (pointCount - 1); the first is the first control point, the last the last.
    // `resultPoints` is replaced by a new list when it is shorter than pointCount; a longer one is
    // reused and its extra points left as they are. A count below 2 or no control points is refused
    // (logged) and leaves the list unchanged; returns whether it filled the points.
    static bool GetBezierPoints(std::span<const engine::Vector3> controlPoints, int pointCount,
                                std::vector<engine::Vector3>& resultPoints);
    static float GetDistance(float x1, float y1, float x2, float y2);

    // The control point of the arc from src to dst at `angle` degrees (90 counts as 45); none (logged)
    // when the angle's cosine is near zero, where the arc would be infinitely high.
    static std::optional<engine::Vector3> ParabolaControlPoint(engine::Vector3 src, engine::Vector3 dst,
                                                               float angle);

    // Moves `trans` (world position) from src to dst along the arc of ParabolaControlPoint, sampled
    // into `pointCount` Bézier points and followed as a smooth path over `time` seconds with sine
    // in-out; `callback` runs at the end. A refused move (no transform, a refused angle, a count
    // below 2) is logged, runs `callback` at once and gives an empty tween.
    static engine::Tween DoParabolaMove(engine::Transform* trans, engine::Vector3 src, engine::Vector3 dst,
                                        float angle, float time, std::function<void()> callback = nullptr,
                                        int pointCount = 10);
};

}  // namespace ph
