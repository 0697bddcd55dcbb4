/*
 * Runs the app's frame loops on the fixture's player and checks how many frames each one completes
 * before a frame count, a process signal or the application's quit request ends it. Components on
 * the player count the frames through their Update, so a loop's return value can be compared with
 * what the scene saw. A StopSignal has to exist before a signal is sent, since the default action
 * of SIGINT and SIGTERM ends the process. The quit request is shared by the whole process and
 * outlasts the run it ended, so the tests clear it themselves.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <functional>
#include <vector>

#include "app/HeadlessLoop.h"
#include "app/StopSignal.h"
#include "app/WindowLoop.h"
#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using ph::app::HeadlessLoop;
using ph::app::StopSignal;

class Counter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

class LoopTest : public test_support::EngineTest {
protected:
    Counter* counter = engine::GameObject::Create("Counter")->AddComponent<Counter>();
};

TEST_F(LoopTest, HeadlessLoopRunsTheFramesAskedForWithItsDelta) {
    StopSignal stop;
    EXPECT_EQ(HeadlessLoop(player, 0.25, 8, stop).Run(), 8);
    EXPECT_EQ(counter->updates, 8);
    EXPECT_EQ(engine::Time::frameCount(), 8);
    // 8 frames of 0.25 s make 2.0 s, whatever real time the run took.
    EXPECT_DOUBLE_EQ(engine::Time::unscaledTime(), 2.0);
    // A count of 0 means no frames, unlike std::nullopt, which sets no limit.
    EXPECT_EQ(HeadlessLoop(player, 0.25, 0, stop).Run(), 0);
}

TEST_F(LoopTest, StopSignalsEndEveryKindOfRunWithoutKillingTheProcess) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        StopSignal stop;
        EXPECT_FALSE(stop.requested());
        // raise returns only after the handler has run, so the request can be read at once.
        ASSERT_EQ(::raise(signal), 0);
        EXPECT_TRUE(stop.requested());
        EXPECT_EQ(stop.signal(), signal);
        // A stop requested before the run is seen before its first frame: 0 frames, not 1.
        EXPECT_EQ(HeadlessLoop(player, 1.0 / 60, 100, stop).Run(), 0);
        EXPECT_EQ(HeadlessLoop(player, 1.0 / 60, std::nullopt, stop).Run(), 0);
    }
}

TEST_F(LoopTest, UnboundedRunIsPacedAndStopsWithinALongFrame) {
    StopSignal stop;
    // The signal comes from another thread while the loop sleeps towards its next frame.
    std::thread sender([] {
        // Leaves the loop time to run its first frame and begin the 30 s wait for the second.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(::getpid(), SIGTERM);
    });
    const auto started = std::chrono::steady_clock::now();
    const int frames = HeadlessLoop(player, 30.0, std::nullopt, stop).Run();
    const auto took = std::chrono::steady_clock::now() - started;
    // Must be reached before the test returns: destroying a thread that is still joinable
    // terminates the process.
    sender.join();
    EXPECT_EQ(frames, 1) << "one frame per 30 s of real time, not as many as the CPU can run";
    EXPECT_LT(took, std::chrono::seconds(30)) << "the stop did not wait for the next frame";
}

// Asks the application to quit in its third frame.
class Quitter : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Equality rather than >= makes the request once only, in the third update.
        if (++updates == 3) engine::Application::Quit();
    }
};

// Application::Quit ends every kind of loop after the frame that asked, and a new run forgets it.
TEST_F(LoopTest, QuitEndsEveryLoopAfterTheFrameThatAskedForIt) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        const char* name;
        std::function<int(StopSignal&)> run;
    };
    const std::vector<Case> cases{
        {"headless, counted", [this](StopSignal& stop) { return HeadlessLoop(player, 1.0 / 60, 100, stop).Run(); }},
        {"headless, unbounded", [this](StopSignal& stop) { return HeadlessLoop(player, 0.01, std::nullopt, stop).Run(); }},
        {"window", [this](StopSignal& stop) {
             auto window = ph::app::WindowLoop::Open({108, 192}, false);
             // -1 can't be a frame count, so a window that fails to open fails the check for 3.
             if (!window) return -1;
             engine::InputSystem input;
             input.Install(player, true);
             return window->Run(player, input, 100, stop);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves the request set, as the check after its run shows.
        engine::Application::ClearQuitRequest();
        auto* quitter = engine::GameObject::Create("Quitter")->AddComponent<Quitter>();
        StopSignal stop;
        EXPECT_EQ(c.run(stop), 3);
        EXPECT_TRUE(engine::Application::quitRequested());
        EXPECT_EQ(quitter->updates, 3);
        engine::DestroyImmediate(quitter->gameObject());
        Frames(1);
    }
    engine::Application::ClearQuitRequest();
    EXPECT_FALSE(engine::Application::quitRequested());
    StopSignal stop;
    EXPECT_EQ(HeadlessLoop(player, 1.0 / 60, 5, stop).Run(), 5);
}

TEST(StopSignalTest, PutsThePreviousHandlersBack) {
    struct sigaction ignore {};
    // Ignoring differs from the default action, so a StopSignal that merely reset SIGTERM to its
    // default would be noticed.
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    ASSERT_EQ(::sigaction(SIGTERM, &ignore, &before), 0);
    { StopSignal stop; }
    // One call both reads the handler StopSignal left behind and reinstates the one found at the
    // start, so later tests don't ignore SIGTERM.
    struct sigaction after {};
    ::sigaction(SIGTERM, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

}  // namespace
