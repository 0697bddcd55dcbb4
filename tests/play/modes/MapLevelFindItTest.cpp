// The find-it stand-in: its positions file (a local file, or the packaged text asset), the fixed
// items placed and registered, the carriers registered, the camera, the level clock, and finds.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "play/level/LevelFixture.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/MapLevelFindIt.h"

namespace ph::level_test {
namespace {

class MapLevelFindItTest : public LevelFixture {
protected:
    std::shared_ptr<Map::MapLevelFindIt> FindIt(const PictureFiles& files) {
        return std::make_shared<Map::MapLevelFindIt>(files.id, files.map.string(), files.adapter.string(),
                                                     files.scene.string(), files.positions.string(), false,
                                                     false, false, false);
    }
    bool Load(const std::shared_ptr<Map::MapLevelFindIt>& level) {
        bool completed = false;
        levels->LoadLevel(level, [&completed] { completed = true; }, {});
        EXPECT_TRUE(Settle());
        return completed;
    }
    static engine::Transform* Placed(const char* name = "Shell(Clone)") {
        engine::GameObject* found = engine::GameObject::Find(std::string("Treasures/") + name);
        return found ? found->transform() : nullptr;
    }
};

TEST_F(MapLevelFindItTest, PlacesTheFixedItemsAndSetsTheCameraInsideThePicture) {
    Map::LevelStatisticsData::mapTime = 5;
    Map::LevelStatisticsData::useHintNum = 2;
    touch->minScale = 1;
    auto level = FindIt(WritePicture(Downloads(), "reef"));
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(levels->MapLevelFindIt(), level.get());

    engine::Transform* shell = Placed();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->localPosition(), engine::Vector3(1.5f, 0.5f, 0));
    // The lowest order becomes the item's sortingOrder, offsets kept: 4 and 6 become 10 and 12.
    std::vector<int> orders;
    for (auto* r : shell->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
        orders.push_back(r->sortingOrder);
    EXPECT_EQ(orders, (std::vector<int>{10, 12}));
    // The item and the carrier are registered with the culling: their cell exists.
    EXPECT_TRUE(culling->CellStatus(culling->GetItemArea(shell)).has_value());

    // Size 5 opens as 6. A view of 6.75 x 12 units is larger than the 4 x 7 area (0, -6) to (4, 1):
    // the top and right edges win, so the view's upper-right corner is the area's.
    EXPECT_EQ(camera->orthographicSize, 6);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0.625f);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, -5);
    EXPECT_EQ(camera->transform()->position().z, -10);
    EXPECT_EQ(touch->minScale, 3);

    // The statistics started over and the level clock runs.
    EXPECT_EQ(Map::LevelStatisticsData::useHintNum, 0);
    EXPECT_LT(Map::LevelStatisticsData::mapTime, 1);
    const float before = Map::LevelStatisticsData::mapTime;
    Frames(6);
    EXPECT_NEAR(Map::LevelStatisticsData::mapTime - before, 0.1f, 1e-4f);
    ASSERT_EQ(AnalyticsCalls("LevelLoading").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("LevelLoading")[0][0], "1");
    EXPECT_EQ(AnalyticsCalls("LevelLoading")[0][1], "reef");
    EXPECT_EQ(AnalyticsCalls("LevelStart").size(), 1u);

    // The clock stops with the unload.
    levels->UnLoadCurrentLevel({});
    ASSERT_TRUE(Settle());
    const float stopped = Map::LevelStatisticsData::mapTime;
    Frames(3);
    EXPECT_EQ(Map::LevelStatisticsData::mapTime, stopped);
}

TEST_F(MapLevelFindItTest, AFindIsLoggedRecordedAndTheItemLeavesTheCullingAndTheScene) {
    auto level = FindIt(WritePicture(Downloads(), "reef"));
    ASSERT_TRUE(Load(level));
    engine::Transform* shell = Placed();
    ASSERT_NE(shell, nullptr);
    console.Clear();
    levels->FindItem(shell);
    EXPECT_EQ(level->FoundItems(), std::vector<std::string>{"Shell"});
    EXPECT_TRUE(shell->gameObject()->isDestroying());
    // The find took it out of the culling: a second removal finds nothing to remove.
    console.ExpectError("这个对象没有加入到列表中:Shell(Clone)");
    culling->ReMoveItem(shell);
    bool logged = false;
    for (const auto& line : console.Lines())
        logged = logged || line.text.find("found Shell") != std::string::npos;
    EXPECT_TRUE(logged);
    Frames(1);
    EXPECT_EQ(Placed(), nullptr);

    // Something that was not placed is no find.
    engine::GameObject* stray = engine::GameObject::Create("stray");
    console.ExpectError("不存在这个宝藏：stray");
    levels->FindItem(stray->transform());
    EXPECT_EQ(level->FoundItems().size(), 1u);
    EXPECT_FALSE(stray->isDestroying());

    // An item on a carrier: the treasure goes, the carrier stays registered.
    engine::Transform* crab = engine::GameObject::Find("TreasuresOnWhatAnimation/crab")->transform();
    engine::GameObject* onCrab = engine::GameObject::Create("Pearl", crab);
    levels->FindAnimationItem(onCrab->transform(), "Pearl", crab);
    EXPECT_EQ(level->FoundItems(), (std::vector<std::string>{"Shell", "Pearl"}));
    EXPECT_TRUE(onCrab->isDestroying());
    EXPECT_FALSE(crab->gameObject()->isDestroying());
}

TEST_F(MapLevelFindItTest, ThePictureRunsTheInterstitialTimerAndNotesItsFinds) {
    auto level = FindIt(WritePicture(Downloads(), "reef"));
    levels->maxTime = 0;
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(levels->maxTime, 90);  // started with the cool-down
    levels->adTime = 0;
    levels->_timer = 0;
    Frames(130);  // a tick once more than a second of frames has gathered
    EXPECT_EQ(levels->adTime, 2);

    EXPECT_FALSE(levels->isFindTreasure);
    engine::GameObject* stray = engine::GameObject::Create("stray");
    console.ExpectError("不存在这个宝藏：stray");
    levels->FindItem(stray->transform());
    EXPECT_FALSE(levels->isFindTreasure);
    levels->FindItem(Placed());
    EXPECT_TRUE(levels->isFindTreasure);
    levels->isFindTreasure = false;
    engine::Transform* crab = engine::GameObject::Find("TreasuresOnWhatAnimation/crab")->transform();
    levels->FindAnimationItem(engine::GameObject::Create("Pearl", crab)->transform(), "Pearl", crab);
    EXPECT_TRUE(levels->isFindTreasure);

    // The timer stops with the unload.
    levels->UnLoadCurrentLevel({});
    ASSERT_TRUE(Settle());
    const float stopped = levels->adTime;
    Frames(130);
    EXPECT_EQ(levels->adTime, stopped);
}

TEST_F(MapLevelFindItTest, UnreadablePositionsFailTheLoadBeforeAnyArchive) {
    struct Case {
        const char* name;
        bool packaged;
        std::string path;
        const char* cause;
    };
    const PictureFiles files = WritePicture(Downloads(), "reef");
    test_support::WriteTextFile(dataDir.path() / "bad_pos.json", "[1, 2");
    for (const Case& c :
         {Case{"missing file", false, (dataDir.path() / "none.json").string(), "none.json"},
          Case{"not a positions file", false, (dataDir.path() / "bad_pos.json").string(), "bad_pos.json"},
          Case{"no such text asset", true, "LevelResources/none_TreasurePosAsset",
               "none_TreasurePosAsset"}}) {
        auto level = std::make_shared<Map::MapLevelFindIt>("reef", files.map.string(), files.adapter.string(),
                                                           files.scene.string(), c.path, false, false, false,
                                                           c.packaged);
        console.ExpectError(c.cause);  // the reader's own complaint
        console.ExpectError(testing::AllOf(testing::HasSubstr("LoadLevelBefore fail :"),
                                           testing::HasSubstr("level load fail Other")));
        if (c.packaged) console.ExpectErrors(2);  // the addressables' and the asset manager's failed load
        int failed = 0;
        levels->LoadLevel(level, {}, [&] { ++failed; });
        ASSERT_TRUE(Settle()) << c.name;
        EXPECT_EQ(failed, 1) << c.name;
        EXPECT_EQ(AssetBundleMgr::Count(), 0u) << c.name;
        EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
        EXPECT_EQ(CrashLog().back().rfind("LoadLevelBefore fail : ", 0), 0u) << c.name;
    }
}

TEST_F(MapLevelFindItTest, ThePackagedOceanLoadsFromTheShippedFilesAndItsPositionsTextAsset) {
    const std::string positions =
        PackagePictureConfig::GetPackageAssetPath("ocean", std::string(MapAsset::_treasurePosAsset));
    ASSERT_EQ(positions, "LevelResources/ocean_TreasurePosAsset");
    auto level = std::make_shared<Map::MapLevelFindIt>(
        "ocean", PackagePictureConfig::GetPackageAssetPath("ocean", std::string(MapAsset::_mapAsset)),
        PackagePictureConfig::GetPackageAssetPath("ocean", std::string(MapAsset::_adapterAsset)),
        PackagePictureConfig::GetPackageAssetPath("ocean", std::string(MapAsset::_sceneAsset)), positions,
        true, true, true, true);
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "ocean_scene"}));
    EXPECT_EQ(level->fullSize, engine::Vector2(42, 69.6f));
    int placed = 0;
    engine::Transform* treasures = engine::GameObject::Find("Treasures")->transform();
    for (int i = 0; i < treasures->childCount(); ++i)
        placed += treasures->GetChild(i)->name().ends_with("(Clone)");
    EXPECT_EQ(placed, static_cast<int>(level->levelData().findItem.size()));
    EXPECT_GT(placed, 0);
    // The camera opens at the file's size, its view inside the touch area.
    EXPECT_EQ(camera->orthographicSize, 7);
    const engine::Vector3 lb = camera->ScreenToWorldPoint({0, 0, 0});
    EXPECT_GE(lb.x, touch->WorldPointLeftBottom().x - 1e-3f);
    EXPECT_GE(lb.y, touch->WorldPointLeftBottom().y - 1e-3f);
}

}  // namespace
}  // namespace ph::level_test
