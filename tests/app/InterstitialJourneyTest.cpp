// The interstitial timer in the packaged ocean opened by a real start-up, at 60 frames a second:
// the notice after the cool-down, the timer paused while it shows, and counting from 0 after it;
// with the lives feature on, no timer at all.

#include <gtest/gtest.h>

#include "StartUpFixture.h"
#include "engine/core/Time.h"
#include "game/config/NoADPopupConfig.h"
#include "play/level/LevelManager.h"
#include "play/level/TestPopups.h"
#include "screens/home/BackgroundView.h"

namespace {

using namespace ph;
using ph::popup_test::TestPopups;
using ph::startup_test::StartUpFixture;

class InterstitialJourneyTest : public StartUpFixture {
protected:
    static bool NoticeShown() { return TestPopups::Shown("ADTipView") != nullptr; }

    // The test views, the notice among them.
    TestPopups popups;
};

TEST_F(InterstitialJourneyTest, AfterTheCoolDownTheNoticeShowsWithTheTimerPausedAndCountingStartsAgain) {
    Start();
    ASSERT_TRUE(RunUntil([] { return OceanLoaded(); }, 900));
    Map::LevelManager* levels = Map::LevelManager::Instance();
    ADService::Instance().SetInterstitialLoadedForTests(true);
    EXPECT_EQ(levels->maxTime, 90);
    EXPECT_TRUE(levels->isContinue);

    // Ticks come once more than a second of frames has gathered (61 frames).
    ASSERT_TRUE(RunUntil([levels] { return levels->adTime >= 89; }, 90 * 62));
    EXPECT_FALSE(NoticeShown());
    ASSERT_TRUE(RunUntil([] { return NoticeShown(); }, 62));
    EXPECT_GE(engine::Time::unscaledTime() - levels->LoadingTime(), 90.0);
    ASSERT_NE(levels->_currentPopupView, nullptr);
    EXPECT_EQ(levels->_currentPopupView->viewType, "ADTipView");
    EXPECT_EQ(levels->adTime, 0);

    // Paused while it shows.
    EXPECT_FALSE(levels->isContinue);
    Frames(200);
    EXPECT_EQ(levels->adTime, 0);
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 0);

    TestPopups::Close("ADTipView");
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 1);
    EXPECT_TRUE(levels->isContinue);
    EXPECT_EQ(levels->_currentPopupView, nullptr);
    Frames(62);
    EXPECT_EQ(levels->adTime, 1);
    EXPECT_EQ(levels->GetRemainTime(), 89);
}

TEST_F(InterstitialJourneyTest, WithTheLivesFeatureOnOceanRunsNoTimer) {
    WriteOldPlayer();
    SetRemoteValues(R"("max_lives": 3)");
    Start();
    ASSERT_TRUE(
        RunUntil([] { return HomeShown() && FirebaseUtil::GetRemoteIntValue("max_lives") == 3; }, 900));
    ADService::Instance().SetInterstitialLoadedForTests(true);
    ASSERT_TRUE(TapOceanCard());
    ASSERT_TRUE(RunUntil([] { return OceanLoaded(); }, 900));
    Map::LevelManager* levels = Map::LevelManager::Instance();
    Frames(200);
    EXPECT_EQ(levels->maxTime, 0) << "never started";
    EXPECT_EQ(levels->adTime, 0);
}

}  // namespace
