/*
 * Drives coroutines on a host component frame by frame and checks when each one resumes, ends or
 * fails. Count turns progress into a number: its shared counter rises once before each wait and
 * once more at the end. A test starts a routine through a Host, steps the engine with Frames, then
 * compares the counter or a log with the frames passed. StartCoroutine runs a routine up to its
 * first wait before it returns, so a counter already reads 1 before a frame has gone by.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/objects/Routine.h"
#include "engine/objects/Runtime.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Routine;

class Host : public engine::Component {};

class RoutineTest : public test_support::EngineTest {
protected:
    // Initialized after the EngineTest base is constructed, so the object is made with that set-up
    // in place.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

// The parameters are taken by value because the coroutine frame keeps them after the call returns;
// a reference could dangle after the first wait. A routine that runs to its end leaves times + 1
// in the counter.
Routine Count(std::shared_ptr<int> steps, engine::Wait wait, int times) {
    for (int i = 0; i < times; ++i) {
        ++*steps;
        co_await wait;
    }
    ++*steps;
}

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOnceAFrame) {
    auto steps = std::make_shared<int>(0);
    auto handle = host->StartCoroutine(Count(steps, engine::NextFrame(), 3));
    EXPECT_EQ(*steps, 1);
    EXPECT_TRUE(runtime.routines().IsRunning(handle));
    Frames(1);
    EXPECT_EQ(*steps, 2);
    // Two waits are left, so the counter goes to 3 and 4 and the remaining frames find the routine
    // finished.
    Frames(5);
    EXPECT_EQ(*steps, 4);
    EXPECT_FALSE(runtime.routines().IsRunning(handle));
}

TEST_F(RoutineTest, WaitsCountFramesAndSeconds) {
    struct Case {
        engine::Wait wait;
        int framesBeforeResume;
    };
    // At 60 frames a second.
    const std::vector<Case> cases{
        {engine::WaitFrames(3), 3},
        {engine::WaitForSeconds(0.5), 30},
        {engine::WaitForSecondsRealtime(0.25), 15},
    };
    for (const auto& c : cases) {
        auto steps = std::make_shared<int>(0);
        host->StartCoroutine(Count(steps, c.wait, 1));
        Frames(c.framesBeforeResume - 1);
        EXPECT_EQ(*steps, 1) << "resumed early";
        Frames(1);
        EXPECT_EQ(*steps, 2) << "not resumed in time";
    }
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledWaitsButNotRealTimeOnes) {
    auto scaled = std::make_shared<int>(0);
    auto real = std::make_shared<int>(0);
    host->StartCoroutine(Count(scaled, engine::WaitForSeconds(1.5), 1));
    host->StartCoroutine(Count(real, engine::WaitForSecondsRealtime(1.5), 1));
    engine::Time::SetTimeScale(0);
    Frames(600);
    EXPECT_EQ(*scaled, 1);
    EXPECT_EQ(*real, 2);
    engine::Time::SetTimeScale(1);
    // The scaled wait gained nothing in the 600 stopped frames, so it still needs its full 1.5
    // seconds, 90 frames; 91 leaves one to spare.
    Frames(91);
    EXPECT_EQ(*scaled, 2);
}

TEST_F(RoutineTest, EndsSilentlyWithItsHost) {
    auto destroyed = std::make_shared<int>(0);
    auto deactivated = std::make_shared<int>(0);
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    auto a = host->StartCoroutine(Count(destroyed, engine::NextFrame(), 100));
    auto b = other->StartCoroutine(Count(deactivated, engine::NextFrame(), 100));
    // Takes both counters from 1 to 3, the values the checks below build on.
    Frames(2);
    engine::Destroy(host->gameObject());
    other->gameObject()->SetActive(false);
    EXPECT_FALSE(runtime.routines().IsRunning(b));
    Frames(3);
    // Destroy is deferred: the routine takes the step of that frame, then ends with its host.
    EXPECT_EQ(*destroyed, 4);
    EXPECT_EQ(*deactivated, 3);
    EXPECT_FALSE(runtime.routines().IsRunning(a));
    // Reactivation does not bring it back.
    other->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(*deactivated, 3);
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(RoutineTest, WaitsForPredicatesEndOfFrameTasksAndOtherRoutines) {
    auto log = std::make_shared<std::vector<std::string>>();
    auto flag = std::make_shared<bool>(false);
    engine::TaskCompletionSource<int> source;

    auto child = [](std::shared_ptr<std::vector<std::string>> out) -> Routine {
        co_await engine::WaitFrames(2);
        out->push_back("child done");
    };
    // Reference captures belong to the closure, not to the coroutine frame, so parent has to stay
    // alive in this scope while its routine runs. The log is passed as a parameter and is copied
    // into the frame.
    auto parent = [&](std::shared_ptr<std::vector<std::string>> out) -> Routine {
        co_await engine::WaitUntil([flag] { return *flag; });
        out->push_back("flag");
        co_await engine::WaitForEndOfFrame();
        out->push_back("end of frame");
        const int value = co_await source.task();
        out->push_back("task " + std::to_string(value));
        co_await child(out);
        out->push_back("after child");
    };
    host->StartCoroutine(parent(log));
    Frames(3);
    EXPECT_TRUE(log->empty());
    *flag = true;
    // The predicate and the end-of-frame wait both complete within this one frame.
    Frames(1);
    EXPECT_EQ(*log, (std::vector<std::string>{"flag", "end of frame"}));
    source.TrySetResult(7);
    // The child starts in this same frame, but its wait of two frames keeps "task 7" the last
    // entry.
    Frames(1);
    EXPECT_EQ(log->back(), "task 7");
    Frames(3);
    EXPECT_EQ(*log, (std::vector<std::string>{"flag", "end of frame", "task 7", "child done", "after child"}));
}

TEST_F(RoutineTest, AFailingStepEndsOnlyThatRoutine) {
    auto steps = std::make_shared<int>(0);
    auto failing = []() -> Routine {
        co_await engine::NextFrame();
        throw std::runtime_error("boom");
    };
    console.ExpectError("A routine failed: boom");
    host->StartCoroutine(failing());
    host->StartCoroutine(Count(steps, engine::NextFrame(), 5));
    // The failing routine throws in the first of these frames; the other one steps in all three, 1
    // + 3 = 4.
    Frames(3);
    EXPECT_EQ(*steps, 4);
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors()[0].find("boom"), std::string::npos);
}

TEST_F(RoutineTest, StopEndsARoutineEvenFromInsideItself) {
    auto steps = std::make_shared<int>(0);
    auto handle = host->StartCoroutine(Count(steps, engine::NextFrame(), 10));
    host->StopCoroutine(handle);
    Frames(2);
    // A stopped routine does not run on to its end, so the increment after the loop in Count is
    // missing too.
    EXPECT_EQ(*steps, 1);

    auto self = std::make_shared<engine::RoutineHandle>();
    auto stopper = [](Host* h, std::shared_ptr<engine::RoutineHandle> me, std::shared_ptr<int> n) -> Routine {
        // This wait must come first: the routine runs up to it inside StartCoroutine, before the
        // returned handle has been stored in *self.
        co_await engine::NextFrame();
        ++*n;
        // Stopping does not cut off the running step; the code goes on to the next wait and is not
        // resumed from there.
        h->StopCoroutine(*me);
        co_await engine::NextFrame();
        ++*n;
    };
    auto n = std::make_shared<int>(0);
    *self = host->StartCoroutine(stopper(host, self, n));
    Frames(3);
    EXPECT_EQ(*n, 1);
}

}  // namespace
