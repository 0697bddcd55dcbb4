// The new-area popup with its shipped template, queued by a find-it level at its first unlock
// stage (area 3 of the small reef picture opens at 20 finds): close and the back key open the area
// and continue the queue at once, leaving the camera; next opens the area and continues only when
// the camera has arrived; only the first press of a show counts; the first picture of the
// catalogue reports its milestones.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/views/DialogView.h"
#include "game/content/TypesLevelConfigBase.h"
#include "play/hud/NewAreaUnlockView.h"
#include "play/level/LevelPopSort.h"
#include "play/modes/FindItFixture.h"
#include "play/modes/UnlockAreaManager.h"
#include "services/analytics/Analytics.h"

namespace ph::level_test {
namespace {

using Map::LevelPopSort;
using Map::LevelPopupView;

class NewAreaUnlockViewTest : public FindItFixture {
protected:
    NewAreaUnlockViewTest() {
        NewAreaUnlockView::Register();
        Map::UnlockAreaManager::Register();
        // The covers' manager: the unlock action widens the pan region through it.
        engine::GameObject::Create("Covers")->AddComponent<Map::UnlockAreaManager>();
    }

    // The reef level as the current level, its data read and a record of `finds` finds, not
    // loaded: tiles of 2 x 1 units, so area 3 is (0, 2)-(4, 4) with its centre at (2, 3).
    std::shared_ptr<Map::MapLevelFindIt> CurrentReef(int finds) {
        PictureFiles files = Reef();
        auto level = FindIt(files);
        level->ParseLevelData(Data().dump());
        level->SpriteW = 2;
        level->SpriteH = 1;
        level->InitAreaRects();
        level->GetLevelData("reef", GameType::FindIt, false);
        level->CurrentRecord()->findItemAndCount["Shell"] = finds;
        levels->currentMapBase = level;
        return level;
    }
    // Reaches the first stage: the popup is queued, shown, and done with its entrance.
    NewAreaUnlockView* ShowFirstStage(Map::MapLevelFindIt& level) {
        level.CheckUnlockStage(20);
        EXPECT_TRUE(RunUntil([this] { return mgr->IsViewShow<NewAreaUnlockView>(); }));
        NewAreaUnlockView* view = mgr->GetView<NewAreaUnlockView>();
        EXPECT_TRUE(RunUntil([view] { return view != nullptr && !view->IsPlayingAnimation(); }));
        return view;
    }
    // Queues the popup that should follow: a dialog, and one more behind it that must wait for
    // the dialog (a second continuation would show it at once).
    void QueueFollowers() {
        levels->AddPopupView(LevelPopSort::ChestReward,
                             LevelPopupView("DialogView", [](auto next) { next(); },
                                            {std::string("ok"), std::string("ok")}));
        levels->AddPopupView(LevelPopSort::LevelSuccess, LevelPopupView("Later", nullptr));
    }
    bool FollowerShown() const { return mgr->IsViewShow<DialogView>(); }
    bool LaterStillWaits() const { return levels->popupActionList.count(LevelPopSort::LevelSuccess) == 1; }
    // Whether the pan region reaches the top of area 3 (it opened).
    bool Area3Open() const { return touch->WorldPointTopRight().y == 4; }
    static int Count(const std::string& name) {
        int n = 0;
        for (const auto& call : Analytics::RecordedCalls()) n += call.name == name ? 1 : 0;
        return n;
    }
};

TEST_F(NewAreaUnlockViewTest, CloseAndBackOpenTheAreaLeaveTheCameraAndContinueAtOnce) {
    struct Case {
        const char* how;
        std::function<void(NewAreaUnlockView&)> press;
    };
    for (const Case& c : {Case{"close button", [](NewAreaUnlockView& v) { v.closeButton->Press(); }},
                          Case{"back key", [this](NewAreaUnlockView&) { Back(); }}}) {
        SCOPED_TRACE(c.how);
        Analytics::ClearRecordedCalls();
        auto level = CurrentReef(20);
        const engine::Vector3 start = camera->transform()->position();
        NewAreaUnlockView* view = ShowFirstStage(*level);
        ASSERT_NE(view, nullptr);
        QueueFollowers();
        EXPECT_FALSE(FollowerShown()) << "waits behind the popup";
        EXPECT_FALSE(Area3Open());

        c.press(*view);
        EXPECT_TRUE(Area3Open());
        Frames(90);
        EXPECT_FALSE(mgr->IsViewShow<NewAreaUnlockView>());
        EXPECT_TRUE(FollowerShown());
        EXPECT_TRUE(LaterStillWaits());
        EXPECT_EQ(camera->transform()->position(), start);
        EXPECT_EQ(Count("NewZoneUnlockClose"), 1);
        EXPECT_EQ(Count("NewZoneUnlockClk"), 0);

        levels->popupActionList.clear();
        mgr->CloseView<DialogView>();
        levels->ClearCurrentPopupAction();
        touch->SetArea(0, 0, 4, 2);  // area 1 alone again
        Frames(30);
    }
}

// Next opens the area at once, glides the camera to its centre in a second and only then lets the
// queue go on. Presses after the first (another next, close, the back key) change nothing: one
// unlock, one continuation, one event.
TEST_F(NewAreaUnlockViewTest, NextGlidesThereFirstAndOnlyTheFirstPressCounts) {
    auto level = CurrentReef(20);
    NewAreaUnlockView* view = ShowFirstStage(*level);
    ASSERT_NE(view, nullptr);
    QueueFollowers();
    Analytics::ClearRecordedCalls();

    view->nextAreaButton->Press();
    view->nextAreaButton->Press();
    view->closeButton->Press();
    view->Back();
    EXPECT_TRUE(Area3Open());
    Frames(40);
    EXPECT_FALSE(FollowerShown()) << "the camera is still on its way";
    EXPECT_NE(camera->transform()->position(), engine::Vector3(2, 3, -10));
    Frames(40);
    EXPECT_EQ(camera->transform()->position(), engine::Vector3(2, 3, -10));
    EXPECT_TRUE(FollowerShown());
    EXPECT_TRUE(LaterStillWaits());
    EXPECT_EQ(Count("NewZoneUnlockClk"), 1);
    EXPECT_EQ(Count("NewZoneUnlockClose"), 0);
    const std::vector<Analytics::Call>& calls = Analytics::RecordedCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().args, (std::vector<std::string>{"reef", "3"}));
}

// The milestones belong to the catalogue's first find-it picture ("ocean") while it is the current
// level: area 2, 3 and 4 each report theirs besides the show; area 1, another picture, or no
// find-it level report only the show.
TEST_F(NewAreaUnlockViewTest, TheFirstPictureReportsAMilestonePerOpenedArea) {
    // The shipped find-it catalogue, where the game keeps its catalogues.
    test_support::WriteTextFile(
        TypesLevelConfigBase::GetPath(ELevelType::Find_It),
        test_support::ReadTextFile(std::filesystem::path(PH_SOURCE_DIR) / "content/levelconfigs/Find_It.json"));
    struct Case {
        const char* mapID;
        bool findItCurrent;
        int area;
        std::vector<std::string> calls;
    };
    for (const Case& c : {
             Case{"ocean", true, 2, {"NewZoneUnlockImp", "FirstLevel_1st_Clk"}},
             Case{"ocean", true, 3, {"NewZoneUnlockImp", "FirstLevel_2nd_Clk"}},
             Case{"ocean", true, 4, {"NewZoneUnlockImp", "FirstLevel_3rd_Clk"}},
             Case{"ocean", true, 1, {"NewZoneUnlockImp"}},
             Case{"garden", true, 2, {"NewZoneUnlockImp"}},
             Case{"ocean", false, 2, {"NewZoneUnlockImp"}},
         }) {
        SCOPED_TRACE(std::string(c.mapID) + " area " + std::to_string(c.area));
        levels->currentMapBase.reset();
        if (c.findItCurrent)
            levels->currentMapBase = std::make_shared<Map::MapLevelFindIt>(c.mapID, "m", "a", "s", "p", true, true,
                                                                            true, true);
        Analytics::ClearRecordedCalls();
        mgr->ShowView<NewAreaUnlockView>(ViewArgs{c.area, std::string(c.mapID), std::function<void()>(),
                                                  std::function<void(std::function<void()>)>()});
        ASSERT_TRUE(RunUntil([this] { return mgr->IsViewShow<NewAreaUnlockView>(); }));
        std::vector<std::string> names;
        for (const auto& call : Analytics::RecordedCalls()) {
            if (call.name == "SetCurrentScreen") continue;  // the view manager's, not the popup's
            names.push_back(call.name);
            if (call.name.starts_with("FirstLevel")) EXPECT_EQ(call.args, (std::vector<std::string>{"main", "ocean"}));
        }
        EXPECT_EQ(names, c.calls);
        NewAreaUnlockView* view = mgr->GetView<NewAreaUnlockView>();
        ASSERT_TRUE(RunUntil([view] { return !view->IsPlayingAnimation(); }));
        mgr->CloseView<NewAreaUnlockView>();
        ASSERT_TRUE(RunUntil([this] { return !mgr->IsViewShow<NewAreaUnlockView>(); }));
    }
    levels->currentMapBase.reset();
}

}  // namespace
}  // namespace ph::level_test
