/*
 * Checks that an exception of any type stops at Guarded, becomes one logged line of the form
 * "description failed: reason", and is reported through the return value. The first tests call
 * Guarded directly. The last one throws from each kind of callback listed in its table, such as
 * hooks, posted actions, worker jobs and component methods, and then confirms that the frame loop
 * still advances. Expected errors are announced to the console capture before the throwing call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/objects/Routine.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/objects/Runtime.h"
#include "support/ConsoleCapture.h"
#include "support/EngineTest.h"

namespace {

// Has no base class and no text, so the type name is all the log line can report.
struct NotAnException {};

TEST(GuardTest, AnythingThrownIsLoggedOnceNamingTheCallAndReportedAsFailure) {
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string line;
    };
    const std::vector<Case> cases{
        {"std::exception", [] { throw std::runtime_error("disk full"); }, "Saving failed: disk full"},
        {"int", [] { throw 42; }, "Saving failed: an exception of type int"},
        {"struct", [] { throw NotAnException{}; },
         "Saving failed: an exception of type (anonymous namespace)::NotAnException"},
        {"C string", [] { throw "no room"; }, "Saving failed: no room"},
        {"std::string", [] { throw std::string("no room"); }, "Saving failed: no room"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps lines from an earlier case out of the comparison.
        test_support::ConsoleCapture console;
        console.ExpectErrors(1);
        EXPECT_FALSE(engine::Guarded("Saving", c.call)) << c.name;
        EXPECT_EQ(console.Errors(), std::vector<std::string>{c.line}) << c.name;
    }
}

// For a call that returns nothing Guarded gives a bool; for one with a result it gives an optional
// holding that result, empty on failure.
TEST(GuardTest, ACallThatReturnsIsPassedThroughSilently) {
    test_support::ConsoleCapture console;
    int calls = 0;
    EXPECT_TRUE(engine::Guarded("Counting", [&] { ++calls; }));
    EXPECT_EQ(engine::Guarded("Reading", [] { return std::string("text"); }),
              std::optional<std::string>("text"));
    console.ExpectErrors(1);
    // The explicit int return type matters: a lambda that only throws is deduced as void, and
    // Guarded would then return a bool instead of an optional.
    EXPECT_EQ(engine::Guarded("Reading", []() -> int { throw 7; }), std::nullopt);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(console.Errors(), std::vector<std::string>{"Reading failed: an exception of type int"});
}

// The description may be a callable, so building its text costs nothing while the guarded call
// succeeds.
TEST(GuardTest, ADescriptionMadeByAFunctionIsMadeOnlyWhenTheCallFails) {
    test_support::ConsoleCapture console;
    int described = 0;
    auto describe = [&] {
        ++described;
        return std::string("Update of Player");
    };
    EXPECT_TRUE(engine::Guarded(describe, [] {}));
    EXPECT_EQ(described, 0);
    // Two failures follow: one with a working description and one whose description throws and is
    // replaced by "A guarded call".
    console.ExpectErrors(2);
    EXPECT_FALSE(engine::Guarded(describe, [] { throw std::logic_error("boom"); }));
    EXPECT_EQ(described, 1);
    // A description that itself throws still leaves one line, and nothing escapes.
    EXPECT_FALSE(engine::Guarded([]() -> std::string { throw 1; }, [] { throw std::logic_error("boom"); }));
    EXPECT_EQ(console.Errors(),
              (std::vector<std::string>{"Update of Player failed: boom", "A guarded call failed: boom"}));
    EXPECT_EQ(engine::ExceptionText(nullptr), "no exception");
}

// Throws a value that is not a std::exception from one of the engine's callback boundaries.
class Thrower : public engine::Component {
public:
    // Off by default, so the routine case can run frames with this component without Update
    // logging a second error.
    bool throwInUpdate = false;

protected:
    void Update() override {
        if (throwInUpdate) throw 42;
    }
    // Throws on each focus change, so a Thrower must be destroyed before a later case changes the
    // focus.
    void OnApplicationFocus(bool) override { throw 42; }
};

class GuardBoundaryTest : public test_support::EngineTest {};

TEST_F(GuardBoundaryTest, EveryCallbackBoundaryLogsANonStandardThrowAndTheFrameLoopGoesOn) {
    struct Case {
        const char* expected;
        std::function<void()> arrange;
    };
    // Each arrange function causes exactly one throw and then removes what it added, because all
    // cases share one running engine.
    const std::vector<Case> cases{
        {"A frame hook failed: an exception of type int",
         [this] {
             // The hook would throw again in every later frame, hence its removal after one.
             const int id = player.AddHook(engine::FramePhase::Input, [] { throw 42; });
             Frames(1);
             player.RemoveHook(id);
         }},
        {"A main-thread action failed: an exception of type int",
         [this] {
             engine::MainThread::Post([] { throw 42; });
             Frames(1);
         }},
        {"A worker job failed: an exception of type int",
         [] {
             engine::WorkerPool::Run([] { throw 42; });
             // The job runs on another thread; without the wait, the errors could be compared
             // before its line is logged.
             engine::WorkerPool::WaitIdle();
         }},
        {"Update of Thrower failed: an exception of type int",
         [this] {
             auto* thrower = engine::GameObject::Create("T")->AddComponent<Thrower>();
             thrower->throwInUpdate = true;
             Frames(1);
             engine::DestroyImmediate(thrower->gameObject());
         }},
        {"OnApplicationFocus of Thrower failed: an exception of type int",
         [this] {
             auto* thrower = engine::GameObject::Create("T")->AddComponent<Thrower>();
             player.SetFocus(false);
             engine::DestroyImmediate(thrower->gameObject());
         }},
        {"A routine failed: an exception of type int",
         [this] {
             auto* host = engine::GameObject::Create("T")->AddComponent<Thrower>();
             // The lambda captures nothing because the closure is a temporary, already destroyed
             // when the routine resumes in a later frame.
             host->StartCoroutine([]() -> engine::Routine {
                 // Suspending first moves the throw out of StartCoroutine and into the frame loop,
                 // the boundary under test.
                 co_await engine::NextFrame();
                 throw 42;
             }());
             Frames(2);
             engine::DestroyImmediate(host->gameObject());
         }},
    };
    for (const Case& c : cases) {
        // The fixture's console is shared by all cases, so lines from the previous one are dropped
        // first.
        console.Clear();
        console.ExpectErrors(1);
        c.arrange();
        EXPECT_EQ(console.Errors(), std::vector<std::string>{c.expected});
    }
    // The loop still runs frames after all of them.
    const std::int64_t before = engine::Time::frameCount();
    Frames(1);
    EXPECT_EQ(engine::Time::frameCount(), before + 1);
}

}  // namespace
