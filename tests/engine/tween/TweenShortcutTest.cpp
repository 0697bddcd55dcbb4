// The shortcuts: what each animates, that it is tied to its object, and the shapes of paths,
// shakes and punches.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenFixture.h"
#include "engine/core/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Tween;
using engine::TweenManager;
using engine::Vector3;
namespace tween = engine::tween;
using tween_test::kHalfSecond;

// Runs the transform and value shortcuts frame by frame on a simulated clock and checks where they
// end, what they pass on the way and whether they stop with their target. The transform cases
// share one table: every row gets a fresh child from MakeChild, is run to its end, then is run
// again and cut short by destroying the parent. Value shortcuts work on local variables through
// getter and setter lambdas, with a component as target. Shakes and punches are sampled after
// every frame, because their end value equals their start and would show nothing by itself.
class TweenShortcutTest : public tween_test::TweenFixture {
protected:
    // A child at local (1, 2) of a parent at (10, 0): world positions differ from local ones.
    Transform* MakeChild() {
        auto* parent = GameObject::Create("Parent");
        parent->transform()->SetLocalPosition({10, 0, 0});
        auto* child = GameObject::Create("Child", parent->transform());
        child->transform()->SetLocalPosition({1, 2, 0});
        return child->transform();
    }
};

TEST_F(TweenShortcutTest, TransformShortcutsEndOnTheirValueAndAreTiedToTheTransform) {
    // `make` is called twice on the same transform, once to finish and once to be interrupted, so
    // it must build a new tween per call and keep no state. `ended` is only asked after the first
    // run.
    struct Case {
        const char* name;
        std::function<Tween(Transform*)> make;
        std::function<bool(const Transform*)> ended;
    };
    auto at = [](Vector3 expected) {
        return [expected](const Transform* t) { return engine::ApproximatelyEqual(t->position(), expected); };
    };
    auto localAt = [](Vector3 expected) {
        return [expected](const Transform* t) {
            return engine::ApproximatelyEqual(t->localPosition(), expected);
        };
    };
    auto scaled = [](Vector3 expected) {
        return
            [expected](const Transform* t) { return engine::ApproximatelyEqual(t->localScale(), expected); };
    };
    // Expected values follow from the child starting at world (11, 2) and local (1, 2). MoveX to 7
    // therefore ends at world (7, 2), while LocalMoveX to 4 ends at local (4, 2). A shortcut that
    // mixed up the two spaces would miss by the parent's offset of 10.
    const std::vector<Case> cases{
        {"Move",
         [](Transform* t) {
             return tween::Move(t, {5, 5, 0}, 0.5f);
         },
         at({5, 5, 0})},
        {"MoveX", [](Transform* t) { return tween::MoveX(t, 7, 0.5f); }, at({7, 2, 0})},
        {"MoveY", [](Transform* t) { return tween::MoveY(t, -1, 0.5f); }, at({11, -1, 0})},
        {"LocalMove",
         [](Transform* t) {
             return tween::LocalMove(t, {3, 3, 0}, 0.5f);
         },
         localAt({3, 3, 0})},
        {"LocalMoveX", [](Transform* t) { return tween::LocalMoveX(t, 4, 0.5f); }, localAt({4, 2, 0})},
        {"LocalMoveY", [](Transform* t) { return tween::LocalMoveY(t, 4, 0.5f); }, localAt({1, 4, 0})},
        {"Scale uniform", [](Transform* t) { return tween::Scale(t, 2, 0.5f); }, scaled({2, 2, 2})},
        {"Scale",
         [](Transform* t) {
             return tween::Scale(t, Vector3{2, 3, 1}, 0.5f);
         },
         scaled({2, 3, 1})},
        {"RotateZ", [](Transform* t) { return tween::RotateZ(t, 90, 0.5f); },
         [](const Transform* t) { return std::fabs(t->eulerZ() - 90) < 1e-4f; }},
        {"LocalRotateZ", [](Transform* t) { return tween::LocalRotateZ(t, -45, 0.5f); },
         [](const Transform* t) { return std::fabs(t->localEulerZ() + 45) < 1e-4f; }},
        {"Path",
         [](Transform* t) {
             return tween::Path(t, {{12, 2, 0}, {12, 6, 0}}, 0.5f);
         },
         at({12, 6, 0})},
        {"LocalPath relative",
         [](Transform* t) {
             // Relative points are offsets from the start, not from one another: the last one, (1,
             // 1), added to local (1, 2) gives (2, 3). Chained offsets would have ended at (3, 3).
             return tween::LocalPath(t, {{1, 0, 0}, {1, 1, 0}}, 0.5f, engine::PathType::CatmullRom)
                 .SetRelative();
         },
         localAt({2, 3, 0})},
        {"ShakePosition", [](Transform* t) { return tween::ShakePosition(t, 0.5f, 0.3f); }, at({11, 2, 0})},
        {"ShakeScale", [](Transform* t) { return tween::ShakeScale(t, 0.5f, 0.3f); }, scaled({1, 1, 1})},
        {"PunchScale",
         [](Transform* t) {
             // Punches and shakes return to where they began, so the expected scale is the
             // untouched (1, 1, 1).
             return tween::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
         },
         scaled({1, 1, 1})},
    };
    for (const auto& c : cases) {
        Transform* t = MakeChild();
        Tween made = c.make(t);
        EXPECT_EQ(made.target(), t) << c.name;
        Frames(kHalfSecond);
        EXPECT_TRUE(c.ended(t)) << c.name << " at " << t->localPosition().x << ", " << t->localPosition().y;
        EXPECT_FALSE(made.IsActive()) << c.name;
        // Tied to the object: a second run dies with it.
        Tween again = c.make(t);
        // One frame lets the second run get under way, so that the destruction interrupts a
        // running tween and not one still waiting for its first update.
        Frames(1);
        // Destroying the parent takes the child with it, so the tween has to notice the death of a
        // target that was not destroyed directly.
        engine::Destroy(t->parent()->gameObject());
        Frames(2);
        EXPECT_FALSE(again.IsActive()) << c.name;
    }
}

TEST_F(TweenShortcutTest, ValueShortcutsAnimateThroughTheirAccessorsAndDieWithTheirTarget) {
    auto* panel = GameObject::Create("Panel");
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    Color faded{1, 0.5f, 0.25f, 1};
    Color tinted{0, 0, 0, 1};
    float fill = 0;
    int shown = 0;
    tween::Fade(group, 0, 0.5f);
    // Starts at alpha 1 and only moves alpha. The colour is read again through the getter for each
    // write, which is what lets the outside change to red below survive.
    tween::Fade([&] { return faded; }, [&](Color c) { faded = c; }, 0, 0.5f, group);
    tween::ColorTo([&] { return tinted; }, [&](Color c) { tinted = c; }, Color{1, 1, 0, 0.5f}, 0.5f, group);
    // The end of 2 is deliberately out of range; the value must stop at 1.
    tween::Fill([&] { return fill; }, [&](float f) { fill = f; }, 2, 0.5f, group);
    tween::Count([&] { return shown; }, [&](int n) { shown = n; }, 100, 0.5f, group);
    Frames(15);
    // 15 of 30 frames is half the time, and the default ease gives 1 - 0.5 * 0.5 = 0.75 there, so
    // 100 * 0.75 = 75.
    EXPECT_EQ(shown, 75) << "whole numbers, eased out";
    faded.r = 0.1f;  // changed by someone else: the fade leaves it
    Frames(15);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(faded, (Color{0.1f, 0.5f, 0.25f, 0}));
    EXPECT_EQ(tinted, (Color{1, 1, 0, 0.5f}));
    EXPECT_EQ(fill, 1) << "a fill stays within 0..1";
    EXPECT_EQ(shown, 100);

    int sets = 0;
    // The setter also counts its calls, so a write after the panel's death shows even if the value
    // hardly changes.
    tween::Fill([&] { return fill; }, [&](float f) { fill = f, ++sets; }, 0, 1, group);
    EXPECT_TRUE(TweenManager::IsTweening(group));
    engine::Destroy(panel);
    Frames(1);
    // Read after the frame in which the panel is freed, since the tween may still write during
    // that frame.
    const int setsAtDeath = sets;
    Frames(5);
    EXPECT_EQ(sets, setsAtDeath);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenShortcutTest, AShakeStaysWithinItsStrengthRepeatsWithTheSeedAndEndsWhereItBegan) {
    auto run = [&](std::uint32_t seed) {
        // Seeding comes before the shake is made, so that all the random numbers it draws depend
        // on the seed alone.
        engine::Random::InitState(seed);
        Transform* t = GameObject::Create("Shaken")->transform();
        t->SetLocalPosition({1, 1, 0});
        tween::ShakePosition(t, 0.5f, Vector3{0.5f, 0.2f, 0}, 20, 90);
        std::vector<Vector3> path;
        for (int i = 0; i < kHalfSecond; ++i) {
            Frames(1);
            path.push_back(t->localPosition());
        }
        return path;
    };
    const std::vector<Vector3> first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    float furthest = 0;
    for (const Vector3& p : first) {
        // The strength is a limit per axis around the start (1, 1): x may range over 0.5 to 1.5
        // and y over 0.8 to 1.2, with a little room for rounding.
        EXPECT_LE(std::fabs(p.x - 1), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(p.y - 1), 0.2f + 1e-5f);
        furthest = std::max(furthest, std::fabs(p.x - 1));
    }
    EXPECT_GT(furthest, 0.1f) << "it does shake";
    // Compared exactly: the last frame must restore the start itself, not a value near it.
    EXPECT_EQ(first.back(), (Vector3{1, 1, 0}));
}

TEST_F(TweenShortcutTest, APunchSwingsOutAndBackWithItsElasticity) {
    struct Case {
        float elasticity;
        bool goesBelowTheStart;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        Transform* t = GameObject::Create("Punched")->transform();
        tween::PunchScale(t, {1, 1, 0}, 0.5f, 6, c.elasticity);
        // Both extremes begin at the starting scale, so `lowest` stays 1 unless the punch really
        // swings under it.
        float highest = 1;
        float lowest = 1;
        for (int i = 0; i < kHalfSecond; ++i) {
            Frames(1);
            highest = std::max(highest, t->localScale().x);
            lowest = std::min(lowest, t->localScale().x);
        }
        EXPECT_GT(highest, 1.5f) << "elasticity " << c.elasticity;
        // The margin of 0.001 keeps rounding around 1 from counting as a swing below the start.
        EXPECT_EQ(lowest < 1 - 1e-3f, c.goesBelowTheStart) << "elasticity " << c.elasticity;
        EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1})) << "elasticity " << c.elasticity;
    }
}

}  // namespace
