// The match HUD over the packaged "ocean" match level: one cell per pair (open pairs first at
// 0/2, matched ones after with their tick), the pairs' progress and the match title, the return
// button's lock (until the rules page opens on the first match level, else for a second), and the
// pulse of a selected pair's cell until the pair is matched into it.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "game/state/GameDefine.h"
#include "play/hud/Level_MatchView.h"
#include "play/hud/LevelViewFixture.h"
#include "play/hud/MatchTutorialView.h"
#include "play/modes/MapLevelMatch.h"

namespace ph::hud_test {
namespace {

// Opens a real match level and its HUD, then compares what the HUD shows with the level's pairs.
// OpenMatch fixes the order: rules flag and stored record first, then the level load, then the
// view, because the view is filled from what the earlier steps left. The tests move time in fixed
// steps of 0.05 s, so locks, scrolls and pulses are checked at chosen moments. match, matchHud and
// the fixture's hud all describe the most recent OpenMatch call.
class Level_MatchViewTest : public LevelViewFixture {
protected:
    static void SetUpTestSuite() {
        // This static hides the base fixture's function of the same name, so the base setup runs
        // only because it is called here.
        LevelViewFixture::SetUpTestSuite();
        Level_MatchView::Register();
    }

    // Opens the packaged ocean match level (with `record` stored first when given), then the HUD.
    bool OpenMatch(bool seenRules = true, const MatchTreasuresData* record = nullptr) {
        GameGlobalData::LocalData().SetHaveShowMatchDescriptionPageView(seenRules);
        if (record != nullptr) {
            // The record has to be stored before the level loads, or the load would start from
            // fresh progress. A null record leaves the stored data as it is.
            auto stored = NativeDataManager::GetNativeData<MatchTreasuresData>("ocean_Match");
            stored->curRandomTreasuresAndPos = record->curRandomTreasuresAndPos;
            stored->treasuresStateList = record->treasuresStateList;
            stored->treasuresHaveFoundList = record->treasuresHaveFoundList;
            stored->Save(true);
        }
        auto path = [](std::string_view kind) { return PackagePictureConfig::GetPackageAssetPath("ocean", std::string(kind)); };
        match = std::make_shared<Map::MapLevelMatch>("ocean", path(MapAsset::_mapAsset), path(MapAsset::_sceneAsset),
                                                     path(MapAsset::_adapterAssetMatch),
                                                     path(MapAsset::_treasurePosAssetMatch), true, true, true, true);
        // Settling is not enough by itself: a load that ends without its callback leaves this
        // false, and the helper then reports failure.
        bool loaded = false;
        levels->LoadLevel(match, [&loaded] { loaded = true; }, {});
        if (!Settle(600) || !loaded) return false;
        NetworkTools::ResetForTests();
        // A current popup without an action is set before the HUD appears, so popups queued
        // meanwhile have something to wait behind.
        levels->_currentPopupView = std::make_shared<const Map::LevelPopupView>("Busy", nullptr);
        mgr->ShowView<Level_MatchView>();
        if (!RunUntil([this] { return mgr->IsViewShow<Level_MatchView>(); }, 30)) return false;
        // One view under two pointers: matchHud gives access to the match members, hud is the one
        // inherited from the fixture.
        matchHud = mgr->GetView<Level_MatchView>();
        hud = matchHud;
        return matchHud != nullptr;
    }

    std::shared_ptr<Map::MapLevelMatch> match;
    // Not owned. OpenMatch sets it again on each successful call, which the test that closes the
    // HUD between its cases relies on.
    Level_MatchView* matchHud = nullptr;
};

TEST_F(Level_MatchViewTest, TwelvePairsWithFiveMatchedShowSevenOpenCellsThenFiveTicksAndFiveOfTwelve) {
    const std::vector<std::string> kinds{"shell", "starfish", "anchor", "key",  "bell", "fish",
                                         "seahorse", "bottle", "crab", "coin", "crown", "ring"};
    MatchTreasuresData record;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Picks indices 1, 3, 5, 7 and 9 (starfish, key, fish, bottle, coin). Index 11 is odd too
        // but stopped by the limit, so ring stays open and the split is 7 open to 5 matched.
        const bool found = i % 2 == 1 && i < 10;
        record.treasuresStateList.push_back({kinds[i], found});
        if (found) record.treasuresHaveFoundList.push_back(kinds[i]);
    }
    ASSERT_TRUE(OpenMatch(true, &record));
    FillBar();
    EXPECT_EQ(matchHud->AllItemTransformCount(), 12);
    // Both groups keep the order of the record: open indices 0, 2, 4, 6, 8, 10, 11, then the five
    // found ones.
    EXPECT_EQ(BarOrder(), (std::vector<std::string>{"shell", "anchor", "bell", "seahorse", "crab", "crown", "ring",
                                                    "starfish", "key", "fish", "bottle", "coin"}));
    int index = 0;
    for (const auto& [name, cell] : matchHud->collectItemDic) {
        ASSERT_TRUE(cell) << name;
        // Cells 0 to 6 are the open pairs. This counts on collectItemDic being walked in bar
        // order, not sorted by name.
        const bool ticked = index >= 7;
        EXPECT_EQ(cell->IsComplete(), ticked) << name;
        if (!ticked) EXPECT_EQ(cell->numbText->text, "0/2") << name;
        EXPECT_EQ(cell->complete->gameObject()->activeSelf(), ticked) << name;
        ++index;
    }
    EXPECT_EQ(matchHud->_completeMap->text, "5/12");
    EXPECT_NEAR(matchHud->_progressBarImage->fillAmount, 5.0f / 12.0f, 1e-5f);
    EXPECT_NE(matchHud->_mapName->text.find(" - Match"), std::string::npos) << matchHud->_mapName->text;
}

TEST_F(Level_MatchViewTest, TheReturnButtonIsLockedUntilTheRulesOpenOnTheFirstMatchLevelElseForASecond) {
    struct Case {
        const char* name;
        bool seenRules;
        float unlockAfter;
        bool rulesOpen;
    };
    // The first case steps 8 times (0.4 s), finds the button still locked, and 4 steps later (0.6
    // s) expects it open. The second does the same at 0.9 s and 1.1 s, so each limit is bracketed
    // by 0.1 s.
    for (const Case& c : {Case{"first match level", false, 0.5f, true}, Case{"later level", true, 1.0f, false}}) {
        ASSERT_TRUE(OpenMatch(c.seenRules)) << c.name;
        EXPECT_FALSE(matchHud->_returnBtn->interactable()) << c.name;
        Step(0.05f, static_cast<int>(c.unlockAfter / 0.05f) - 2);
        EXPECT_FALSE(matchHud->_returnBtn->interactable()) << c.name;
        EXPECT_FALSE(mgr->IsViewShow<MatchTutorialView>()) << c.name;
        Step(0.05f, 4);
        EXPECT_TRUE(matchHud->_returnBtn->interactable()) << c.name;
        // With rulesOpen false the condition holds at once if the page is closed, so only the
        // first case really waits here.
        EXPECT_TRUE(RunUntil([&] { return mgr->IsViewShow<MatchTutorialView>() == c.rulesOpen; }, 10)) << c.name;
        if (c.rulesOpen) {
            EXPECT_TRUE(GameGlobalData::LocalData().HaveShowMatchDescriptionPageView());
            auto* rules = mgr->GetView<MatchTutorialView>();
            // The start button is pressed only once the entrance has finished; the page is then
            // closed before the HUD is torn down.
            ASSERT_TRUE(RunUntil([rules] { return !rules->IsPlayingAnimation(); }, 40));
            rules->_btnStart->Press();
            Step(0.05f, 10);
        }
        // The HUD is closed before the level it shows is unloaded. The stored data is reset last,
        // so the next case does not load this one's progress.
        mgr->CloseView<Level_MatchView>();
        Step(0.05f, 2);
        levels->UnLoadCurrentLevel({});
        ASSERT_TRUE(Settle()) << c.name;
        NativeDataManager::ResetForTests();
    }
}

TEST_F(Level_MatchViewTest, ASelectedPairsCellPulsesUntilThePairIsMatchedIntoItOnce) {
    ASSERT_TRUE(OpenMatch());
    FillBar();
    // The treasure name is the key for both the level's transforms and the HUD's cells, which ties
    // the two lookups below to one pair.
    const std::string kind = match->CurLevelTreasuresData()->treasuresStateList[3].treasureName;
    const auto& pair = match->AllItemTransform().at(kind);
    levels->FindItem_Match(pair._transform1.get());
    Step(0.05f, 8);  // the 0.25 s scroll, then the pulse
    ASSERT_TRUE(matchHud->lastCollectItem);
    EXPECT_EQ(matchHud->lastCollectItem.get(), matchHud->collectItemDic.at(kind).get());
    ph::CollectItem* cell = matchHud->lastCollectItem.get();
    Step(0.05f, 6);
    EXPECT_GT(cell->itemImage->transform()->localScale().x, 1.01f);

    // The first FindItem_Match selected one half; this one, with the other half, makes the match.
    levels->FindItem_Match(pair._transform2.get());
    EXPECT_FALSE(cell->IsComplete());  // not before the second icon lands
    Step(0.05f, 40);
    EXPECT_TRUE(cell->IsComplete());
    // Each half counts once, so a repeated completion would show as more than 2.
    EXPECT_EQ(cell->Passcount, 2);
    EXPECT_TRUE(Played("treasure_collect"));
    // No record was stored here, so the total is the level's own 14 pairs and not the 12 of the
    // first test.
    EXPECT_EQ(matchHud->_completeMap->text, "1/14");
}

}  // namespace
}  // namespace ph::hud_test
