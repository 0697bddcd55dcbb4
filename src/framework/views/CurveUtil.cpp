/*
 * Turns a start, an end and an angle into a tweened arc. ParabolaControlPoint places one middle
 * control point, GetBezierPoints samples the curve of the three points into a list, and
 * DoParabolaMove hands that list to a path tween. The sums run in double and are narrowed to float
 * at the end.
 */
#include "framework/views/CurveUtil.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/GameLog.h"

namespace ph {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Multiplies and divides in turn, so no factorial is formed and r is a whole number after each
// step: Binomial(4, 2) goes 1, 3, 6.
double Binomial(int n, int k) {
    double r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

}  // namespace

bool CurveUtil::GetBezierPoints(std::span<const engine::Vector3> controlPoints, int pointCount,
                                std::vector<engine::Vector3>& resultPoints) {
    if (pointCount < 2 || controlPoints.empty()) {
        GameLog::LogError("GetBezierPoints needs at least one control point and two points, got " +
                          std::to_string(controlPoints.size()) + " and " + std::to_string(pointCount));
        return false;
    }
    if (static_cast<int>(resultPoints.size()) < pointCount)
        resultPoints.assign(static_cast<std::size_t>(pointCount), {});
    const int n = static_cast<int>(controlPoints.size()) - 1;
    for (int i = 0; i < pointCount; ++i) {
        // The check for at least 2 points keeps this divisor above zero; 5 points give t = 0,
        // 0.25, 0.5, 0.75 and 1.
        const double t = std::clamp(static_cast<double>(i) / (pointCount - 1), 0.0, 1.0);
        double x = 0;
        double y = 0;
        double z = 0;
        for (int k = 0; k <= n; ++k) {
            // At both ends a zero is raised to the power 0, which std::pow gives as 1, so one
            // weight is 1 and the others are 0.
            const double b = Binomial(n, k) * std::pow(t, k) * std::pow(1 - t, n - k);
            x += b * controlPoints[static_cast<std::size_t>(k)].x;
            y += b * controlPoints[static_cast<std::size_t>(k)].y;
            z += b * controlPoints[static_cast<std::size_t>(k)].z;
        }
        resultPoints[static_cast<std::size_t>(i)] = {static_cast<float>(x), static_cast<float>(y),
                                                     static_cast<float>(z)};
    }
    return true;
}

float CurveUtil::GetDistance(float x1, float y1, float x2, float y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

std::optional<engine::Vector3> CurveUtil::ParabolaControlPoint(engine::Vector3 src, engine::Vector3 dst,
                                                               float angle) {
    // Only exactly 90 is swapped; 89.99 or 270 has a cosine under the limit below and is refused.
    if (angle == 90) angle = 45;
    const double a = angle * kPi / 180.0;
    const double cosA = std::cos(a);
    if (std::fabs(cosA) < 1e-3) {
        GameLog::LogError("DoParabolaMove refuses the angle " + std::to_string(angle) +
                          ": its cosine is near zero");
        return std::nullopt;
    }
    const double dx = dst.x - src.x;
    const double dy = dst.y - src.y;
    const double theta = std::atan2(dy, dx);
    const double length = std::sqrt(dx * dx + dy * dy);
    // The point lies on the perpendicular bisector of the line from src to dst, equally far from
    // both. From (0, 0) to (10, 0) at 45 degrees, r is about 7.07 and the point is (5, 5). The
    // angle turns counterclockwise from the direction of travel, so the same move from right to
    // left bends down to (5, -5). The z comes from src alone.
    const double r = length / 2 / cosA;
    return engine::Vector3{static_cast<float>(src.x + r * std::cos(a + theta)),
                           static_cast<float>(src.y + r * std::sin(a + theta)), src.z};
}

engine::Tween CurveUtil::DoParabolaMove(engine::Transform* trans, engine::Vector3 src, engine::Vector3 dst,
                                        float angle, float time, std::function<void()> callback,
                                        int pointCount) {
    // A refused move still hands over to what comes after it: the refusal is logged, then the
    // callback runs at once, so a caller that carries on in it never waits for a move that will
    // not come.
    const auto refuse = [&callback]() -> engine::Tween {
        if (callback) callback();
        return {};
    };
    if (trans == nullptr) {
        GameLog::LogError("DoParabolaMove has no transform to move");
        return refuse();
    }
    const std::optional<engine::Vector3> control = ParabolaControlPoint(src, dst, angle);
    if (!control) return refuse();
    const engine::Vector3 controls[] = {src, *control, dst};
    std::vector<engine::Vector3> points;
    if (!GetBezierPoints(controls, pointCount, points)) return refuse();
    // Placed after the last check that can refuse, so a refused move leaves the transform where it
    // was.
    trans->SetPosition(src);
    engine::Tween move = engine::tween::Path(trans, std::move(points), time, engine::PathType::CatmullRom)
                             .SetEase(engine::Ease::InOutSine);
    if (callback) move.OnComplete(std::move(callback));
    return move;
}

}  // namespace ph
