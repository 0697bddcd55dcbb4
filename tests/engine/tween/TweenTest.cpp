// Tweens driven by the frame loop: timing, eases, delays, loops, kills, targets, the time scale
// and callbacks that misbehave.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"

namespace {

using engine::AnimationCurve;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;
using Events = std::vector<std::string>;
namespace tween = engine::tween;
using tween_test::kHalfSecond;
using tween_test::kSecond;

// Drives tweens through the frame loop at 60 frames a second and compares values, callback order
// and the number of active tweens at chosen frames. Most tests animate the fixture's `value`,
// count writes in `sets` and collect callback names in `events`, so a test that loops over cases
// resets what it reads. Linear easing keeps the expected numbers simple: elapsed time over
// duration, times the distance. Tweens advance only inside a frame, so an effect seen without one
// comes from a direct call such as Kill or Restart. The last two suites cover installing the
// manager and the runtime's ownership of tweens.
class TweenTest : public tween_test::TweenFixture {
protected:
    // A linear tween of `target` (another float) to `end`.
    static Tween Animate(float& target, float end, float seconds) {
        // Both lambdas keep a reference to `target`, so the float has to outlive the tween or at
        // least its last update.
        return tween::To([&target] { return target; }, [&target](float v) { target = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    using TweenFixture::Animate;
};

TEST_F(TweenTest, ReachesItsEndExactlyOnTheLastFrameThenIsKilled) {
    Tween t = Animate(10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    Frames(kHalfSecond);
    EXPECT_NEAR(value, 5, 0.01);
    EXPECT_NEAR(t.Elapsed(), 0.5, 1e-4);
    EXPECT_TRUE(t.IsPlaying());
    // Stops at frame 59 of 60, one short of the end, to show that neither the end value nor the
    // callbacks come early.
    Frames(kSecond - kHalfSecond - 1);
    EXPECT_LT(value, 10);
    EXPECT_TRUE(events.empty());
    Frames(1);
    // Exact equality: the last update must write the end value itself, not a sum of frame steps
    // that lands close to it.
    EXPECT_EQ(value, 10);
    EXPECT_EQ(events, (Events{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    // The count is kept because a finished tween that went on writing 10 would not show in the
    // value.
    const int setsAtEnd = sets;
    Frames(10);
    EXPECT_EQ(sets, setsAtEnd);
}

TEST_F(TweenTest, EasesShapeTheValueOnTheWay) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> ease;
        float atHalf;
    };
    // The third field is the eased fraction at half time on the way from 0 to 1: InQuad gives 0.5
    // * 0.5 = 0.25, and the default gives its mirror image, 0.75.
    const std::vector<Case> cases{
        {"none set (the default)", [](Tween&) {}, 0.75f},
        {"Linear", [](Tween& t) { t.SetEase(Ease::Linear); }, 0.5f},
        {"InQuad", [](Tween& t) { t.SetEase(Ease::InQuad); }, 0.25f},
        {"a curve",
         [](Tween& t) {
             // The middle key sits exactly at half time, so the curve must yield its 0.9 there
             // whatever a built-in ease would give.
             t.SetEase(AnimationCurve({{0, 0}, {0.5f, 0.9f}, {1, 1}}, engine::CurveInterpolation::Linear));
         },
         0.9f},
    };
    for (const auto& c : cases) {
        value = 0;
        // Built with tween::To and not with Animate, which sets a linear ease and would hide the
        // default.
        Tween t = tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
        c.ease(t);
        Frames(kHalfSecond);
        EXPECT_NEAR(value, c.atHalf, 1e-3) << c.name;
        Frames(kHalfSecond);
        EXPECT_EQ(value, 1) << c.name;
    }
}

TEST_F(TweenTest, EveryValueTypeMovesFromItsStartToItsEnd) {
    engine::Vector2 v2{0, 0};
    engine::Vector3 v3{1, 1, 1};
    engine::Color colour{0, 0, 0, 0};
    int count = 0;
    tween::To([&] { return v2; }, [&](engine::Vector2 v) { v2 = v; }, engine::Vector2{2, 4}, 1)
        .SetEase(Ease::Linear);
    tween::To([&] { return v3; }, [&](engine::Vector3 v) { v3 = v; }, engine::Vector3{3, -1, 1}, 1)
        .SetEase(Ease::Linear);
    tween::To([&] { return colour; }, [&](engine::Color c) { colour = c; }, engine::Color{1, 0.5f, 0, 1}, 1)
        .SetEase(Ease::Linear);
    // An int end: the tween counts whole numbers.
    tween::To([&] { return count; }, [&](int n) { count = n; }, 10, 1).SetEase(Ease::Linear);
    // Halfway, each component has covered half its own distance: the second one of `v3` goes from
    // 1 to -1 and so passes 0, while the third has equal ends and stays at 1.
    Frames(kHalfSecond);
    EXPECT_TRUE(engine::ApproximatelyEqual(v2, engine::Vector2{1, 2}, 1e-3f));
    EXPECT_TRUE(engine::ApproximatelyEqual(v3, {2, 0, 1}, 1e-3f));
    EXPECT_NEAR(colour.r, 0.5f, 1e-3);
    EXPECT_NEAR(colour.g, 0.25f, 1e-3);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3);
    EXPECT_EQ(count, 5);
    Frames(kHalfSecond);
    EXPECT_EQ(v2, (engine::Vector2{2, 4}));
    EXPECT_EQ(v3, (engine::Vector3{3, -1, 1}));
    EXPECT_EQ(colour, (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(count, 10);
}

TEST_F(TweenTest, ARelativeEndIsAddedToTheStart) {
    value = 3;
    // 3 + 2 = 5; taken as an absolute end, the tween would have gone down to 2.
    Animate(2, 0.5f).SetRelative();
    Frames(kHalfSecond);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, ADelayPostponesTheStartAndTheReadingOfTheStartValue) {
    Tween t = Animate(10, 0.5f).SetDelay(0.5f).OnStart(Note("start"));
    // One frame short of the delay of 30 frames. The setter must not have run at all, and Elapsed
    // leaves the delay out.
    Frames(kHalfSecond - 1);
    EXPECT_EQ(sets, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(t.Elapsed(), 0);
    value = 4;  // changed during the delay: the tween starts from here
    Frames(1);
    EXPECT_EQ(events, Events{"start"});
    EXPECT_NEAR(value, 4, 0.01);
    // The tween now runs from 4 to 10, so half its time gives 4 + 6 * 0.5 = 7. Had the start been
    // read when the tween was made, this would be 5.
    Frames(15);
    EXPECT_NEAR(value, 7, 0.01);
    Frames(15);
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, LoopsRestartTurnOrGoOn) {
    struct Case {
        LoopType type;
        float atTurn;     // after the first loop
        float midSecond;  // halfway through the second
        float atEnd;
    };
    // The turn belongs to the loop that follows: Restart already shows 0 there, Yoyo stands at 10
    // before going back, and Incremental goes on from 10 towards 20. At the very end no loop
    // follows, so Restart stays at 10.
    const std::vector<Case> cases{
        {LoopType::Restart, 0, 5, 10},
        {LoopType::Yoyo, 10, 5, 0},
        {LoopType::Incremental, 10, 15, 20},
    };
    for (const auto& c : cases) {
        value = 0;
        events.clear();
        const int type = static_cast<int>(c.type);
        Tween t =
            Animate(10, 0.5f).SetLoops(2, c.type).OnStepComplete(Note("step")).OnComplete(Note("complete"));
        Frames(kHalfSecond);
        EXPECT_NEAR(value, c.atTurn, 0.01) << "loop type " << type;
        EXPECT_EQ(events, Events{"step"}) << "loop type " << type;
        Frames(15);
        EXPECT_NEAR(value, c.midSecond, 0.01) << "loop type " << type;
        Frames(15);
        EXPECT_EQ(value, c.atEnd) << "loop type " << type;
        // The last loop reports its step before the whole tween reports completion.
        EXPECT_EQ(events, (Events{"step", "step", "complete"})) << "loop type " << type;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunOnUntilKilled) {
    int steps = 0;
    Tween t = Animate(1, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // 100 s at 0.25 s a loop makes 400 loops, which also checks that small rounding errors do not
    // add up to a lost or extra step.
    Frames(100 * kSecond);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(steps, 400);
    EXPECT_TRUE(std::isinf(t.Duration()));
    // Passing false asks for the time within the current loop, which has just begun; the total
    // would be about 100 s.
    EXPECT_NEAR(t.Elapsed(false), 0, 1e-3) << "at the start of a loop";
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    const int setsAtKill = sets;
    Frames(10);
    EXPECT_EQ(sets, setsAtKill);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
    struct Case {
        const char* name;
        float delay;
        bool complete;
        float valueAfter;
        Events events;
    };
    // The delay of 5 s is far longer than the half second run, so those rows are killed before
    // starting. A plain kill then reports no start, whereas completing has to catch up: it jumps
    // to 10 and runs start, complete and kill in that order.
    const std::vector<Case> cases{
        {"halfway", 0, false, 5, {"start", "kill"}},
        {"halfway, completing", 0, true, 10, {"start", "complete", "kill"}},
        {"before its delay ends", 5, false, 0, {"kill"}},
        {"before its delay ends, completing", 5, true, 10, {"start", "complete", "kill"}},
    };
    for (const auto& c : cases) {
        value = 0;
        sets = 0;
        events.clear();
        Tween t = Animate(10, 1)
                      .SetDelay(c.delay)
                      .OnStart(Note("start"))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
        Frames(kHalfSecond);
        t.Kill(c.complete);
        EXPECT_NEAR(value, c.valueAfter, 0.01) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
        const int setsAtKill = sets;
        // The handle outlives its tween, and calls through it must stay harmless: asking for
        // completion now may neither write the value nor repeat a callback.
        t.Kill(true);  // a second kill does nothing
        Frames(5);
        EXPECT_EQ(sets, setsAtKill) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
    }
}

TEST_F(TweenTest, KillByTargetStopsThatObjectsTweensOnly) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    Tween aMove = tween::LocalMoveX(a->transform(), 5, 1);
    Tween aScale = tween::Scale(a->transform(), 2, 1);
    Tween bMove = tween::LocalMoveX(b->transform(), 5, 1);
    auto turns = engine::Sequence::Create();
    // The two turns run side by side in one sequence but have different targets, so a kill by
    // target has to look inside the sequence and take out just one of them.
    turns.Append(tween::LocalRotateZ(a->transform(), 90, 1)).Join(tween::LocalRotateZ(b->transform(), 90, 1));
    Frames(10);
    EXPECT_TRUE(TweenManager::IsTweening(a->transform()));
    EXPECT_TRUE(TweenManager::IsTweening(a)) << "a scene object counts for its components";

    EXPECT_EQ(TweenManager::Kill(a), 3) << "two tweens and the one held by the sequence";
    EXPECT_FALSE(TweenManager::IsTweening(a));
    EXPECT_FALSE(aMove.IsActive());
    EXPECT_FALSE(aScale.IsActive());
    // The sequence still holds the turn of `b`, so losing one member must not end it.
    EXPECT_TRUE(turns.IsActive());
    const engine::Vector3 aStopped = a->transform()->localPosition();
    const float aTurn = a->transform()->localEulerZ();

    // The two are `bMove` and the turn inside the sequence; both jump to their ends, 5 and 90.
    EXPECT_EQ(TweenManager::Kill(b->transform(), true), 2);
    EXPECT_EQ(b->transform()->localPosition().x, 5) << "killed with completion: at the end";
    EXPECT_EQ(b->transform()->localEulerZ(), 90);
    // Long enough for a surviving tween to move `a` visibly, and for the emptied sequence to
    // finish and leave the list.
    Frames(kSecond);
    EXPECT_EQ(a->transform()->localPosition(), aStopped);
    EXPECT_EQ(a->transform()->localEulerZ(), aTurn);
    EXPECT_FALSE(bMove.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutAnotherCall) {
    auto* go = GameObject::Create("Target");
    engine::Transform* t = go->transform();
    int moves = 0;
    // The lambdas keep a bare pointer to the transform. SetTarget is what ties the tween to it, so
    // that neither lambda is called once the transform is gone.
    Tween own = tween::To([t] { return t->localPosition().x; },
                          [t, &moves](float x) {
                              t->SetLocalPosition({x, 0, 0});
                              ++moves;
                          },
                          5.0f, 1.0f)
                    .SetTarget(t)
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
    Tween shortcut = tween::Scale(t, 3, 1).OnKill(Note("kill"));
    auto both = engine::Sequence::Create();
    // Only the first of the pair is tied to the doomed transform; the other animates the fixture's
    // value and should finish normally.
    both.Append(tween::LocalRotateZ(t, 90, 1)).Join(Animate(1, 1));
    Frames(10);
    engine::Destroy(go);
    Frames(1);  // freed at the end of this frame
    const int movesAtDeath = moves;
    Frames(kSecond);
    EXPECT_EQ(moves, movesAtDeath);
    EXPECT_FALSE(own.IsActive());
    EXPECT_FALSE(shortcut.IsActive());
    // Death of the target is unlike Kill: even OnKill is not run, since a callback might use the
    // object that no longer exists.
    EXPECT_TRUE(events.empty()) << "no callback after the target died";
    EXPECT_EQ(value, 1) << "the sequence's other tween ran on";
    EXPECT_FALSE(both.IsActive());
}

TEST_F(TweenTest, AStoppedClockFreezesTweensThatDoNotIgnoreIt) {
    float unscaled = 0;
    Tween scaled = Animate(1, 0.5f);
    // SetUpdate(true) makes this tween follow unscaled time, so it finishes while the clock stands
    // still.
    Animate(unscaled, 1, 0.5f).SetUpdate(true).OnComplete(Note("unscaled done"));
    Frames(3);
    const float frozen = value;
    // After 3 frames, 0.05 s of the 0.5 s have passed. A scale of 0 freezes the value but leaves
    // the tween playing, unlike Pause.
    engine::Time::SetTimeScale(0);
    Frames(kSecond);
    EXPECT_EQ(value, frozen);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(events, Events{"unscaled done"});
    // At double speed the remaining 0.45 s take 13.5 frames.
    engine::Time::SetTimeScale(2);
    Frames(13);
    EXPECT_LT(value, 1);
    Frames(1);
    EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, ATweenOfNoLengthCompletesOnItsFirstUpdate) {
    float later = 0;
    Tween now = Animate(7, 0).OnComplete(Note("now"));
    Animate(later, 3, 0).SetDelay(0.5f).OnComplete(Note("later"));
    EXPECT_EQ(value, 0) << "nothing before the tween phase";
    Frames(1);
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(now.IsActive());
    // With the frame above this makes 30, the full delay; a tween of no length then starts and
    // completes within that same frame.
    Frames(kHalfSecond - 1);
    EXPECT_EQ(later, 3);
    EXPECT_EQ(events, (Events{"now", "later"}));
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Tween t = Animate(1, 1).OnStart(Note("start"));
    Frames(kHalfSecond);
    t.Pause();
    const float paused = value;
    Frames(kHalfSecond);
    EXPECT_EQ(value, paused);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    t.Play();
    Frames(15);
    // 30 frames before the pause and 15 after it make 0.75 s; the paused half second does not
    // count.
    EXPECT_NEAR(value, 0.75f, 1e-3);
    t.Restart();
    // Restart goes back to the start value read the first time. Reading it again here would have
    // given 0.75.
    EXPECT_EQ(value, 0) << "back at the start value at once";
    EXPECT_EQ(t.Elapsed(), 0);
    Frames(kHalfSecond);
    EXPECT_NEAR(value, 0.5f, 1e-3);
    EXPECT_EQ(events, Events{"start"}) << "OnStart runs once";
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensWhileTheManagerWalksThem) {
    float b = 0;
    float c = 0;
    Tween tb;
    Tween tc;
    std::vector<Tween> made;
    // First in the list: at its end it kills a later tween and makes a new one.
    Animate(1, 0.1f).OnComplete([&] {
        tb.Kill();
        tc = Animate(c, 1, 1);
    });
    tb = Animate(b, 1, 1);
    // Last in the list: makes enough tweens to move the list in memory, and kills itself.
    Tween self;
    // `self` is declared first and assigned afterwards because the callback captures it by
    // reference and needs the finished handle when it runs.
    self = Animate(1, 0.1f).OnUpdate([&] {
        for (int i = 0; i < 200; ++i)
            made.push_back(tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f));
        self.Kill();
    });
    Frames(6);  // the first tween ends
    // Tweens are updated in the order they were made. The first ends in frame 6 and kills `tb`
    // before its turn, leaving `b` with 5 updates of 1/60 each.
    EXPECT_NEAR(b, 5.0f / 60.0f, 1e-4) << "killed before its turn in the frame";
    EXPECT_TRUE(tc.IsActive());
    EXPECT_EQ(c, 0) << "a tween made in a callback waits for the next frame";
    EXPECT_EQ(tc.Elapsed(), 0);
    EXPECT_FALSE(self.IsActive());
    // Exactly 200 means OnUpdate ran once: killing itself in the first frame kept the tween from
    // being updated again.
    EXPECT_EQ(made.size(), 200u);
    Frames(1);
    EXPECT_NEAR(tc.Elapsed(), 1.0f / 60.0f, 1e-5);
    EXPECT_GT(c, 0);
    // The 200 made by `self` plus `tc`; the first tween, `tb` and `self` are gone.
    EXPECT_EQ(TweenManager::ActiveCount(), 201);
    EXPECT_EQ(TweenManager::KillAll(), 201);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, AThrowingCallOutIsLoggedAndKillsOnlyItsTween) {
    struct Case {
        const char* place;
        std::function<Tween()> make;
    };
    auto boom = [] { throw std::runtime_error("boom"); };
    const std::vector<Case> cases{
        {"OnStart", [&] { return Animate(1, 1).OnStart(boom); }},
        {"OnUpdate", [&] { return Animate(1, 1).OnUpdate(boom); }},
        {"OnComplete", [&] { return Animate(1, 0).OnComplete(boom); }},
        {"getter",
         [&] {
             return tween::To([]() -> float { throw std::runtime_error("boom"); }, [](float) {}, 1.0f, 1.0f);
         }},
        {"setter",
         [&] {
             return tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("boom"); }, 1.0f,
                              1.0f);
         }},
    };
    for (const auto& c : cases) {
        console.Clear();
        console.ExpectError("A tween's " + std::string(c.place) + " failed: boom");
        events.clear();
        float other = 0;
        // Made before `good`, so the throw comes earlier in the same walk over the list and `good`
        // shows that the walk goes on.
        Tween bad = c.make().OnKill(Note("bad killed"));
        Tween good = Animate(other, 1, 0.25f).OnComplete(Note("good complete"));
        Frames(1);
        EXPECT_FALSE(bad.IsActive()) << c.place;
        const auto errors = console.Errors();
        ASSERT_EQ(errors.size(), 1u) << c.place;
        EXPECT_NE(errors[0].find(c.place), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
        Frames(15);
        EXPECT_EQ(other, 1) << c.place;
        // "bad killed" must be missing: a tween ended by a failure does not run its OnKill.
        EXPECT_EQ(events, Events{"good complete"}) << c.place;
    }
}

TEST_F(TweenTest, AKilledTweenLetsGoOfWhatItsCallbacksHold) {
    std::weak_ptr<engine::TweenCore> watch;
    {
        Tween t = Animate(1, 0.1f);
        // The copied handle makes a cycle: the tween owns the closure and the closure owns the
        // tween. Reference counting alone would never free it, so the manager has to drop the
        // closures of ended tweens.
        t.OnComplete([t] { EXPECT_FALSE(t.empty()); });  // holds its own tween
        // A weak pointer watches the tween without keeping it alive; the handle `t` goes at the
        // end of the block.
        watch = t.core();
    }
    Frames(6);  // completes
    Frames(1);  // the next tween phase drops its closures
    EXPECT_TRUE(watch.expired());
}

class TweenManagerTest : public test_support::EngineTest {};

TEST_F(TweenManagerTest, NothingAdvancesUntilTheManagerIsInstalledAndOnceAFrameAfter) {
    float value = 0;
    Tween t = tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    // A full second passes with no manager installed. The later value of 0.5 also shows that this
    // time is not made up for afterwards.
    Frames(kSecond);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(t.IsPlaying());
    engine::TweenManager::Install(player);
    engine::TweenManager::Install(player);
    Frames(kHalfSecond);
    // 0.5 is half a second of a one-second tween; advancing twice a frame would have finished it
    // at 1.
    EXPECT_NEAR(value, 0.5f, 1e-3) << "a second install does not advance twice";
}

TEST(TweenRuntimeTest, TweensBelongToTheRuntimeThatMadeThem) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    {
        engine::Runtime first;
        tween::To([held] { return static_cast<float>(*held); }, [](float) {}, 1.0f, 1.0f);
        // Leaves the copy inside the getter as the only owner, so `watch` expires exactly when the
        // tween's closures are destroyed.
        held.reset();
        EXPECT_EQ(TweenManager::ActiveCount(), 1);
    }
    EXPECT_TRUE(watch.expired()) << "the runtime's end drops its tweens and what they hold";
    engine::Runtime second;
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

}  // namespace
