#include <gtest/gtest.h>

#include <vector>

#include "framework/core/EventMgr.h"
#include "framework/core/GameForegroundCheck.h"
#include "framework/core/events/GameForegroundEvent.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class GameForegroundCheckTest : public test_support::EngineTest {
protected:
    GameForegroundCheckTest() {
        EventMgr::Instance().AddListener<GameForegroundEvent>(Handler());
        GameForegroundCheck::Instance()->Touch();
        Frames(1);  // Start
    }
    ~GameForegroundCheckTest() override { EventMgr::Instance().RemoveListener<GameForegroundEvent>(Handler()); }

    void OnForeground(const GameForegroundEvent&) { ++raised; }
    EventMgr::EventDelegate<GameForegroundEvent> Handler() { return {this, &GameForegroundCheckTest::OnForeground}; }

    int raised = 0;
};

TEST_F(GameForegroundCheckTest, RaisesOnlyWhenFocusedAndNotPaused) {
    struct Step {
        enum { Focus, Pause } kind;
        bool value;
        int raisedAfter;
    };
    const std::vector<Step> steps{
        {Step::Focus, true, 1},   // the first focus gain after start
        {Step::Focus, false, 1},  // focus lost
        {Step::Pause, false, 1},  // a resume without focus raises nothing
        {Step::Focus, true, 2},   // the later focus gain does
        {Step::Pause, true, 2},   // paused
        {Step::Focus, true, 2},   // focus while paused: nothing
        {Step::Pause, false, 3},  // resumed with focus
    };
    for (const auto& s : steps) {
        if (s.kind == Step::Focus) {
            player.SetFocus(s.value);
        } else {
            player.SetPause(s.value);
        }
        EXPECT_EQ(raised, s.raisedAfter);
    }
}

}  // namespace
}  // namespace ph
