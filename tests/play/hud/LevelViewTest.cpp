// The find-it HUD over the packaged ocean: the bar's order and its first flights, the scroll
// targets, where found icons land, the slides, the progress, the on-screen range, the next-area
// hint and the buttons.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/EventMgr.h"
#include "game/content/LevelConfiguration.h"
#include "play/hud/LevelViewFixture.h"
#include "play/input/InteractionItem.h"

namespace ph::hud_test {
namespace {

class LevelViewTest : public LevelViewFixture {};

// Unfinished kinds first, then the finished ones with their tick, each in the level's order; with
// 5.3 cells in view the first 6 fly in through the approach point (no icon until they land) and
// the others show theirs at once.
TEST_F(LevelViewTest, TheBarListsUnfinishedKindsFirstAndTheFirstSixFlyIn) {
    ASSERT_TRUE(OpenOcean({{"shell", 13}, {"anchor", 4}, {"crab", 12}}));
    EXPECT_NEAR(hud->scrollViewCount, 5.3f, 0.01f);
    EXPECT_EQ(hud->leftCount, 2);
    EXPECT_TRUE(hud->collectItemDic.empty()) << "filled when the up-slide ends";
    Step(0.05f, 11);  // the slide's 0.5 s
    const std::vector<std::string> order{"starfish", "anchor", "key",   "bell",  "fish",  "seahorse",
                                         "bottle",   "coin",   "crown", "ring",  "shell", "crab"};
    ASSERT_EQ(BarOrder(), order);
    EXPECT_EQ(hud->AllItemTransformCount(), 12);
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ph::CollectItem* cell = hud->collectItemDic.at(order[i]).get();
        EXPECT_EQ(cell->transform()->GetSiblingIndex(), static_cast<int>(i));
        // In flight: the first six cells wait for their icon.
        EXPECT_EQ(cell->itemImage->sprite == nullptr, i < 6);
        const bool complete = order[i] == "shell" || order[i] == "crab";
        EXPECT_EQ(cell->complete->gameObject()->activeSelf(), complete);
    }
    EXPECT_EQ(hud->collectItemDic.at("anchor")->numbText->text, "4/11");
    Step(0.05f, 14);  // the 0.55 s approach flights
    for (const auto& [name, cell] : hud->collectItemDic) EXPECT_NE(cell->itemImage->sprite, nullptr) << name;
}

// The scroll that brings a cell to the middle: 0 at the start, 1 at the end, 0 when all fit.
TEST_F(LevelViewTest, TheScrollTargetIsClampedAndZeroWhenEveryCellFits) {
    struct Case {
        int index, count;
        float expected;
    };
    for (const Case& c : {Case{2, 20, 0}, Case{19, 20, 1}, Case{10, 20, 8.0f / 14.7f}, Case{3, 5, 0}, Case{5, 5, 0},
                          Case{0, 0, 0}}) {
        EXPECT_NEAR(LevelView::ScrollTarget(c.index, c.count, 2, 5.3f), c.expected, 1e-5f) << c.index << " of " << c.count;
    }
    ASSERT_TRUE(OpenOcean());
    FillBar();
    hud->MoveItemBanner("ring", false);  // the last of 12
    Step(0.05f, 6);
    EXPECT_NEAR(hud->_bottomBanner->horizontalNormalizedPosition(), 1, 1e-4f);
    hud->MoveItemBanner("no such kind", false);  // the first
    Step(0.05f, 6);
    EXPECT_NEAR(hud->_bottomBanner->horizontalNormalizedPosition(), 0, 1e-4f);
}

// A find: the icon pops up, the bar scrolls, the icon flies into the cell (the bar down: onto the
// toggle), the cell counts the find and "treasure_collect" plays. A second quick find completes
// the first one's scroll, so the first icon is already on its way.
TEST_F(LevelViewTest, FoundIconsLandInTheirCellOrOnTheToggleWhenTheBarIsDown) {
    ASSERT_TRUE(OpenOcean());
    FillBar();
    levels->FindItem(ItemOf("key"));
    Step(0.05f, 30);
    EXPECT_EQ(hud->collectItemDic.at("key")->numbText->text, "1/13");
    EXPECT_TRUE(Played("treasure_collect"));

    hud->DownBanner();
    Step(0.05f, 11);
    EXPECT_FALSE(hud->isShowItemBanner);
    EXPECT_TRUE(hud->_UpBtn->activeSelf());
    EXPECT_FALSE(hud->_DownBtn->activeSelf());
    const engine::Vector2 toggle = hud->_UpAndDownBtn->transform()->position().xy();
    EXPECT_EQ(hud->GetEndPos("bell"), toggle);
    levels->FindItem(ItemOf("bell"));
    Step(0.05f, 30);
    EXPECT_EQ(hud->collectItemDic.at("bell")->numbText->text, "1/11");

    // Two finds in one frame: the first icon's flight starts when the second find completes the
    // first scroll.
    hud->UpBanner();
    Step(0.05f, 11);
    auto& icons = engine::ObjectPool::Get(LevelView::kIconPool);
    const int before = icons.SpawnedCount();
    levels->FindItem(ItemOf("fish"));
    levels->FindItem(ItemOf("ring"));
    EXPECT_EQ(icons.SpawnedCount(), before + 2);
    Step(0.05f, 30);
    EXPECT_EQ(hud->collectItemDic.at("fish")->numbText->text, "1/12");
    EXPECT_EQ(hud->collectItemDic.at("ring")->numbText->text, "1/11");
    EXPECT_EQ(icons.SpawnedCount(), before) << "both icons went back to the pool";
}

// A down-toggle before the first up-slide ends kills that slide: the bar stays empty, and a find
// still counts and runs its action.
TEST_F(LevelViewTest, ADownToggleDuringTheShowLeavesTheBarEmptyButFindsStillCount) {
    ASSERT_TRUE(OpenOcean());
    Step(0.05f, 2);
    hud->_UpAndDownBtn->Press();
    Step(0.05f, 30);
    EXPECT_TRUE(hud->collectItemDic.empty());
    EXPECT_FALSE(hud->isShowItemBanner);
    bool ran = false;
    hud->RefreshItems("key", {540, 960}, [&ran] { ran = true; }, true);
    EXPECT_TRUE(ran) << "no cell: the action runs at once";
    levels->FindItem(ItemOf("key"));
    EXPECT_EQ(level->PassCount(), 1);
    // The next up-slide that ends fills it, once.
    hud->_UpAndDownBtn->Press();
    Step(0.05f, 30);
    EXPECT_TRUE(hud->isShowItemBanner);
    EXPECT_EQ(hud->collectItemDic.size(), 12u);
    EXPECT_EQ(hud->collectItemDic.at("key")->numbText->text, "1/13");
    EXPECT_FALSE(hud->upBannerSuccessAction);
}

// "found/target" on the HUD and the compact widget: against the next stage before a pass, the
// level's total after.
TEST_F(LevelViewTest, TheProgressReadsAgainstTheNextStageOrTheTotalOnAPassedPicture) {
    ASSERT_TRUE(OpenOcean({{"shell", 12}}));
    EXPECT_EQ(hud->_completeMap->text, "12/20");
    EXPECT_NEAR(hud->_progressBarImage->fillAmount, 0.6f, 1e-5f);
    EXPECT_EQ(hud->_levelProgressItem->_txtProgress->text, "12/20");
    levels->mapAnalyticsData.hasPassed = true;
    hud->SetCompletemapText();
    EXPECT_EQ(hud->_completeMap->text, "12/140");
    levels->mapAnalyticsData.hasPassed = false;
}

// A cell's button is on exactly while the cell lies in the range from 0.6 left of the screen to
// its right edge; scrolling to the end turns the first cells' buttons off.
TEST_F(LevelViewTest, OnlyCellsOnScreenKeepTheirButtons) {
    ASSERT_TRUE(OpenOcean());
    FillBar();
    EXPECT_NEAR(hud->screenWorldRightPosX - hud->screenWorldLeftPosX, 1080.6f, 1e-2f);
    auto check = [this] {
        int on = 0;
        for (const auto& [name, cell] : hud->collectItemDic) {
            const float x = cell->transform()->position().x;
            const bool inside = x >= hud->screenWorldLeftPosX && x <= hud->screenWorldRightPosX;
            EXPECT_EQ(cell->CircleObj()->activeSelf(), inside) << name;
            on += inside ? 1 : 0;
        }
        return on;
    };
    const int atStart = check();
    EXPECT_GE(atStart, 6);
    EXPECT_LT(atStart, 12);
    EXPECT_TRUE(hud->collectItemDic.at("shell")->CircleObj()->activeSelf());
    hud->MoveItemBanner("ring", false);
    Step(0.05f, 8);
    check();
    EXPECT_FALSE(hud->collectItemDic.at("shell")->CircleObj()->activeSelf());
    EXPECT_TRUE(hud->collectItemDic.at("ring")->CircleObj()->activeSelf());
}

// The next-area hint shows while fewer than the third stage are found on a picture never passed.
TEST_F(LevelViewTest, TheNextAreaHintShowsUntilTheThirdStageOrAPass) {
    ASSERT_TRUE(OpenOcean());
    EXPECT_TRUE(hud->NextArea()->activeSelf());
    level->CurrentRecord()->findItemAndCount["shell"] = LevelConfiguration::unlockStage_3;
    hud->IsShowNewArea();
    EXPECT_FALSE(hud->NextArea()->activeSelf());
    level->CurrentRecord()->findItemAndCount["shell"] = 0;
    PlayerDataMgr::Instance().CompleteLevel(ELevelType::Find_It, 0, false);
    hud->IsShowNewArea();
    EXPECT_FALSE(hud->NextArea()->activeSelf());
}

// Return: the level ends unpassed, unloads, the HUD closes and home opens. Store: the timer
// stops until the store closes. Settings: the pause panel.
TEST_F(LevelViewTest, TheReturnStoreAndSettingsButtons) {
    ASSERT_TRUE(OpenOcean());
    hud->_storeBtn->Press();
    Step(0.05f, 4);
    EXPECT_FALSE(levels->isContinue);
    ASSERT_TRUE(mgr->IsViewShow<LevelStoreView>());
    mgr->CloseView<LevelStoreView>();
    Step(0.05f, 4);
    EXPECT_TRUE(levels->isContinue);

    hud->_settingBtn->Press();
    Step(0.05f, 10);
    ASSERT_TRUE(mgr->IsViewShow<SettingView>());
    EXPECT_EQ(mgr->GetView<SettingView>()->settingSource, ESettingSource::game_pause);
    mgr->CloseView<SettingView>();
    Step(0.05f, 10);

    hud->_returnBtn->Press();
    ASSERT_EQ(AnalyticsCalls("LevelEnd").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("LevelEnd")[0][0], "ocean");
    EXPECT_EQ(AnalyticsCalls("LevelEnd")[0][3], "exit");
    EXPECT_EQ(levels->currentMapID, "");
    ASSERT_TRUE(Settle(300));
    Step(0.05f, 4);
    EXPECT_FALSE(mgr->IsViewShow<LevelView>());
    EXPECT_TRUE(mgr->IsViewShow<BackgroundView>());
}

// The magnifier: none left opens the item store for it with the timer stopped; three left spend
// one with "hint" and the circle on the hint target; no target spends nothing.
TEST_F(LevelViewTest, TheMagnifierButton) {
    PlayerDataMgr::Instance().SetMagnifierCount(0);
    ASSERT_TRUE(OpenOcean());
    hud->magnifiersProp->propBtn->Press();
    Step(0.05f, 6);
    EXPECT_FALSE(levels->isContinue);
    ASSERT_TRUE(mgr->IsViewShow<ItemStoreView>());
    EXPECT_EQ(mgr->GetView<ItemStoreView>()->propsType, 90001);
    EXPECT_TRUE(mgr->GetView<ItemStoreView>()->freeADCallback);
    ASSERT_EQ(AnalyticsCalls("LevelHintClk").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("LevelHintClk")[0][1], "popup");
    mgr->CloseView<ItemStoreView>();
    Step(0.05f, 6);
    levels->isContinue = true;

    PlayerDataMgr::Instance().SetMagnifierCount(3);
    hud->magnifiersProp->RefreshPropPanel();
    EXPECT_EQ(hud->magnifiersProp->count->text, "3");
    const std::optional<Map::AreaItem> target = level->GetAreaItem();
    ASSERT_TRUE(target);
    hud->magnifiersProp->propBtn->Press();
    EXPECT_EQ(PlayerDataMgr::Instance().MagnifierCount(), 2);
    EXPECT_EQ(hud->magnifiersProp->count->text, "2");
    EXPECT_TRUE(Played("hint"));
    EXPECT_TRUE(circle->IsShowing);
    EXPECT_EQ(circle->followTransform.get(), target->Transform.get());
    EXPECT_EQ(AnalyticsCalls("LevelHintClk")[1][1], "use");
    circle->ResetPos();

    // No item left in an open area: nothing is spent.
    for (const auto& [area, items] : level->FindAreaItems())
        for (const Map::AreaItem& item : items)
            if (item.Transform) engine::Destroy(item.Transform->gameObject());
    Frames(1);
    ASSERT_FALSE(level->HasHintTarget());
    hud->magnifiersProp->propBtn->Press();
    EXPECT_EQ(PlayerDataMgr::Instance().MagnifierCount(), 2);
    EXPECT_FALSE(circle->IsShowing);
    EXPECT_EQ(AnalyticsCalls("LevelHintSuccess").size(), 1u);
}

// A new player's first picture: the HUD takes no taps while the guide is open.
TEST_F(LevelViewTest, TheGuideHoldsTheHudsTapsUntilItCloses) {
    GameGlobalData::LocalData().SetHavePassedNoviceGuidance(false);
    ASSERT_TRUE(OpenOcean());
    ASSERT_TRUE(RunUntil([this] { return mgr->IsViewShow<NewUserGuideView>(); }, 30));
    Frames(2);
    EXPECT_FALSE(hud->ViewCanvasGroup()->blocksRaycasts);
    // Through the guide's three steps: the hole's tap, the item bar's button, the first zoom.
    NewUserGuideView* guide = mgr->GetView<NewUserGuideView>();
    ASSERT_TRUE(RunUntil([guide] { return guide->tipItemFindGuide->_noviceGuidanceHighLight->interactable(); }, 60));
    guide->tipItemFindGuide->_noviceGuidanceHighLight->Press();
    guide->btnCollectUIGuide->Press();
    EXPECT_FALSE(hud->ViewCanvasGroup()->blocksRaycasts) << "held through every step";
    EventMgr::Instance().Raise(EventTouchScale{});
    ASSERT_TRUE(RunUntil([this] { return !mgr->IsViewShow<NewUserGuideView>(); }, 30));
    EXPECT_TRUE(hud->ViewCanvasGroup()->blocksRaycasts);
    EXPECT_TRUE(GameGlobalData::LocalData().HavePassedNoviceGuidance());
}

}  // namespace
}  // namespace ph::hud_test
