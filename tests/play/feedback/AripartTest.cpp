// Path walkers over frames of a fixed 0.05 s: the turns worked out from the path, walkers going
// straight, turning left and right at a corner and across 0/360, the spawn timing (never at start,
// at most one walker a frame), and walkers that lose their object or their path.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "play/feedback/Aripart.h"
#include "play/feedback/AripartLine.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ph::Aripart;
using ph::AripartLine;

constexpr float kFrame = 0.05f;
// Degrees of a right angle in the path's conversion (× 180 / 3.1415 rather than π).
constexpr float kRightAngle = 90.0f * 3.14159265f / 3.1415f;

class AripartTest : public test_support::EngineTest {
protected:
    AripartTest() { AripartLine::Register(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) player.Step(kFrame);
    }

    // A line at the origin with its points and, at the first point, the template "Fish" facing
    // `heading` degrees. No walker comes by itself unless the waits are set shorter; the line has
    // started once this returns.
    AripartLine* Line(const std::vector<Vector2>& path, float heading = 0, float speed = 1,
                      float turnSpeed = 90, float minTime = 1000, float maxTime = 1000) {
        GameObject* root = GameObject::Create("Line");
        auto* line = root->AddComponent<AripartLine>();
        line->speed = speed;
        line->anglesSpeed = turnSpeed;
        line->minTime = minTime;
        line->maxTime = maxTime;
        for (std::size_t i = 0; i < path.size(); ++i) {
            GameObject* point = GameObject::Create("P" + std::to_string(i), root->transform());
            point->transform()->SetPosition({path[i].x, path[i].y, 0});
            line->points.emplace_back(point->transform());
        }
        GameObject* fish = GameObject::Create("Fish", root->transform());
        if (!path.empty()) fish->transform()->SetPosition({path[0].x, path[0].y, 0});
        fish->transform()->SetEulerZ(heading);
        line->taget = fish;
        Step();
        return line;
    }

    // The line's walkers' objects (its children named as copies).
    static std::vector<GameObject*> Walkers(const AripartLine& line) {
        std::vector<GameObject*> out;
        for (GameObject* child : line.gameObject()->children()) {
            if (child->name() == "Fish(Clone)" && !child->isDestroying()) out.push_back(child);
        }
        return out;
    }

    struct Trace {
        std::vector<Vector3> positions;
        std::vector<float> angles;
    };
    // Steps until the walker's object is gone (at most `maxFrames`), recording where it was after
    // each frame it still existed.
    Trace Follow(const std::shared_ptr<Aripart>& walker, int maxFrames = 400) {
        Trace trace;
        const engine::Ref<GameObject> object = walker->taget;
        for (int i = 0; i < maxFrames && object; ++i) {
            trace.positions.push_back(object->transform()->position());
            trace.angles.push_back(object->transform()->eulerAnglesZ());
            Step();
        }
        EXPECT_FALSE(object) << "the walker did not finish";
        return trace;
    }
};

TEST_F(AripartTest, IncludedAngleIsSignedAndNeverNaN) {
    struct Case {
        const char* name;
        Vector2 a, b;
        float expected;
    };
    const std::vector<Case> cases = {
        {"left turn", {1, 0}, {0, 1}, kRightAngle},
        {"right turn", {1, 0}, {0, -1}, -kRightAngle},
        {"longer segments, same turn", {4, 0}, {0, 0.5f}, kRightAngle},
        {"in line", {1, 0}, {3, 0}, 0},
        {"reversed (cross 0: negative)", {1, 0}, {-2, 0}, -2 * kRightAngle},
        {"a segment of no length", {0, 0}, {1, 1}, 0},
        // The directions' dot product rounds to 1.0000001 here (checked below): acos would be NaN.
        {"in line, rounding past 1", {1, 4}, {1, 4}, 0},
    };
    for (const Case& c : cases) {
        const float angle = AripartLine::GetIncludedAngle(c.a, c.b);
        EXPECT_FALSE(std::isnan(angle)) << c.name;
        EXPECT_NEAR(angle, c.expected, 1e-3) << c.name;
    }
    // The unclamped cosine of the rounding case is past 1.
    const Vector2 n = Vector2(1, 4) / Vector2(1, 4).magnitude();
    EXPECT_GT(n.magnitude() * (n.x * n.x + n.y * n.y) / n.magnitude(), 1.0f);
}

TEST_F(AripartTest, LineWorksOutTargetsAndTurnsAtStart) {
    AripartLine* line = Line({{0, 0}, {2, 0}, {2, 2}, {4, 2}});
    ASSERT_EQ(line->aripartTransforms.size(), 3u);
    EXPECT_EQ(line->aripartTransforms[0]->name(), "P1");
    EXPECT_EQ(line->aripartTransforms[2]->name(), "P3");
    ASSERT_EQ(line->aripartAngle.size(), 2u);
    EXPECT_NEAR(line->aripartAngle[0], kRightAngle, 1e-3);
    EXPECT_NEAR(line->aripartAngle[1], -kRightAngle, 1e-3);
    // Nothing walks yet.
    EXPECT_TRUE(Walkers(*line).empty());
}

TEST_F(AripartTest, TwoPointWalkerGoesStraightAndVanishesShortOfThePoint) {
    AripartLine* line = Line({{0, 0}, {1, 0}});
    EXPECT_TRUE(line->aripartAngle.empty());
    const auto walker = line->NewAripart();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(line->actions.Count(), 1);
    const Trace trace = Follow(walker);

    // 0.05 units a frame; stops once less than two steps (0.1) are left: not put on the point.
    const Vector3 last = trace.positions.back();
    EXPECT_LT(last.x, 1 - 0.05f + 1e-4f);
    EXPECT_GE(last.x, 1 - 0.1f - 1e-4f);
    for (std::size_t i = 0; i < trace.positions.size(); ++i) {
        EXPECT_FLOAT_EQ(trace.positions[i].y, 0) << i;
        EXPECT_FLOAT_EQ(trace.angles[i], 0) << i;
    }
    EXPECT_TRUE(walker->Done());
    EXPECT_EQ(line->actions.Count(), 0);
    EXPECT_TRUE(Walkers(*line).empty());
}

// A corner of 90 degrees to the left and to the right: the turn is queued at the middle point, in
// the turn's direction, and runs while the walker heads for the last point; it stops within two
// steps (2 × 4.5 degrees) of its target.
TEST_F(AripartTest, CornerTurnsRunWhileHeadingForTheNextPoint) {
    struct Case {
        const char* name;
        float lastY;
        float target;
        float direction;
    };
    const std::vector<Case> cases = {
        {"left", 2, kRightAngle, 1},
        {"right, clockwise past 0", -2, 360 - kRightAngle, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AripartLine* line = Line({{0, 0}, {2, 0}, {2, c.lastY}});
        const auto walker = line->NewAripart();
        // Up to the middle point: straight on, no turn yet.
        int frames = 0;
        while (walker->actions.size() == 2 && frames++ < 100) Step();
        ASSERT_EQ(walker->actions.size(), 1u);
        EXPECT_TRUE(walker->Angles.empty());
        ASSERT_EQ(walker->actions2.size(), 1u);
        EXPECT_NEAR(walker->actions2.front().target, c.target, 1e-3);
        EXPECT_EQ(walker->actions2.front().direction, c.direction);

        // Turning and moving in the same frames, by 4.5 degrees a frame in the turn's direction.
        engine::Transform* t = walker->taget->transform();
        float angle = t->eulerAnglesZ();
        int turning = 0;
        while (!walker->actions2.empty() && turning++ < 100) {
            const Vector3 before = t->position();
            Step();
            const float now = t->eulerAnglesZ();
            if (!walker->actions2.empty()) {
                EXPECT_NEAR(Aripart::AngleDistance(now, angle), 4.5f, 1e-3);
                EXPECT_GT((t->position() - before).magnitude(), 0.04f);
                const float signedStep = std::remainder(now - angle, 360.0f);
                EXPECT_EQ(signedStep > 0 ? 1.0f : -1.0f, c.direction);
            }
            angle = now;
        }
        EXPECT_LT(Aripart::AngleDistance(angle, c.target), 2 * 4.5f);
        EXPECT_TRUE(walker->actions2.empty());
        Follow(walker);
    }
}

TEST_F(AripartTest, TurnTargetWrapsOnceAcrossZero) {
    struct Case {
        float z, turn, target;
    };
    for (const Case& c :
         std::vector<Case>{{350, 30, 20}, {10, -30, 340}, {300, 60, 360}, {0, 0, 0}, {180, -180, 0}}) {
        EXPECT_FLOAT_EQ(Aripart::TurnTarget(c.z, c.turn), c.target) << c.z << " + " << c.turn;
    }
    EXPECT_NEAR(Aripart::AngleDistance(359.98f, 0.01f), 0.03f, 1e-4);
    EXPECT_FLOAT_EQ(Aripart::AngleDistance(20, 340), 40);

    // A walker heading at 350 degrees turns 30 to the left: through 0 to 20.
    const float a = 350 * 3.14159265f / 180, b = 20 * 3.14159265f / 180;
    const Vector2 p1(3 * std::cos(a), 3 * std::sin(a));
    AripartLine* line = Line({{0, 0}, p1, p1 + Vector2(3 * std::cos(b), 3 * std::sin(b))}, 350);
    const auto walker = line->NewAripart();
    const Trace trace = Follow(walker);
    bool crossed = false;
    for (std::size_t i = 1; i < trace.angles.size(); ++i)
        crossed |= trace.angles[i - 1] > 300 && trace.angles[i] < 60;
    EXPECT_TRUE(crossed);
    EXPECT_NEAR(trace.angles.back(), 20, 2 * 4.5f);
    EXPECT_LE(trace.angles.back(), 20.01f);
}

// Points nearly in line give a small turn to the right (about 0.6 degrees, less than two steps):
// its target lies just below 360 when the walker heads at 0, where the walker already is, so it
// does not turn a whole circle to get there.
TEST_F(AripartTest, SmallTurnBelowZeroDoesNotSpinAround) {
    AripartLine* line = Line({{0, 0}, {1, 0}, {2, -0.01f}});
    ASSERT_LT(line->aripartAngle[0], -0.5f);
    const Trace trace = Follow(line->NewAripart());
    for (float angle : trace.angles) EXPECT_LT(Aripart::AngleDistance(angle, 0), 0.1f) << angle;
}

TEST_F(AripartTest, HiddenTemplateGivesShownWalkersWhereItStands) {
    AripartLine* line = Line({{3, 4}, {10, 4}}, 15);
    line->taget->transform()->SetPosition({2, 5, 0});
    line->taget->SetActive(false);
    const auto walker = line->NewAripart();
    ASSERT_NE(walker, nullptr);
    EXPECT_TRUE(walker->taget->activeInHierarchy());
    EXPECT_FALSE(line->taget->activeSelf());
    EXPECT_EQ(walker->taget->transform()->parent(), line->transform());
    EXPECT_TRUE(engine::ApproximatelyEqual(walker->taget->transform()->position(), {2, 5, 0}));
    EXPECT_NEAR(walker->taget->transform()->eulerZ(), 15, 1e-4);
}

TEST_F(AripartTest, FirstWalkerComesAfterTheFirstWaitNeverAtStart) {
    engine::Random::InitState(7);
    AripartLine* line = Line({{0, 0}, {50, 0}}, 0, 1, 90, 0.5f, 0.5f);
    // The wait is counted from the frame after Start: 10 frames of 0.05 s.
    int first = 0;
    for (int frame = 1; frame <= 20 && first == 0; ++frame) {
        Step();
        if (!Walkers(*line).empty()) first = frame;
    }
    EXPECT_GE(first, 10);
    EXPECT_LE(first, 11);
    EXPECT_EQ(Walkers(*line).size(), 1u);
    // The next one after another wait of 0.5 s.
    Step(9);
    EXPECT_EQ(Walkers(*line).size(), 1u);
    Step(2);
    EXPECT_EQ(Walkers(*line).size(), 2u);
}

TEST_F(AripartTest, NoWaitGivesAtMostOneWalkerAFrame) {
    AripartLine* line = Line({{0, 0}, {50, 0}}, 0, 1, 90, 0, 0);
    EXPECT_TRUE(Walkers(*line).empty());
    std::size_t before = 0;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        const std::size_t now = Walkers(*line).size();
        EXPECT_LE(now, before + 1) << frame;
        before = now;
    }
    EXPECT_GE(before, 9u);
    EXPECT_EQ(line->actions.Count(), static_cast<int>(before));
}

TEST_F(AripartTest, WalkerWhoseObjectIsDestroyedStopsAndTheOthersGoOn) {
    AripartLine* line = Line({{0, 0}, {10, 0}});
    const auto first = line->NewAripart();
    const auto second = line->NewAripart();
    Step();
    engine::Destroy(first->taget.get());
    Step(2);
    EXPECT_TRUE(first->Done());
    EXPECT_FALSE(second->Done());
    EXPECT_EQ(line->actions.Count(), 1);
    const float x = second->taget->transform()->position().x;
    Step();
    EXPECT_NEAR(second->taget->transform()->position().x, x + 0.05f, 1e-4);
}

// A walker that finishes during the run does not make the list skip the walker after it.
TEST_F(AripartTest, FinishingWalkerLeavesTheNextOneItsFrame) {
    AripartLine* line = Line({{0, 0}, {5, 0}});
    const auto ending = line->NewAripart();
    ending->taget->transform()->SetPosition({4.95f, 0, 0});
    const auto next = line->NewAripart();
    Step();
    EXPECT_TRUE(ending->Done());
    EXPECT_NEAR(next->taget->transform()->position().x, 0.05f, 1e-4);
    EXPECT_EQ(line->actions.Count(), 1);
}

TEST_F(AripartTest, LineWithoutAPathOrTemplateIsReportedAndSendsNothing) {
    console.ExpectError("fewer than two points");
    AripartLine* single = Line({{0, 0}}, 0, 1, 90, 0, 0);
    console.ExpectError("no template");
    GameObject* root = GameObject::Create("Bare");
    auto* bare = root->AddComponent<AripartLine>();
    bare->minTime = bare->maxTime = 0;
    bare->points = single->points;
    bare->points.push_back(single->points[0]);
    Step(5);
    EXPECT_TRUE(Walkers(*single).empty());
    EXPECT_EQ(single->actions.Count(), 0);
    EXPECT_EQ(bare->actions.Count(), 0);
}

}  // namespace
