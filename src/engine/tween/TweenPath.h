#pragma once
// A path through points, walked by progress 0..1 with each segment an equal share of it (not
// constant speed): straight segments, or a Catmull-Rom spline that passes through every point.

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type) : points_(std::move(points)), type_(type) {}

    // The point at `progress`; beyond 0..1 (Back and Elastic eases) the end segments go on.
    Vector3 Evaluate(double progress) const;

    std::span<const Vector3> points() const { return points_; }
    PathType type() const { return type_; }

private:
    std::vector<Vector3> points_;
    PathType type_ = PathType::Linear;
};

}  // namespace engine
