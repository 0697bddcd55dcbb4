// Turning a transform about a point (RotateAround) and reading z rotations as Euler angles in
// [0, 360).

#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class TransformTurnTest : public test_support::EngineTest {};

TEST_F(TransformTurnTest, EulerAnglesAreReadInZeroTo360) {
    struct Case {
        float set, read;
    };
    // Whole turns are taken off or added until the angle is in range: 725 - 720 = 5 and -450 + 720
    // = 270.
    const std::vector<Case> cases = {{0, 0},   {90, 90},    {-90, 270},  {360, 0},
                                     {725, 5}, {-450, 270}, {-1e-6f, 0}, {359.5f, 359.5f}};
    Transform* parent = GameObject::Create("Parent")->transform();
    Transform* child = GameObject::Create("Child", parent)->transform();
    for (const Case& c : cases) {
        child->SetLocalEulerZ(c.set);
        EXPECT_NEAR(child->localEulerAnglesZ(), c.read, 1e-3) << c.set;
        // Guards the upper end against rounding: -1e-6 + 360 is exactly 360 as a float, so a tiny
        // negative angle has to read as 0 instead.
        EXPECT_LT(child->localEulerAnglesZ(), 360) << c.set;
        // The value as set is kept.
        EXPECT_EQ(child->localEulerZ(), c.set);
    }
    // The world angle is the sum up the hierarchy, read the same way.
    parent->SetLocalEulerZ(300);
    child->SetLocalEulerZ(100);
    // eulerZ is the plain sum 300 + 100 and may pass a full turn; eulerAnglesZ takes 360 off and
    // gives 40.
    EXPECT_FLOAT_EQ(child->eulerZ(), 400);
    EXPECT_NEAR(child->eulerAnglesZ(), 40, 1e-4);
}

TEST_F(TransformTurnTest, RotateAroundSwingsThePositionAndTurnsTheRotation) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 point;
        Vector3 axis;
        float degrees;
        Vector3 position;
        float angle;
    };
    // Only the sign of the axis's z matters, not its length: {0, 0, -1} with 90 degrees and {0, 0,
    // 5} with -90 both turn by -90. The point's z plays no part, so {2, 1, 5} turned 180 about {1,
    // 1, 0} lands on {0, 1, 5} with its depth kept.
    const std::vector<Case> cases = {
        {"about its own position", {3, 4, 1}, {3, 4, 1}, {0, 0, 1}, 30, {3, 4, 1}, 30},
        {"about the origin", {2, 0, 0}, {0, 0, 0}, {0, 0, 1}, 90, {0, 2, 0}, 90},
        {"about another point", {2, 1, 5}, {1, 1, 0}, {0, 0, 1}, 180, {0, 1, 5}, 180},
        {"the back axis turns clockwise", {2, 0, 0}, {0, 0, 0}, {0, 0, -1}, 90, {0, -2, 0}, -90},
        {"an axis of any length", {2, 0, 0}, {0, 0, 0}, {0, 0, 5}, -90, {0, -2, 0}, -90},
    };
    for (const Case& c : cases) {
        Transform* t = GameObject::Create(c.name)->transform();
        t->SetPosition(c.start);
        t->RotateAround(c.point, c.axis, c.degrees);
        EXPECT_TRUE(engine::ApproximatelyEqual(t->position(), c.position)) << c.name;
        // Compares the unwrapped angle, so a clockwise turn reads -90 and not 270.
        EXPECT_NEAR(t->eulerZ(), c.angle, 1e-4) << c.name;
    }
}

TEST_F(TransformTurnTest, RotateAroundWorksInWorldSpaceUnderATurnedParent) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalEulerZ(90);
    parent->SetLocalScale({2, 2, 1});
    Transform* child = GameObject::Create("Child", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // The parent doubles the local (1, 0) to (2, 0), turns it to (0, 2) and moves it to (10, 2).
    ASSERT_TRUE(engine::ApproximatelyEqual(child->position(), {10, 2, 0}));
    // In world space the arm from the point to the child is (0, 2); a quarter turn makes it (-2,
    // 0), hence (8, 0).
    child->RotateAround({10, 0, 0}, {0, 0, 1}, 90);
    EXPECT_TRUE(engine::ApproximatelyEqual(child->position(), {8, 0, 0}));
    EXPECT_NEAR(child->eulerZ(), 180, 1e-4);
    // The world angle of 180 includes the parent's 90, so just the turn itself ends up in the
    // local angle.
    EXPECT_NEAR(child->localEulerZ(), 90, 1e-4);
}

TEST_F(TransformTurnTest, RotateAroundAnAxisOutOfTheZAxisIsRefused) {
    Transform* t = GameObject::Create("Turned")->transform();
    t->SetPosition({1, 2, 0});
    t->SetLocalEulerZ(10);
    // (0, 1, 1) has a z part but also leans towards y, and the zero vector has no direction; both
    // are refused like the x axis.
    for (Vector3 axis : {Vector3(1, 0, 0), Vector3(0, 1, 1), Vector3(0, 0, 0)}) {
        console.ExpectError("RotateAround of Turned turns only about the z axis");
        t->RotateAround({0, 0, 0}, axis, 45);
        // Exact comparison on purpose: a refused call must leave position and rotation untouched,
        // not merely close.
        EXPECT_EQ(t->position(), Vector3(1, 2, 0));
        EXPECT_EQ(t->localEulerZ(), 10);
    }
}

}  // namespace
