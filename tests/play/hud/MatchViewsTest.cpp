// The small views of a match or events level from their shipped templates: the match tutorial
// page (closed by either button, its seen flag stored when it is set up), the level-end confetti
// backdrop, and the exit view of an events run (yes, no and back).

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/CoroutineTools.h"
#include "game/startup/GameManager.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "engine/animation/ParticleSystem.h"
#include "play/level/LevelEndBackView.h"
#include "play/hud/LevelExitView.h"
#include "play/hud/MatchTutorialView.h"
#include "play/level/LevelFixture.h"
#include "play/level/LevelStatisticsData.h"
#include "screens/home/BackgroundView.h"
#include "services/ads/ADService.h"

namespace ph::level_test {
namespace {

// Shows single views over a level fixture and drives them by their buttons or the back key. The
// constructor registers the views and resets the shared services, and the destructor resets them
// again along with the global data, since these outlive a test. Show returns a view only after
// waiting for its entrance, so a press never lands in the middle of an opening view. The exit test
// builds its level and clock by hand instead of loading, and must therefore undo by hand whatever
// a stay leaves running.
class MatchViewsTest : public LevelFixture {
protected:
    MatchViewsTest() {
        MatchTutorialView::Register();
        LevelExitView::Register();
        LevelEndBackView::Register();
        BackgroundView::Register();
        GameManager::ResetForTests();
        ADService::Instance().ResetForTests();
    }
    ~MatchViewsTest() override {
        GameManager::ResetForTests();
        ADService::Instance().ResetForTests();
        GameGlobalData::Instance().ResetForTests();
    }
    template <typename T>
    T* Show(ViewArgs args = {}) {
        mgr->ShowView<T>(std::move(args));
        // IsViewShow is tested first so that GetView is not dereferenced before the view exists. A
        // timeout only records a failure and the function still returns, which is why callers
        // check the pointer for null.
        EXPECT_TRUE(RunUntil([this] { return mgr->IsViewShow<T>() && !mgr->GetView<T>()->IsPlayingAnimation(); }, 60));
        return mgr->GetView<T>();
    }
};

TEST_F(MatchViewsTest, TheTutorialPageClosesByEitherButtonAndStoresItsFlagWhenSetUp) {
    for (const char* button : {"start", "mask"}) {
        // The file goes first, then the copy in memory. With the file left in place, the second
        // pass would read back the flag stored by the first and fail the check below.
        std::filesystem::remove(GameDefine::GameGlobalLocalData());
        GameGlobalData::Instance().ResetForTests();
        ASSERT_FALSE(GameGlobalData::LocalData().HaveShowMatchDescriptionPageView());
        auto* page = Show<MatchTutorialView>();
        ASSERT_NE(page, nullptr) << button;
        EXPECT_EQ(page->ClassName(), "MatchTutorialView");
        EXPECT_EQ(page->ViewName(), "match_tutorial");
        EXPECT_EQ(page->ViewLayer(), EViewLayer::TipLayer);
        // Stored as soon as the page is set up: a fresh read of the flags file says so.
        GameGlobalData::Instance().ResetForTests();
        EXPECT_TRUE(GameGlobalData::LocalData().HaveShowMatchDescriptionPageView()) << button;
        EXPECT_FALSE(page->_txtRule->text.empty());

        engine::Button* pressed = std::string(button) == "start" ? page->_btnStart.get() : page->_btnMask.get();
        ASSERT_NE(pressed, nullptr) << button;
        pressed->Press();
        // The page must be gone before the next pass, which shows it again to try the other
        // button.
        EXPECT_TRUE(RunUntil([this] { return !mgr->IsViewShow<MatchTutorialView>(); }, 30)) << button;
    }
}

TEST_F(MatchViewsTest, TheEndBackdropRunsItsConfettiOnlyWhileShownAndIgnoresTheBackKey) {
    auto* backdrop = Show<LevelEndBackView>();
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(backdrop->PSConfetti);
    EXPECT_EQ(backdrop->ViewLayer(), EViewLayer::PopLayer);
    EXPECT_TRUE(backdrop->PSConfetti->activeInHierarchy());
    Frames(30);
    int emitting = 0;
    // Adds one for each system that is both playing and has live particles, so a system that was
    // started but has emitted nothing is not counted.
    for (auto* system : backdrop->PSConfetti->GetComponentsInChildren<engine::ParticleSystem>())
        emitting += system->isPlaying() && system->particleCount() > 0;
    EXPECT_EQ(emitting, 4);
    Back();
    EXPECT_TRUE(mgr->IsViewShow<LevelEndBackView>());
    mgr->CloseView<LevelEndBackView>();
    EXPECT_TRUE(RunUntil([this] { return !mgr->IsViewShow<LevelEndBackView>(); }, 30));
    // Reads the object's own switch, not its visibility through its parents: closing the view has
    // to turn the confetti itself off. The pointer is used after the close and again after the
    // second show, so the view instance is expected to be kept and reused.
    EXPECT_FALSE(backdrop->PSConfetti->activeSelf());
    // Shown again, it runs again.
    Show<LevelEndBackView>();
    EXPECT_TRUE(backdrop->PSConfetti->activeSelf());
}

// The events HUD's exit confirmation: what each answer does to the run.
TEST_F(MatchViewsTest, TheExitViewsYesNoAndBackTable) {
    // Four cases: both ways to stay, and leaving with and without an ad to show first.
    struct Case {
        const char* name;
        const char* answer;  // "yes", "no" or "back"
        bool interstitialReady;
        bool leaves;
    };
    const PictureFiles files = WritePicture(Downloads(), "reef");
    for (const Case& c : {Case{"stay by no", "no", false, false}, Case{"stay by back", "back", false, false},
                          Case{"leave without an interstitial", "yes", false, true},
                          Case{"leave after the interstitial", "yes", true, true}}) {
        // Recorded calls pile up across cases; without this the checks for exactly one call would
        // fail on the second leave.
        Analytics::ClearRecordedCalls();
        ADService::Instance().ResetForTests();
        if (c.interstitialReady) {
            ADService::Instance().StartService();
            ADService::Instance().SetInterstitialLoadedForTests(true);
        }
        levels->currentMapBase = MakeLevel(files, false, false, false, GameType::Events);
        levels->currentMapID = "reef";
        // Nothing is loaded here, so the level clock is registered by hand. Whether mapTime still
        // moves at the end tells a stay from a leave.
        CoroutineTools::Instance()->AddUpdateFunction({levels, &Map::LevelManager::UpdateLevelTime});
        // Turned on first, so that finding it off below proves the exit view did it.
        touch->isTouch = true;

        // The second and third arguments come back as sceneId and levelIndex. The first, 30,
        // enters the time reported on leaving.
        auto* exit = Show<LevelExitView>(ViewArgs{30.0f, std::string("reef_events"), 2});
        ASSERT_NE(exit, nullptr) << c.name;
        EXPECT_EQ(exit->ClassName(), "ExitView");
        EXPECT_FALSE(touch->isTouch) << c.name;
        EXPECT_EQ(exit->sceneId, "reef_events");
        EXPECT_EQ(exit->levelIndex, 2);

        // Set after the entrance, whose frames would have moved the clock. The reported time of
        // 70000 fits (100 - 30) * 1000.
        Map::LevelStatisticsData::mapTime = 100;
        // Converted to std::string because comparing two char pointers with == would compare
        // addresses, not text.
        if (std::string(c.answer) == "back") {
            Back();
        } else {
            (std::string(c.answer) == "yes" ? exit->yes : exit->no)->Press();
        }
        if (c.interstitialReady) {
            // The leave waits for the interstitial to close.
            Frames(2);
            EXPECT_TRUE(mgr->IsViewShow<LevelExitView>()) << c.name;
            EXPECT_EQ(ADService::Instance().InterstitialsShown(), 1);
            // The clock ran on during the two frames above, so it is set back to 100; the exact
            // time is checked only after the ad closes.
            Map::LevelStatisticsData::mapTime = 100;
            ADService::Instance().CloseInterstitialForTests();
        }
        ASSERT_TRUE(Settle()) << c.name;
        Frames(20);
        EXPECT_FALSE(mgr->IsViewShow<LevelExitView>()) << c.name;
        EXPECT_EQ(levels->currentMapBase == nullptr, c.leaves) << c.name;
        EXPECT_EQ(mgr->IsViewShow<BackgroundView>(), c.leaves) << c.name;
        EXPECT_EQ(touch->isTouch, !c.leaves) << c.name;
        // The clock goes on for a stay, stops for a leave.
        const float before = Map::LevelStatisticsData::mapTime;
        Frames(3);
        // For a stay the clock must have grown over three frames; for a leave it must stand still.
        EXPECT_EQ(Map::LevelStatisticsData::mapTime > before, !c.leaves) << c.name;
        if (c.leaves) {
            ASSERT_EQ(AnalyticsCalls("DailyEventsEnd").size(), 1u) << c.name;
            EXPECT_EQ(AnalyticsCalls("DailyEventsEnd")[0],
                      (std::vector<std::string>{"reef_events", "2", "exit", "70000"}));
            ASSERT_EQ(AnalyticsCalls("LevelEndEvents").size(), 1u);
            EXPECT_EQ(AnalyticsCalls("LevelEndEvents")[0][2], "false");
            // Leaving opened the background view; it is closed so the next case can check for it
            // afresh.
            mgr->CloseView<BackgroundView>();
            Frames(20);
        } else {
            EXPECT_TRUE(AnalyticsCalls("DailyEventsEnd").empty()) << c.name;
            // After a stay the clock is still registered and the level still current. A leave has
            // already cleared both, so only this branch removes them.
            CoroutineTools::Instance()->RemoveUpdateFunction({levels, &Map::LevelManager::UpdateLevelTime});
            levels->currentMapBase = nullptr;
        }
    }
}

}  // namespace
}  // namespace ph::level_test
