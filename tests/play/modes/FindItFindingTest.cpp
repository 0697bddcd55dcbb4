// The find road of the find-it mode: what a find records and hands the HUD, the rate prompt and
// the unlock check, the last find and the pass, the magnifier hint and the guide's first item.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/StoredSettings.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CommonPool.h"
#include "framework/ui/RectTransformTool.h"
#include "game/chest/ChestSystem.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/startup/GameManager.h"
#include "game/state/LocalData.h"
#include "game/state/SimpleRedData.h"
#include "play/hud/LevelViewBase.h"
#include "play/level/LevelPopSort.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/FindItFixture.h"
#include "play/props/UseMagnifier.h"
#include "services/analytics/AnalyticsData.h"

namespace ph::level_test {
namespace {

// A HUD that records what the level hands it; it can be told to fail.
class FindingHud : public LevelViewBase {
public:
    static ViewAttribute GetViewAttribute() { return {"FindingTest/Hud", false}; }
    engine::RectTransform* rectTransform() const override { return dynamic_cast<engine::RectTransform*>(transform()); }
    void RefreshItems(const std::string& name, engine::Vector2 clickPos, std::function<void()> successAction,
                      bool /*isShowScaleTipAndPassAction*/) override {
        if (fail) throw std::runtime_error("the bar is gone");
        names.push_back(name);
        points.push_back(clickPos);
        actions.push_back(std::move(successAction));
    }
    void SetCompletemapText() override { ++progressRefreshes; }

    std::vector<std::string> names;
    std::vector<engine::Vector2> points;
    std::vector<std::function<void()>> actions;
    int progressRefreshes = 0;
    bool fail = false;
};

class FindItFindingTest : public FindItFixture {
protected:
    FindItFindingTest() {
        ChestSystem::Instance().ResetForTests();
        engine::GameObject* rootObject = engine::GameObject::Create("Root");
        rootObject->AddComponent<CommonPool>();
        rootObject->AddComponent<MusicManager>();
        root = rootObject->AddComponent<GameManager>();
        engine::RectTransform* rect = engine::RectTransform::Create("Hud", layers->Root(EViewLayer::LevelLayer));
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        hud = rect->gameObject()->AddComponent<FindingHud>();
        root->LevelViewBase = hud;
        // The find-it catalogue, where "ocean" is the first picture.
        auto task = GameGlobalData::Instance().PreLoadLevelTypeConfig<OneTypesLevelConfig>(ELevelType::Find_It);
        EXPECT_TRUE(RunUntil([&task] { return task.IsCompleted(); }));
        catalogue = task.Result();
        EXPECT_NE(catalogue, nullptr);
    }
    ~FindItFindingTest() override {
        GameManager::ResetForTests();
        ChestSystem::Instance().ResetForTests();
    }

    // A picture `id` with reef's tiles and `data`; loaded, or an assertion failure.
    std::shared_ptr<Map::MapLevelFindIt> Loaded(const std::string& id, const nlohmann::json& data) {
        PictureFiles files = WritePicture(Downloads(), id);
        test_support::WriteTextFile(files.positions, data.dump());
        auto level = FindIt(files);
        bool completed = false;
        levels->LoadLevel(level, [&completed] { completed = true; }, {});
        EXPECT_TRUE(Settle());
        EXPECT_TRUE(completed);
        return level;
    }
    // The fixed Shell "s1" as placed.
    static engine::Transform* FixedShell() {
        engine::GameObject* treasures = engine::GameObject::Find("Treasures");
        return treasures != nullptr && treasures->transform()->childCount() > 0 ? treasures->transform()->GetChild(0)
                                                                                : nullptr;
    }
    // Holds the popup queue as if a popup showed, so that queued ones wait in the list.
    void HoldQueue() { levels->_currentPopupView = std::make_shared<const Map::LevelPopupView>("Busy", nullptr); }
    static int Calls(const char* name) { return static_cast<int>(AnalyticsCalls(name).size()); }

    GameManager* root = nullptr;
    FindingHud* hud = nullptr;
    std::shared_ptr<OneTypesLevelConfig> catalogue;
};

// The 100th find on the first catalogue picture, by a player who never saw an interstitial,
// queues the rate prompt (opened inside the level) and the third stage's unlock waits for it to
// close; elsewhere the unlock comes at once, and a replay shows neither.
TEST_F(FindItFindingTest, TheRatePromptComesAtTheThresholdOnTheFirstPictureOnly) {
    struct Case {
        const char* name;
        std::string id;
        int passCount;
        bool seenInterstitial;
        bool passedBefore;
        bool rate;
        bool unlockAtOnce;
    };
    const std::vector<Case> cases{
        {"first picture", "ocean", 100, false, false, true, false},
        {"after an interstitial", "ocean", 100, true, false, false, true},
        {"another picture", "reef", 100, false, false, false, true},
        {"a replay", "ocean", 100, false, true, false, false},
        {"below the threshold", "ocean", 99, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The level's data and record, not loaded: the step after a find is what is looked at.
        PictureFiles files = WritePicture(Downloads(), c.id);
        auto level = FindIt(files);
        level->ParseLevelData(Data().dump());
        level->GetLevelData(c.id, GameType::FindIt, true);
        level->CurrentRecord()->findItemAndCount["Shell"] = c.passCount;
        GameGlobalData::LocalData().SetHaveSeeInterAD(c.seenInterstitial);
        levels->mapAnalyticsData.hasPassed = c.passedBefore;
        HoldQueue();
        levels->popupActionList.clear();
        level->OnFindItem(Map::LevelItemData("", "Shell", 1, 0.5f));
        EXPECT_EQ(levels->popupActionList.count(Map::LevelPopSort::Rate), c.rate ? 1u : 0u);
        EXPECT_EQ(levels->popupActionList.count(Map::LevelPopSort::AreaUnlock), c.unlockAtOnce ? 1u : 0u);
        if (c.rate) {
            const Map::LevelPopupView rate = levels->popupActionList.at(Map::LevelPopSort::Rate);
            EXPECT_EQ(rate.viewType, "RateView");
            ASSERT_EQ(rate.datas.size(), 1u);
            EXPECT_TRUE(std::any_cast<bool>(rate.datas[0]));
            // Closing the prompt runs the unlock of the third stage (area unlockArea[3] = 4), then
            // lets the queue go on.
            bool continued = false;
            rate.callback([&continued] { continued = true; });
            EXPECT_TRUE(continued);
            ASSERT_EQ(levels->popupActionList.count(Map::LevelPopSort::AreaUnlock), 1u);
            EXPECT_EQ(std::any_cast<int>(levels->popupActionList.at(Map::LevelPopSort::AreaUnlock).datas[0]), 4);
        }
    }
    levels->_currentPopupView = nullptr;
    levels->popupActionList.clear();
    levels->mapAnalyticsData.hasPassed = false;
    GameGlobalData::LocalData().SetHaveSeeInterAD(false);
}

// Every find is recorded and saved, reported, counted for the chest and handed to the HUD; a
// fixed item (placed at a local position under a moved parent) flies from where it is seen.
TEST_F(FindItFindingTest, AFindIsRecordedReportedAndFliesFromWhereTheItemIsSeen) {
    auto level = Loaded("reef", Data());
    engine::Transform* shell = FixedShell();
    ASSERT_NE(shell, nullptr);
    // The parent moves: the item's local position no longer tells where it is.
    engine::GameObject::Find("Treasures")->transform()->SetPosition({0.5f, 0.25f, 0});
    const engine::Vector3 seen = shell->position();
    const engine::Vector3 screen = RectTransformTool::GetWorldToScreenPoint(seen, camera);
    const engine::Vector3 expected = RectTransformTool::GetScreenPointToWorldPoint(hud->rectTransform(), screen.xy());
    const int before = ChestSystem::Instance().Finds();
    levels->FindItem(shell);

    EXPECT_EQ(level->CurrentRecord()->findItemID, std::vector<std::string>{"s1"});
    EXPECT_EQ(level->CurrentRecord()->findItemAndCount.at("Shell"), 1);
    EXPECT_TRUE(levels->isFindTreasure);
    ASSERT_EQ(AnalyticsCalls("TreasureFind").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("TreasureFind")[0], (std::vector<std::string>{"1", "reef", "Shell"}));
    EXPECT_EQ(ChestSystem::Instance().Finds(), before + 1);
    ASSERT_EQ(hud->names, std::vector<std::string>{"Shell"});
    EXPECT_NEAR(hud->points[0].x, expected.x, 1e-3f);
    EXPECT_NEAR(hud->points[0].y, expected.y, 1e-3f);
    EXPECT_FALSE(hud->actions[0]);  // not the last find: no pass action
    EXPECT_EQ(hud->progressRefreshes, 1);
    // The record is queued for the batched write.
    const std::vector<std::string> waiting = NativeDataManager::WaitingNames();
    EXPECT_NE(std::find(waiting.begin(), waiting.end(), "reef_FindIt"), waiting.end());
}

// Only placed items are finds: a stray object changes nothing; a HUD that fails is logged and the
// find still counts for the chest.
TEST_F(FindItFindingTest, AStrayObjectIsNoFindAndAFailingHudStillCountsTheChestFind) {
    auto level = Loaded("reef", Data());
    engine::GameObject* stray = engine::GameObject::Create("stray");
    const int before = ChestSystem::Instance().Finds();
    console.ExpectError("不存在这个宝藏：stray");
    levels->FindItem(stray->transform());
    EXPECT_EQ(level->PassCount(), 0);
    EXPECT_TRUE(hud->names.empty());
    EXPECT_EQ(Calls("TreasureFind"), 0);
    EXPECT_EQ(ChestSystem::Instance().Finds(), before);
    EXPECT_FALSE(stray->isDestroying());

    hud->fail = true;
    console.ExpectError("找到物品后的一些数据获取失败the bar is gone");
    levels->FindItem(FixedShell());
    EXPECT_EQ(level->PassCount(), 1);
    EXPECT_EQ(ChestSystem::Instance().Finds(), before + 1);
}

// An animated treasure tapped twice before its deferred destroy counts once.
TEST_F(FindItFindingTest, AnAnimatedTreasureCountsOnce) {
    auto level = Loaded("reef", Data());
    engine::Transform* crab = engine::GameObject::Find("TreasuresOnWhatAnimation/crab")->transform();
    engine::GameObject* pearl = engine::GameObject::Create("Pearl", crab);
    pearl->AddComponent<Map::InteractionItem>();
    level->LoadAnimationTreasures();
    ASSERT_EQ(level->AnimationTreasures().size(), 1u);
    levels->FindAnimationItem(pearl->transform(), "Pearl", crab);
    levels->FindAnimationItem(pearl->transform(), "Pearl", crab);
    EXPECT_EQ(level->PassCount(), 1);
    EXPECT_EQ(level->CurrentRecord()->findAnimationTreasures.size(), 1u);
    EXPECT_EQ(Calls("TreasureFind"), 1);
    EXPECT_EQ(hud->names, std::vector<std::string>{"Pearl"});
}

// The last find stops the HUD's taps at once; the picture passes only when the HUD runs the
// action it was handed (the icon landed): completion, report, popup, a fresh record, the red dot.
TEST_F(FindItFindingTest, TheLastFindPassesThePictureWhenItsIconLands) {
    nlohmann::json data = Data(1, 4);
    data["findItemAndCount"] = {{"Shell", 2}};  // the fixed s1 and the random r1
    SimpleRedData::SetIsShowMatchRed(false);
    ASSERT_TRUE(catalogue);
    PlayerDataMgr::Instance().InitThisType(*catalogue, false);
    auto level = Loaded("ocean", data);
    engine::CanvasGroup* group = hud->ViewCanvasGroup();
    ASSERT_NE(group, nullptr);
    levels->FindItem(FixedShell());
    EXPECT_TRUE(group->blocksRaycasts);
    engine::Transform* random = engine::GameObject::Find("RandomTreasures")->transform()->GetChild(0);
    levels->FindItem(random);
    EXPECT_FALSE(group->blocksRaycasts);
    ASSERT_EQ(hud->actions.size(), 2u);
    ASSERT_TRUE(hud->actions[1]);
    // Nothing is passed before the icon lands.
    EXPECT_EQ(Calls("LevelEnd"), 0);
    EXPECT_FALSE(level->isPassMap);
    EXPECT_EQ(levels->popupActionList.count(Map::LevelPopSort::LevelSuccess), 0u);

    HoldQueue();
    hud->actions[1]();
    EXPECT_TRUE(level->isPassMap);
    ASSERT_EQ(Calls("LevelEnd"), 1);
    EXPECT_EQ(AnalyticsCalls("LevelEnd")[0][0], "ocean");
    EXPECT_EQ(AnalyticsCalls("LevelEnd")[0][3], "success");
    ASSERT_EQ(levels->popupActionList.count(Map::LevelPopSort::LevelSuccess), 1u);
    const Map::LevelPopupView& success = levels->popupActionList.at(Map::LevelPopSort::LevelSuccess);
    EXPECT_EQ(success.viewType, "NewPictureView");
    ASSERT_EQ(success.datas.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(success.datas[0]), "ocean");
    EXPECT_EQ(std::any_cast<ELevelType>(success.datas[1]), ELevelType::Find_It);
    // The completion is recorded for the first catalogue picture.
    PlayerLevelData* first = PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It).GetPlayerLevelData(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPassed());
    EXPECT_TRUE(levels->mapAnalyticsData.hasPassed);
    EXPECT_TRUE(AnalyticsData::GetAnalyticsData(GameType::FindIt, "ocean").hasPassed);
    EXPECT_TRUE(SimpleRedData::IsShowMatchRed());
    EXPECT_EQ(engine::StoredSettings::GetInt("IsShowMatchRed", 0), 1);
    // A fresh record, already on disk.
    EXPECT_EQ(level->PassCount(), 0);
    EXPECT_TRUE(level->CurrentRecord()->findItemID.empty());
    std::ifstream saved(NativeDataManager::RecordPath("ocean_FindIt"));
    const nlohmann::json onDisk = nlohmann::json::parse(saved);
    EXPECT_TRUE(onDisk.at("findItemID").empty());
    levels->_currentPopupView = nullptr;
    levels->popupActionList.clear();
}

// The hint: the camera zooms onto the first item of the first open area in 1 s, the circle shows
// on it and tapping it hides the circle; with no item left in an open area nothing is counted.
TEST_F(FindItFindingTest, TheMagnifierPointsAtTheTargetOnlyWhenThereIsOne) {
    auto* circle = engine::GameObject::Create("MagnifierCircle")->AddComponent<UseMagnifier>();
    levels->UseMagnifier = circle;
    auto level = Loaded("reef", Data(0, 0));  // the fixed Shell alone, in area 1
    engine::Transform* shell = FixedShell();
    ASSERT_TRUE(level->HasHintTarget());
    Map::LevelStatisticsData::useHintNum = 0;
    level->MagnifierFindItem();
    EXPECT_EQ(Map::LevelStatisticsData::useHintNum, 1);
    EXPECT_EQ(Calls("LevelHintSuccess"), 1);
    EXPECT_TRUE(circle->IsShowing);
    EXPECT_EQ(circle->followTransform.get(), shell);
    const engine::Vector3 at = shell->position();
    const engine::Vector3 end = touch->JudgeWhetherCameraIsOut({at.x, at.y, -10});
    Step(0.1f, 11);
    EXPECT_NEAR(camera->orthographicSize, touch->minScale, 1e-4f);
    EXPECT_NEAR(camera->transform()->position().x, end.x, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().y, end.y, 1e-3f);

    // Tapping the target finds it and hides the circle.
    shell->gameObject()->GetComponent<Map::InteractionItem>()->ShowEffect();
    EXPECT_FALSE(circle->IsShowing);
    EXPECT_EQ(level->PassCount(), 1);

    // Nothing left in an open area: no hint.
    EXPECT_FALSE(level->HasHintTarget());
    level->MagnifierFindItem();
    EXPECT_EQ(Map::LevelStatisticsData::useHintNum, 1);
    EXPECT_EQ(Calls("LevelHintSuccess"), 1);
    EXPECT_FALSE(circle->IsShowing);
}

// The guide's first item: its own tap action is emptied, the camera moves onto it in 0.5 s, then
// the arrow starts; the returned action finds it.
TEST_F(FindItFindingTest, TheGuideMovesToTheFirstItemAndCanFindIt) {
    auto level = Loaded("reef", Data(0, 0));
    engine::Transform* shell = FixedShell();
    auto* interaction = shell->gameObject()->GetComponent<Map::InteractionItem>();
    bool tapped = false;
    interaction->SetClickedAction([&tapped] { tapped = true; });
    bool arrow = false;
    std::function<void()> find = level->MoveToFirstItem([&arrow] { arrow = true; });
    const engine::Vector3 at = shell->position();
    const engine::Vector3 end = touch->JudgeWhetherCameraIsOut({at.x, at.y, -10});
    Step(0.1f, 3);
    EXPECT_FALSE(arrow);
    Step(0.1f, 3);
    EXPECT_TRUE(arrow);
    EXPECT_NEAR(camera->transform()->position().x, end.x, 1e-3f);
    EXPECT_NEAR(camera->transform()->position().y, end.y, 1e-3f);
    find();
    EXPECT_FALSE(tapped);
    EXPECT_EQ(level->PassCount(), 1);
    EXPECT_EQ(hud->names, std::vector<std::string>{"Shell"});
}

}  // namespace
}  // namespace ph::level_test
