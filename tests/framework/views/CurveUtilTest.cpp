/*
 * Samples Bezier curves, derives the control point of a parabola and measures a flat distance,
 * comparing each with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/views/CurveUtil.h"
#include "support/ErrorWatch.h"

namespace ph {
namespace {

using engine::Vector3;

TEST(CurveUtilTest, BezierPointsRunFromTheFirstControlPointToTheLast) {
    const std::vector<Vector3> controls{{0, 0, 0}, {5, 10, 0}, {10, 0, 0}};
    std::vector<Vector3> points;
    ASSERT_TRUE(CurveUtil::GetBezierPoints(controls, 10, points));
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points.front(), controls.front());
    EXPECT_EQ(points.back(), controls.back());
    // The quadratic's middle: t = 0.5 gives the mean of the ends and twice the control, over 4.
    std::vector<Vector3> three;
    CurveUtil::GetBezierPoints(controls, 3, three);
    EXPECT_TRUE(engine::ApproximatelyEqual(three[1], {5, 5, 0}));

    // The vector is longer than the request, 12 entries for 10 points. Indexes 0 to 9 are
    // overwritten and index 10 keeps its sevens, so the size of a reused vector does not tell how
    // many points were written.
    std::vector<Vector3> reused(12, {7, 7, 7});
    CurveUtil::GetBezierPoints(controls, 10, reused);
    EXPECT_EQ(reused.size(), 12u);
    EXPECT_EQ(reused[10], (Vector3{7, 7, 7}));
    EXPECT_EQ(reused[9], controls.back());
}

TEST(CurveUtilTest, DegenerateRequestsAreRefused) {
    std::vector<Vector3> points{{1, 1, 1}};
    test_support::ExpectError("GetBezierPoints needs at least one control point and two points, got 1 and 1");
    test_support::ExpectError("GetBezierPoints needs at least one control point and two points, got 0 and 10");
    test_support::ExpectError("DoParabolaMove refuses the angle 270.000000");
    EXPECT_FALSE(CurveUtil::GetBezierPoints(std::vector<Vector3>{{0, 0, 0}}, 1, points));
    EXPECT_FALSE(CurveUtil::GetBezierPoints({}, 10, points));
    // A refused request leaves the caller's vector at its old size instead of emptying it.
    EXPECT_EQ(points.size(), 1u);
    EXPECT_FALSE(CurveUtil::ParabolaControlPoint({0, 0, 0}, {10, 0, 0}, 270).has_value());
    // 90 counts as 45: the control point sits above the middle, L/2/cos45 away from the start.
    auto c = CurveUtil::ParabolaControlPoint({0, 0, 0}, {10, 0, 0}, 90);
    ASSERT_TRUE(c.has_value());
    // With L = 10 the distance is 5 / cos45 = 7.07, which along a 45 degree line is 5 across and 5
    // up.
    EXPECT_TRUE(engine::ApproximatelyEqual(*c, {5, 5, 0}, 1e-3f));
    EXPECT_FLOAT_EQ(CurveUtil::GetDistance(0, 0, 3, 4), 5);
}

}  // namespace
}  // namespace ph
