#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/core/EngineExtensions.h"
#include "framework/core/YieldCommon.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

// Update functions with identity: the same method on the same object.
struct Recorder {
    std::string name;
    std::string* log;
    CoroutineTools* tools = nullptr;
    Recorder* removeOnCall = nullptr;  // removes this one when called
    Recorder* addOnCall = nullptr;     // adds this one when called

    void Tick() {
        *log += name;
        if (removeOnCall) tools->RemoveUpdateFunction(removeOnCall->Fn());
        // Bounded, so a walk that calls a re-added function again still ends.
        if (addOnCall && log->size() < 64) tools->AddUpdateFunction(addOnCall->Fn());
    }
    CoroutineTools::Action Fn() { return {this, &Recorder::Tick}; }
};

class CoroutineToolsTest : public test_support::EngineTest {
protected:
    CoroutineTools* tools = CoroutineTools::Instance();
    std::string log;
    Recorder a{"A", &log, tools}, b{"B", &log, tools}, c{"C", &log, tools}, d{"D", &log, tools};
};

TEST_F(CoroutineToolsTest, UpdateFunctionsAreUniqueAndCalledInOrder) {
    tools->AddUpdateFunction(a.Fn());
    tools->AddUpdateFunction(b.Fn());
    tools->AddUpdateFunction(a.Fn());  // an equal function made again
    tools->AddUpdateFunction(c.Fn());
    tools->RemoveUpdateFunction(d.Fn());  // absent: nothing changes
    EXPECT_EQ(tools->UpdateFunctionCount(), 3);
    Frames(2);
    EXPECT_EQ(log, "ABCABC");
}

TEST_F(CoroutineToolsTest, AFunctionRemovingItselfDoesNotSkipTheNextOne) {
    a.removeOnCall = &a;
    tools->AddUpdateFunction(a.Fn());
    tools->AddUpdateFunction(b.Fn());
    tools->AddUpdateFunction(c.Fn());
    Frames(1);
    EXPECT_EQ(log, "ABC");
    Frames(1);
    EXPECT_EQ(log, "ABCBC");
    EXPECT_EQ(tools->UpdateFunctionCount(), 2);
}

TEST_F(CoroutineToolsTest, RemovalsAndAdditionsDuringTheWalk) {
    // A removes C (not yet called: skipped), and adds D (called in the same frame).
    a.removeOnCall = &c;
    a.addOnCall = &d;
    tools->AddUpdateFunction(a.Fn());
    tools->AddUpdateFunction(b.Fn());
    tools->AddUpdateFunction(c.Fn());
    Frames(1);
    EXPECT_EQ(log, "ABD");
    a.removeOnCall = nullptr;
    a.addOnCall = nullptr;
    Frames(1);
    EXPECT_EQ(log, "ABDABD");
}

TEST_F(CoroutineToolsTest, AFunctionRemovedAndAddedAgainDuringTheWalkRunsOncePerFrame) {
    struct Case {
        const char* what;
        Recorder* remover;  // removes A and adds it again when called
        const char* twoFrames;
    };
    const std::vector<Case> cases = {
        // A goes to the end of the list; it has run in the first frame already.
        {"A itself", &a, "ABCBCA"},
        // B takes A out after A ran, then puts it back; in the second frame B does so before A's turn.
        {"B after A ran", &b, "ABCBCA"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        log.clear();
        Recorder& remover = *test.remover;
        remover.removeOnCall = &a;
        remover.addOnCall = &a;
        tools->AddUpdateFunction(a.Fn());
        tools->AddUpdateFunction(b.Fn());
        tools->AddUpdateFunction(c.Fn());
        Frames(1);
        EXPECT_EQ(log, std::string(test.twoFrames).substr(0, 3));
        Frames(1);
        EXPECT_EQ(log, test.twoFrames);
        EXPECT_EQ(tools->UpdateFunctionCount(), 3);
        remover.removeOnCall = remover.addOnCall = nullptr;
        for (Recorder* r : {&a, &b, &c}) tools->RemoveUpdateFunction(r->Fn());
    }
}

TEST_F(CoroutineToolsTest, QueuedActionsRunOnePerFrameInOrderAndSurviveFailures) {
    std::vector<int> seen;
    console.ExpectError("> StartActionWithMainThread action failed: bad");
    std::thread worker([&] {
        for (int i = 0; i < 10; ++i) {
            if (i == 3) tools->StartActionWithMainThread([] { throw std::runtime_error("bad"); });
            tools->StartActionWithMainThread([&seen, i] { seen.push_back(i); });
        }
    });
    worker.join();
    Frames(5);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));  // the failing action took a frame
    Frames(6);
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen.back(), 9);
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_EQ(console.Errors()[0].rfind("> ", 0), 0u);  // through the game log

    // An action may queue another without deadlock.
    bool inner = false;
    tools->StartActionWithMainThread([&] { tools->StartActionWithMainThread([&] { inner = true; }); });
    Frames(3);
    EXPECT_TRUE(inner);
}

TEST_F(CoroutineToolsTest, PollingFunctionsRunUntilTheyFinish) {
    int calls = 0;
    int key = 0;
    tools->AddAction(CoroutineTools::MyAction::Make(&key, [&calls] { return ++calls == 3; }));
    Frames(6);
    EXPECT_EQ(calls, 3);
}

TEST_F(CoroutineToolsTest, AThrowingPollerEndsAloneWhateverItThrows) {
    int before = 0, after = 0, throwsInt = 0, throwsError = 0;
    int k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    console.ExpectError("> Polling action failed: an exception of type int");
    console.ExpectError("> Polling action failed: bad poll");
    tools->AddAction(CoroutineTools::MyAction::Make(&k1, [&before] { return ++before == 5; }));
    tools->AddAction(CoroutineTools::MyAction::Make(&k2, [&throwsInt]() -> bool {
        ++throwsInt;
        throw 42;
    }));
    tools->AddAction(CoroutineTools::MyAction::Make(&k3, [&throwsError]() -> bool {
        if (++throwsError == 2) throw std::runtime_error("bad poll");
        return false;
    }));
    tools->AddAction(CoroutineTools::MyAction::Make(&k4, [&after] { return ++after == 5; }));
    Frames(8);
    EXPECT_EQ(before, 5);
    EXPECT_EQ(after, 5);  // the pollers behind the throwing ones were called every frame
    EXPECT_EQ(throwsInt, 1);
    EXPECT_EQ(throwsError, 2);
    const auto errors = console.Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "> Polling action failed: an exception of type int");
    EXPECT_NE(errors[1].find("bad poll"), std::string::npos) << errors[1];

    // The pump itself lives on.
    int later = 0;
    tools->AddAction(CoroutineTools::MyAction::Make(&k1, [&later] { return ++later == 2; }));
    Frames(3);
    EXPECT_EQ(later, 2);
}

class DelayedCallTest : public test_support::EngineTest {
protected:
    CoroutineUtil* util = CoroutineUtil::Instance();
};

TEST_F(DelayedCallTest, FramesAndSecondsOfDelay) {
    int zero = 0, two = 0, seconds = 0, shared = 0;
    util->StartDelayed(0, [&] { ++zero; });
    EXPECT_EQ(zero, 1);  // before StartDelayed returned
    util->StartDelayed(2, [&] { ++two; });
    util->StartDelayed(YieldCommon::wait0_5S, [&] { ++shared; });
    engine::Time::SetTimeScale(0);
    util->StartDelayed(1.5f, [&] { ++seconds; });
    Frames(1);
    EXPECT_EQ(two, 0);
    Frames(1);
    EXPECT_EQ(two, 1);
    Frames(600);
    EXPECT_EQ(seconds, 0);  // time stands still
    EXPECT_EQ(shared, 0);
    engine::Time::SetTimeScale(1);
    Frames(91);
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(shared, 1);
    util->StartDelayed(1, std::function<void()>());  // no callback: nothing happens
    Frames(2);
}

TEST_F(DelayedCallTest, NoCallbackOnceTheHostIsGone) {
    class Host : public engine::Component {};
    auto* h = engine::GameObject::Create("H")->AddComponent<Host>();
    int called = 0;
    EngineExtensions::StartDelayed(h, 3, [&] { ++called; });
    engine::Destroy(h->gameObject());
    Frames(5);
    EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace ph
