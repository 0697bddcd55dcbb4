// Eases, authored curves and paths: the shapes tweens are built from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseFunction.h"
#include "engine/tween/TweenPath.h"

namespace {

using engine::AnimationCurve;
using engine::CurveInterpolation;
using engine::Ease;
using engine::Keyframe;
using engine::Vector3;

// Counts from 0 up to InOutBounce, so it relies on the enum values being contiguous and on that
// one being last; an ease added after it would not be covered.
std::vector<Ease> AllEases() {
    std::vector<Ease> eases;
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) eases.push_back(static_cast<Ease>(i));
    return eases;
}

TEST(EaseTest, ValuesAtKnownPoints) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
    // The Back eases leave the 0..1 range on purpose: OutBack overshoots to 1.0877 and InBack
    // mirrors it, 1 - 1.0877 = -0.0877.
    const std::vector<Case> cases{
        {Ease::Linear, 0.5, 0.5},         {Ease::Linear, 0.2, 0.2},       {Ease::OutQuad, 0.5, 0.75},
        {Ease::InQuad, 0.5, 0.25},        {Ease::InOutQuad, 0.25, 0.125}, {Ease::InOutQuad, 0.75, 0.875},
        {Ease::InCubic, 0.5, 0.125},      {Ease::OutCubic, 0.5, 0.875},   {Ease::InSine, 0.5, 0.29289},
        {Ease::OutBounce, 0.5, 0.765625}, {Ease::InOutSine, 0.5, 0.5},    {Ease::OutBack, 0.5, 1.08770},
        {Ease::InBack, 0.5, -0.08770},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::EaseValue(c.ease, c.t), c.expected, 1e-4)
            << engine::EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : AllEases()) {
        const std::string name(engine::EaseName(ease));
        // Compared exactly, without a tolerance, so rounding in an ease's formula may not show at
        // either end.
        EXPECT_EQ(engine::EaseValue(ease, 0.0), 0.0) << name;
        EXPECT_EQ(engine::EaseValue(ease, 1.0), 1.0) << name;
        EXPECT_EQ(engine::EaseValue(ease, -0.5), 0.0) << name << " is clamped below";
        EXPECT_EQ(engine::EaseValue(ease, 1.5), 1.0) << name << " is clamped above";
        EXPECT_EQ(engine::EaseFromName(name), ease) << "name round trip";
    }
    // Differs from a real name only in case: matching is case-sensitive, and an unknown name gives
    // nullopt, not the default ease.
    EXPECT_EQ(engine::EaseFromName("outquad"), std::nullopt);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

TEST(AnimationCurveTest, LinearAndSmoothPiecesBetweenKeys) {
    const AnimationCurve linear({{0, 0}, {0.5f, 0.8f}, {1, 1}}, CurveInterpolation::Linear);
    // Halfway between the keys at 0 and 0.5 s: half of 0.8. The next line is halfway from 0.8 to
    // 1.
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.4f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.75f), 0.9f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0) << "before the first key: its value";
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 1) << "after the last key: its value";

    const AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // With flat tangents the piece is 3t² - 2t³, here 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);

    // Tangents shape the piece: a slope of 1 at both ends of a 0..1 piece is a straight line.
    const AnimationCurve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_FLOAT_EQ(straight.Evaluate(0.3f), 0.3f);
    // Keys given out of order are sorted.
    const AnimationCurve unordered({{1, 10}, {0, 0}}, CurveInterpolation::Linear);
    EXPECT_FLOAT_EQ(unordered.Evaluate(0.5f), 5);
}

TEST(AnimationCurveTest, ACurveAsAnEaseSpansItsOwnTime) {
    // Authored over 2 seconds: progress 0.5 reads the curve at 1 s.
    const engine::EaseFunction ease(AnimationCurve({{0, 0}, {1, 0.9f}, {2, 1}}, CurveInterpolation::Linear));
    EXPECT_NEAR(ease(0.5), 0.9, 1e-6);
    // Progress 0.25 is 0.5 s, halfway up the first piece: half of 0.9.
    EXPECT_NEAR(ease(0.25), 0.45, 1e-6);
    EXPECT_NEAR(ease(1.0), 1.0, 1e-6);
}

TEST(TweenPathTest, SegmentsShareProgressEqually) {
    // The segments are 1 and 3 long, yet each takes half of the progress. So 0.75 is halfway along
    // the second, at y 1.5; shared out by length it would be at y 2.
    const engine::TweenPath linear({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, engine::PathType::Linear);
    EXPECT_TRUE(engine::ApproximatelyEqual(linear.Evaluate(0.25), {0.5f, 0, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(linear.Evaluate(0.5), {1, 0, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(linear.Evaluate(0.75), {1, 1.5f, 0}));
    EXPECT_TRUE(engine::ApproximatelyEqual(linear.Evaluate(1), {1, 3, 0}));

    const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    const engine::TweenPath spline(points, engine::PathType::CatmullRom);
    // Four points make three segments, so point i lies at progress i / 3.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double at = static_cast<double>(i) / 3.0;
        EXPECT_TRUE(engine::ApproximatelyEqual(spline.Evaluate(at), points[i]))
            << "passes through point " << i;
    }
    // Between points it curves off the straight segment (halfway along the first: 0.5 on the line).
    EXPECT_NEAR(spline.Evaluate(1.0 / 6.0).y, 0.625f, 1e-5f);
}

}  // namespace
