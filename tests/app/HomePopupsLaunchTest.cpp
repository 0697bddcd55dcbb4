// The home popup queue in a real start-up: a returning player's launch to the home screen asks the
// queue with the shell on top (its readiness tests log no error: every test fails on an
// unannounced one), and a popup that is ready then appears over the shell.
//
// The player has passed "ocean" (find-it level 1 of the shipped catalogue ocean, garden, castle).
// For the new-picture case the record names garden as new (tabLevel 2), garden's files are in the
// data folder, and the new-picture tables hold garden as its find-it card puts it there.

#include <gtest/gtest.h>

#include <string>

#include "app/NewPictureFixture.h"
#include "game/config/MainMapPopupWindowsData.h"
#include "screens/home/NewEventsPopupWindows.h"
#include "screens/home/NewMapPopupWindows.h"

namespace {

using namespace ph;
using ph::startup_test::NewPictureFixture;

class HomePopupsLaunchTest : public NewPictureFixture {
protected:
    HomePopupsLaunchTest() { WritePlayerPastOcean(); }
    static bool NewMapShown() { return Views() != nullptr && Views()->IsViewShow<NewMapPopupWindows>(); }
};

TEST_F(HomePopupsLaunchTest, ALaunchToHomeAsksTheQueueWithTheShellOnTopAndLogsNoError) {
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    Frames(60);
    EXPECT_EQ(ViewMgr::GetTopView(), Views()->GetView<BackgroundView>()) << "no popup: nothing to announce";
    EXPECT_FALSE(NewMapShown());
    EXPECT_FALSE(Views()->IsViewShow<NewEventsPopupWindows>());
#ifdef ENABLE_LOG
    int tries = 0;
    for (const auto& line : console.Lines()) tries += line.text.find("尝试显示 NewEventsPopupWindows 弹窗") != std::string::npos;
    EXPECT_GE(tries, 1) << "the queue was asked";
#endif
}

TEST_F(HomePopupsLaunchTest, ANewPictureReadyAtLaunchIsAnnouncedOverTheShell) {
    WriteNewPictureRecord(R"({"scheduleIndex": -1, "tabLevel": 2})");
    PutGardenOnTheDevice({40, 160, 60, 255});
    Start();
    ASSERT_TRUE(RunUntil([] { return NewMapShown(); }, 900));
    Frames(60);
    auto* popup = Views()->GetView<NewMapPopupWindows>();
    EXPECT_EQ(ViewMgr::GetTopView(), popup);
    EXPECT_TRUE(HomeShown());
    EXPECT_EQ(popup->titleText->text, "<b>Garden</b>");
    EXPECT_EQ(NativeDataManager::GetNativeData<MainMapPopupWindowsData>()->scheduleIndex, 1);
}

}  // namespace
