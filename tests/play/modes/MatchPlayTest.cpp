// The match mode's play: selecting (re-layered, pulsing, the white backdrop behind it), matching a
// pair with its feedback and record, a selection moved to another kind, the backdrop's maths, the
// hint's targets, and the pass after the last pair.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/core/Time.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/VibrationController.h"
#include "framework/core/CommonPool.h"
#include "game/chest/ChestSystem.h"
#include "game/startup/GameManager.h"
#include "play/hud/LevelViewBase.h"
#include "play/level/LevelStatisticsData.h"
#include "play/level/TestPopups.h"
#include "play/modes/MatchFixture.h"
#include "play/modes/TreasureWhiteBackground.h"
#include "play/props/UseMagnifier.h"
#include "sdk/device/Haptics.h"

namespace ph::level_test {
namespace {

sdk::DesktopHaptics& Haptics() { return dynamic_cast<sdk::DesktopHaptics&>(sdk::Haptics::Current()); }

// A HUD that records what the match level asks of it; the flights "arrive" when a test says so.
class RecordingMatchHud : public LevelViewBase {
public:
    struct Refresh {
        std::string name;
        bool complete;
        std::function<void()> action;
    };
    std::vector<Refresh> refreshes;
    std::vector<std::string> moved;
    int pauses = 0;
    int progress = 0;

    void RefreshItems(const std::string& name, engine::Vector2, std::function<void()> successAction,
                      bool isShowScaleTipAndPassAction) override {
        refreshes.push_back({name, isShowScaleTipAndPassAction, std::move(successAction)});
    }
    void MoveItemBanner(const std::string& name, bool IsScale) override {
        if (IsScale) moved.push_back(name);
    }
    void PauseItemBarZoom() override { ++pauses; }
    void SetCompletemapText() override { ++progress; }
    // The completing flight lands: its success action runs, as the HUD's does.
    void Arrive() {
        for (Refresh& r : refreshes) {
            if (r.complete && r.action) std::exchange(r.action, {})();
        }
    }
};

class MatchPlayTest : public MatchFixture {
protected:
    MatchPlayTest() {
        TreasureWhiteBackground::Register();
        UseMagnifier::Register();
        VibrationController::ReleaseInstance();
        Haptics().ResetCount();
        ChestSystem::Instance().ResetForTests();
        GameManager::ResetForTests();
        engine::GameObject* root = engine::GameObject::Find("GameRoot");
        root->AddComponent<MusicManager>();
        root->AddComponent<CommonPool>();
        GameManager* gameRoot = root->AddComponent<GameManager>();
        hud = engine::GameObject::Create("Hud")->AddComponent<RecordingMatchHud>();
        gameRoot->LevelViewBase = hud;

        auto* backdropObject = engine::GameObject::Create("TreasureWhiteBackground");
        backdropRenderer = backdropObject->AddComponent<engine::SpriteRenderer>();
        // A 1 x 1 unit backdrop at scale 1.
        backdropRenderer->sprite = engine::Sprite::Create(
            engine::Texture::FromImage(engine::Image(100, 100, {255, 255, 255, 255}), "white"));
        backdrop = backdropObject->AddComponent<TreasureWhiteBackground>();
        backdropObject->SetActive(false);
        levels->TreasureWhiteBackground = backdrop;
        auto* circleObject = engine::GameObject::Create("MagnifierCircle");
        magnifier = circleObject->AddComponent<UseMagnifier>();
        circleObject->SetActive(false);
        levels->UseMagnifier = magnifier;
        // The game root starts the views' pre-load again; let it end before a test changes the
        // view classes.
        Frames(1);
        EXPECT_TRUE(RunUntil([this] { return mgr->IsCacheFinish(); }, 60));
    }
    ~MatchPlayTest() override {
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
    }

    std::shared_ptr<Map::MapLevelMatch> Loaded(const nlohmann::json& data = Data(), unsigned seed = 7) {
        auto level = Match(Reef(data), seed);
        EXPECT_TRUE(Load(level));
        return level;
    }
    static engine::Transform* First(Map::MapLevelMatch& level, const std::string& id) {
        return level.AllItemTransform().at(id)._transform1.get();
    }
    static engine::Transform* Second(Map::MapLevelMatch& level, const std::string& id) {
        return level.AllItemTransform().at(id)._transform2.get();
    }

    RecordingMatchHud* hud = nullptr;
    TreasureWhiteBackground* backdrop = nullptr;
    engine::SpriteRenderer* backdropRenderer = nullptr;
    UseMagnifier* magnifier = nullptr;
};

TEST_F(MatchPlayTest, TheSelectionTableSelectMoveIgnoreAndMatch) {
    auto level = Loaded();
    engine::Transform* shell = First(*level, "shell");
    engine::Transform* star = First(*level, "star");
    const std::vector<int> shellOrders = Orders(shell);

    // A: selected, at 7000 (offsets kept), the backdrop one below, the bar scrolled with its cue.
    levels->FindItem_Match(shell);
    EXPECT_EQ(level->OneFindItem().itemName, "shell");
    EXPECT_EQ(Orders(shell), (std::vector<int>{7000, 7002}));
    EXPECT_TRUE(backdrop->gameObject()->activeSelf());
    EXPECT_EQ(backdropRenderer->sortingOrder, 6999);
    EXPECT_EQ(hud->moved, std::vector<std::string>{"shell"});
    EXPECT_EQ(Haptics().pulseCount(), 1);
    Frames(18);  // 0.3 s into the pulse's first half
    EXPECT_GT(shell->localScale().x, 1.1f);

    // A again: nothing at all.
    levels->FindItem_Match(shell);
    EXPECT_EQ(Haptics().pulseCount(), 1);
    EXPECT_EQ(hud->moved.size(), 1u);
    EXPECT_TRUE(level->CurLevelTreasuresData()->treasuresHaveFoundList.empty());

    // B: A back at scale 1 and its own orders; B at 7000 pulsing, the backdrop one below it.
    levels->FindItem_Match(star);
    EXPECT_EQ(shell->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(Orders(shell), shellOrders);
    EXPECT_EQ(Orders(star), (std::vector<int>{7000, 7002}));
    EXPECT_EQ(backdropRenderer->sortingOrder, 6999);
    EXPECT_EQ(backdrop->followTransform.get(), star);
    EXPECT_EQ(level->OneFindItem().itemName, "star");
    Frames(18);
    EXPECT_EQ(shell->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_GT(star->localScale().x, 1.1f);

    // B's twin: the pair is matched.
    engine::Transform* twin = Second(*level, "star");
    const int pausesBefore = hud->pauses;
    levels->isFindTreasure = false;
    NativeDataManager::FlushPendingSaves();
    levels->FindItem_Match(twin);
    EXPECT_EQ(Haptics().pulseCount(), 3);
    EXPECT_TRUE(star->gameObject()->isDestroying());
    EXPECT_TRUE(twin->gameObject()->isDestroying());
    EXPECT_EQ(ChestSystem::Instance().Finds(), 2);
    const auto record = level->CurLevelTreasuresData();
    EXPECT_EQ(record->treasuresHaveFoundList, std::vector<std::string>{"star"});
    EXPECT_TRUE(std::find_if(record->treasuresStateList.begin(), record->treasuresStateList.end(),
                             [](const auto& s) { return s.treasureName == "star"; })->haveFind);
    EXPECT_TRUE(levels->isFindTreasure);
    ASSERT_EQ(AnalyticsCalls("TreasureFind").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("TreasureFind")[0], (std::vector<std::string>{"2", "reef", "star"}));
    // Saved in the next batch, not at once.
    EXPECT_THAT(NativeDataManager::WaitingNames(), testing::Contains("reef_Match"));
    // Two flights into the cell, the second completing it; no pass; the bar's pulse stopped.
    ASSERT_EQ(hud->refreshes.size(), 2u);
    EXPECT_FALSE(hud->refreshes[0].complete);
    EXPECT_TRUE(hud->refreshes[1].complete);
    EXPECT_FALSE(hud->refreshes[1].action);
    EXPECT_GT(hud->pauses, pausesBefore);
    EXPECT_EQ(hud->progress, 1);
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
    EXPECT_TRUE(level->OneFindItem().itemName.empty());
    // Out of the culling too: a second removal finds nothing.
    console.ExpectError(testing::HasSubstr("这个对象没有加入到列表中"));
    culling->ReMoveItem(twin);

    // Something that was never placed is no find.
    engine::GameObject* stray = engine::GameObject::Create("stray");
    console.ExpectError("不存在这个宝藏：stray");
    levels->FindItem_Match(stray->transform());
    EXPECT_TRUE(level->OneFindItem().itemName.empty());
}

TEST_F(MatchPlayTest, TheHintCircleKeepsItsOwnOrderThroughTheSelection) {
    auto level = Loaded();
    engine::Transform* shell = First(*level, "shell");
    auto* circle = engine::GameObject::Create("Magnifier_Circle", shell);
    auto* circleRenderer = circle->AddComponent<engine::SpriteRenderer>();
    circleRenderer->sortingOrder = 500;
    const int before = shell->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    levels->FindItem_Match(shell);
    EXPECT_EQ(circleRenderer->sortingOrder, 500);
    EXPECT_EQ(backdropRenderer->sortingOrder, 6999);  // the circle's 500 is not the lowest
    levels->FindItem_Match(First(*level, "bell"));
    EXPECT_EQ(circleRenderer->sortingOrder, 500);
    EXPECT_EQ(shell->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder, before);
}

TEST_F(MatchPlayTest, TheBackdropScalesToTheItemWithinItsBoundsAndMovesEveryFourthFrame) {
    struct Case {
        const char* name;
        float itemScale;
        float expect;
    };
    // The item's sprites are 0.16 units; the backdrop is 1 unit at scale 1. 1.15 x the item's larger
    // side, at most 1.15 and at least 0.9.
    auto* item = engine::GameObject::Create("item");
    auto* r = item->AddComponent<engine::SpriteRenderer>();
    r->sprite = backdropRenderer->sprite;
    for (const Case& c : {Case{"small", 0.5f, 0.9f}, Case{"between", 0.9f, 1.15f * 0.9f}, Case{"large", 2, 1.15f}}) {
        item->transform()->SetLocalScale({c.itemScale, c.itemScale, 1});
        backdrop->SetParentTranform(item->transform());
        EXPECT_NEAR(backdrop->transform()->localScale().x, c.expect, 1e-4f) << c.name;
        EXPECT_EQ(backdrop->transform()->localScale().z, 1) << c.name;
    }
    // It moves to the item's centre at once, then on every 4th frame.
    item->transform()->SetLocalScale({1, 1, 1});
    item->transform()->SetPosition({2, 3, 5});
    backdrop->SetParentTranform(item->transform());
    Frames(1);
    EXPECT_EQ(backdrop->transform()->position(), engine::Vector3(2, 3, 0));
    int moves = 0;
    for (int frame = 0; frame < 8; ++frame) {
        item->transform()->SetPosition({10.0f + static_cast<float>(frame), 3, 0});
        Frames(1);
        moves += backdrop->transform()->position().x == 10.0f + static_cast<float>(frame);
    }
    EXPECT_EQ(moves, 2);

    // An item without renderers: centred on its position, its scale and order left alone.
    auto* bare = engine::GameObject::Create("bare");
    bare->transform()->SetPosition({7, 1, 0});
    backdrop->transform()->SetLocalScale({1.1f, 1.1f, 1});
    backdropRenderer->sortingOrder = 42;
    backdrop->SetParentTranform(bare->transform());
    Frames(1);
    EXPECT_EQ(backdrop->transform()->position(), engine::Vector3(7, 1, 0));
    EXPECT_EQ(backdropRenderer->sortingOrder, 42);
    EXPECT_EQ(backdrop->transform()->localScale().x, 1);  // reset to 1, then nothing to fit
    backdrop->ResetPos();
    EXPECT_FALSE(backdrop->gameObject()->activeSelf());
    EXPECT_EQ(Map::MapLevelMatch::GetLayer(bare->transform()), 700);
}

TEST_F(MatchPlayTest, TheHintTargetsTheSelectionsTwinElseARandomUnfoundPair) {
    auto level = Loaded();
    levels->FindItem_Match(First(*level, "bell"));
    levels->FindItem_Match(Second(*level, "bell"));  // matched: three kinds left

    // No selection: each of the three is a target for some seed, always its first object.
    ASSERT_TRUE(level->OneFindItem().itemName.empty());
    std::set<std::string> targets;
    for (unsigned seed = 0; seed < 40; ++seed) {
        level->SetRandomSource(Seeded(seed));
        level->MagnifierFindItem();
        engine::Transform* target = magnifier->followTransform.get();
        ASSERT_NE(target, nullptr);
        targets.insert(target->name());
        EXPECT_EQ(target, First(*level, target->name().substr(0, target->name().find('('))));
    }
    EXPECT_EQ(targets, (std::set<std::string>{"shell(Clone)", "star(Clone)", "cup(Clone)"}));
    EXPECT_EQ(Map::LevelStatisticsData::useHintNum, 40);
    ASSERT_EQ(AnalyticsCalls("LevelHintSuccess").size(), 40u);
    EXPECT_EQ(AnalyticsCalls("LevelHintSuccess")[0][0], "2");
    // The camera glides to the closest zoom over the target in 1 s.
    Frames(70);
    EXPECT_NEAR(camera->orthographicSize, touch->minScale, 1e-3f);

    // With a selection: always its twin, whatever the draw (the second object when the first is
    // selected, and the other way round).
    for (const char* id : {"cup", "star"}) {
        const bool firstSelected = std::string(id) == "cup";
        levels->FindItem_Match(firstSelected ? First(*level, id) : Second(*level, id));
        for (unsigned seed : {1u, 2u, 3u}) {
            level->SetRandomSource(Seeded(seed));
            level->MagnifierFindItem();
            EXPECT_EQ(magnifier->followTransform.get(), firstSelected ? Second(*level, id) : First(*level, id)) << id;
        }
    }
    EXPECT_TRUE(level->HasHintTarget());
    // Tapping the target (here: the match) hides the circle again.
    EXPECT_TRUE(magnifier->IsShowing);
    First(*level, "star")->gameObject()->GetComponent<Map::InteractionItem>()->ShowEffect();
    EXPECT_FALSE(magnifier->IsShowing);
    EXPECT_EQ(level->CurLevelTreasuresData()->treasuresHaveFoundList, (std::vector<std::string>{"bell", "star"}));
}

TEST_F(MatchPlayTest, TheLastPairBlocksTheHudAndPassesOnceAfterTheSecondFlight) {
    popup_test::TestPopups popups;
    auto level = Loaded();
    for (const char* id : {"cup", "shell", "star"}) {
        levels->FindItem_Match(First(*level, id));
        levels->FindItem_Match(Second(*level, id));
    }
    EXPECT_FALSE(level->isPassMap);
    hud->refreshes.clear();
    levels->FindItem_Match(First(*level, "bell"));
    levels->FindItem_Match(Second(*level, "bell"));
    // Both flights carry the pass; the HUD takes no taps; the record is not batched here.
    ASSERT_EQ(hud->refreshes.size(), 2u);
    EXPECT_TRUE(hud->refreshes[0].action);
    EXPECT_TRUE(hud->refreshes[1].action);
    EXPECT_FALSE(hud->ViewCanvasGroup()->blocksRaycasts);
    EXPECT_FALSE(level->isPassMap);
    EXPECT_TRUE(AnalyticsCalls("LevelEnd").empty());

    // "reef" is in no catalogue: the player record has no entry to complete.
    console.ExpectError("> no level -1 of Match");
    hud->Arrive();
    EXPECT_TRUE(level->isPassMap);
    hud->refreshes[0].action();  // a stray second run of the pass
    ASSERT_EQ(AnalyticsCalls("LevelEnd").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("LevelEnd")[0][0], "reef");
    EXPECT_EQ(AnalyticsCalls("LevelEnd")[0][1], "2");
    EXPECT_EQ(AnalyticsCalls("LevelEnd")[0][3], "success");
    EXPECT_TRUE(levels->mapAnalyticsData.hasPassed);
    // The level-complete popup, behind the confetti backdrop, with the map id and the match type.
    EXPECT_EQ(popup_test::TestPopup::events,
              (std::vector<std::string>{"show LevelEndBackView", "show NewPictureView"}));
    const ViewArgs& args = popup_test::TestPopup::shownWith["NewPictureView"];
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(args[0]), "reef");
    EXPECT_EQ(std::any_cast<ELevelType>(args[1]), ELevelType::Match);

    // A fresh record at once: every kind unfound, a new arrangement.
    const auto fresh = level->CurLevelTreasuresData();
    EXPECT_TRUE(fresh->treasuresHaveFoundList.empty());
    EXPECT_EQ(fresh->treasuresStateList.size(), 4u);
    NativeDataManager::ResetForTests();
    EXPECT_TRUE(Record()->treasuresHaveFoundList.empty());
    EXPECT_EQ(Record()->treasuresStateList.size(), 4u);
}

TEST_F(MatchPlayTest, DebugFindMatchesTheFirstPairNotYetMatched) {
    auto level = Loaded();
    level->DebugFindItem();
    level->DebugFindItem();
    EXPECT_EQ(level->CurLevelTreasuresData()->treasuresHaveFoundList, (std::vector<std::string>{"shell", "star"}));
    EXPECT_EQ(ChestSystem::Instance().Finds(), 4);
}

}  // namespace
}  // namespace ph::level_test
