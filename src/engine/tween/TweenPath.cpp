/*
 * Finds the segment a progress value falls in and interpolates inside it, along a straight line or
 * with a Catmull-Rom cubic over the four points around it.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector3 TweenPath::Evaluate(double progress) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_.front();
    const auto segments = static_cast<std::ptrdiff_t>(points_.size()) - 1;
    const double along = progress * static_cast<double>(segments);
    // The clamp keeps i + 1 a valid index and lets u leave 0..1. With 5 points, progress 1 gives
    // segment 3 with u = 1, the last point, and progress 1.1 gives segment 3 with u = 1.4, past
    // it.
    const std::ptrdiff_t index =
        std::clamp(static_cast<std::ptrdiff_t>(std::floor(along)), std::ptrdiff_t{0}, segments - 1);
    const auto u = static_cast<float>(along - static_cast<double>(index));
    const auto i = static_cast<std::size_t>(index);
    const Vector3 p1 = points_[i];
    const Vector3 p2 = points_[i + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    // Past either end the missing neighbour is mirrored, so the spline leaves along the first and
    // last segments.
    const Vector3 p0 = i > 0 ? points_[i - 1] : p1 * 2 - p2;
    const Vector3 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 * 2 - p1;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

}  // namespace engine
