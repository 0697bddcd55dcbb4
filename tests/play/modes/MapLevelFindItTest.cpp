// The find-it mode's loading: its level data (a local file, or the packaged text asset), the
// progress record and the random placement, the fixed and random items placed and registered, the
// animated treasures, the camera, the level clock, bad level data, and finds.

#include <gtest/gtest.h>

#include <set>

#include "engine/content/Addressables.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "engine/core/Random.h"
#include "play/modes/FindItFixture.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/MapLevelFindIt.h"

namespace ph::level_test {
namespace {

class MapLevelFindItTest : public FindItFixture {
protected:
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
#ifdef ENABLE_LOG
    // Info lines are written only in builds with the log on.
    bool logged = false;
    for (const auto& line : console.Lines())
        logged = logged || line.text.find("found Shell") != std::string::npos;
    EXPECT_TRUE(logged);
#endif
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
        if (c.path.ends_with("bad_pos.json")) console.ExpectError(c.cause);  // and the crash report's copy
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

// --- The progress record and the random placement ---

std::vector<engine::Vector2> Places(const std::vector<Map::LevelItemData>& items) {
    std::vector<engine::Vector2> out;
    for (const auto& item : items) out.push_back(item.pos);
    return out;
}

// Every item stands on a place of the list with that place's order, and no place twice.
void ExpectOwnPlaces(const std::vector<Map::LevelItemData>& items, const nlohmann::json& data) {
    std::set<std::pair<float, float>> used;
    for (const auto& item : items) {
        bool listed = false;
        for (const auto& place : data["randomPosAndOder"]) {
            listed = listed || (place["key"]["x"].get<float>() == item.pos.x &&
                                place["key"]["y"].get<float>() == item.pos.y &&
                                place["value"].get<int>() == item.sortingOrder);
        }
        EXPECT_TRUE(listed) << item.ID;
        EXPECT_TRUE(used.insert({item.pos.x, item.pos.y}).second) << item.ID << " shares a place";
    }
}

TEST_F(MapLevelFindItTest, AFirstPlayPlacesTheRandomItemsOnDistinctPlacesAndSavesTheRecordAtOnce) {
    const nlohmann::json data = Data(3, 4);
    engine::Random::InitState(11);
    auto level = FindIt(Reef(data));
    ASSERT_TRUE(Load(level));
    const auto record = level->CurrentRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->randomItem.size(), 3u);
    ExpectOwnPlaces(record->randomItem, data);
    EXPECT_FALSE(level->IsContinue());
    // Saved at once: the file is there before any batch runs.
    EXPECT_TRUE(fs::exists(NativeDataManager::RecordPath("reef_FindIt")));

    // Each random item stands at its world place under "RandomTreasures", with its order.
    engine::Transform* randoms = engine::GameObject::Find("RandomTreasures")->transform();
    ASSERT_EQ(randoms->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        engine::Transform* item = randoms->GetChild(i);
        EXPECT_EQ(item->position().xy(), record->randomItem[static_cast<std::size_t>(i)].pos);
        EXPECT_EQ(item->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder,
                  record->randomItem[static_cast<std::size_t>(i)].sortingOrder);
    }
    EXPECT_EQ(level->FindItems().size(), 4u);  // the fixed Shell and three random ones

    // The same seed gives the same placement.
    const auto first = Places(record->randomItem);
    engine::Random::InitState(11);
    level->GetLevelData("reef", GameType::FindIt, true);
    EXPECT_EQ(Places(level->CurrentRecord()->randomItem), first);

    // A placement after a pass draws from every place again: with three of four places used up
    // by the first, a second and third would otherwise run out.
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        engine::Random::InitState(seed);
        level->GetLevelData("reef", GameType::FindIt, true);
        ASSERT_EQ(level->CurrentRecord()->randomItem.size(), 3u);
        ExpectOwnPlaces(level->CurrentRecord()->randomItem, data);
        EXPECT_TRUE(level->CurrentRecord()->findItemID.empty());
    }
    EXPECT_EQ(level->levelData().randomPosAndOder.size(), 4u);
}

TEST_F(MapLevelFindItTest, AResumedPlayKeepsTheRecordsPlacesAndHidesWhatWasFound) {
    struct Case {
        const char* name;
        bool withPlaces;  // the record holds a placement
    };
    for (const Case& c : {Case{"kept places", true}, Case{"empty list placed anew", false}}) {
        SCOPED_TRACE(c.name);
        NativeDataManager::ResetForTests();
        const nlohmann::json data = Data(3, 4);
        {
            auto record = Record();
            record->findItemID = {"s1", "r2"};
            record->findItemAndCount["Shell"] = 2;
            if (c.withPlaces) {
                record->randomItem = {Map::LevelItemData("r1", "Shell", 5, 2.5f, 23),
                                      Map::LevelItemData("r2", "Shell", 1, 0.5f, 20),
                                      Map::LevelItemData("r3", "Shell", 1, 2.5f, 22)};
            }
            record->Save(true);
        }
        NativeDataManager::ResetForTests();  // read back from the file, as on a new run
        auto level = FindIt(Reef(data));
        ASSERT_TRUE(Load(level));
        EXPECT_TRUE(level->IsContinue());
        EXPECT_EQ(engine::GameObject::Find("Treasures")->transform()->childCount(), 0);  // s1 was found
        engine::Transform* randoms = engine::GameObject::Find("RandomTreasures")->transform();
        ASSERT_EQ(randoms->childCount(), 2);  // r2 was found
        const auto& placed = level->CurrentRecord()->randomItem;
        ASSERT_EQ(placed.size(), 3u);
        ExpectOwnPlaces(placed, data);
        if (c.withPlaces) {
            EXPECT_EQ(randoms->GetChild(0)->position().xy(), engine::Vector2(5, 2.5f));
            EXPECT_EQ(randoms->GetChild(1)->position().xy(), engine::Vector2(1, 2.5f));
        }
        levels->UnLoadCurrentLevel({});
        ASSERT_TRUE(Settle());
    }
}

TEST_F(MapLevelFindItTest, BadLevelDataEndsInTheLoadFailure) {
    struct Case {
        const char* name;
        std::string text;
        const char* cause;
        int placesFor;       // with text empty: random items for the four places
        const char* report;  // what the crash reporter gets
    };
    for (const Case& c :
         {Case{"a JSON null", "null", "holds nothing", 0, "remoteLevelData ==null"},
          Case{"not JSON", "{\"findItem\": [", "reef_pos.json", 0, "reef_pos.json"},
          Case{"fewer places than random items", "", "has 4 random places for 5 random items", 5, nullptr}}) {
        SCOPED_TRACE(c.name);
        PictureFiles files = c.text.empty() ? Reef(Data(c.placesFor, 4)) : Reef();
        if (!c.text.empty()) test_support::WriteTextFile(files.positions, c.text);
        auto level = FindIt(files);
        console.ExpectError(testing::HasSubstr(c.cause));
        console.ExpectError(testing::HasSubstr("level load fail Other"));
        if (c.report != nullptr) console.ExpectError(testing::HasSubstr(c.report));
        int failed = 0;
        levels->LoadLevel(level, {}, [&] { ++failed; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
        // A broken file in the picture folders is deleted so that it is fetched again.
        EXPECT_EQ(fs::exists(files.positions), c.text.empty());
        Frames(90);  // the delayed close after the failure
        console.Clear();
    }
}

// Packaged level data that arrives from the asset manager but does not parse ends through the
// same failure path, from inside the asset manager's callback; the shipped file is never deleted.
TEST_F(MapLevelFindItTest, PackagedLevelDataThatArrivesButDoesNotParseEndsInTheLoadFailure) {
    struct Case {
        const char* name;
        const char* file;  // also the address's last part
        std::string text;
        const char* report;  // what the crash reporter's log gets first
    };
    const std::vector<Case> cases{{"not JSON", "broken", "{\"findItem\": [", "Serialize fail: {\"findItem\": ["},
                                  {"a JSON null", "empty", "null", "remoteLevelData is null , Serialize data is : null"}};
    const PictureFiles files = WritePicture(Downloads(), "reef");
    const fs::path content = dataDir.path() / "packaged";
    nlohmann::json entries = nlohmann::json::array();
    for (const Case& c : cases) {
        test_support::WriteTextFile(content / (std::string(c.file) + ".json"), c.text);
        entries.push_back({{"address", std::string("LevelResources/") + c.file},
                           {"type", "TextAsset"},
                           {"file", std::string(c.file) + ".json"}});
    }
    test_support::WriteTextFile(content / "catalog.json", nlohmann::json{{"entries", entries}}.dump());
    ASSERT_TRUE(engine::Addressables::LoadContentCatalog(content / "catalog.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::cloud::CrashReporter::Instance().Clear();
        auto level = std::make_shared<Map::MapLevelFindIt>("reef", files.map.string(), files.adapter.string(),
                                                           files.scene.string(), std::string("LevelResources/") + c.file,
                                                           false, false, false, true);
        console.ExpectErrors(2);  // the parse error and its crash report
        console.ExpectError(testing::AllOf(testing::HasSubstr("LoadLevelBefore fail :"),
                                           testing::HasSubstr("level load fail Other")));
        int failed = 0, completed = 0;
        levels->LoadLevel(level, [&] { ++completed; }, [&] { ++failed; });
        ASSERT_TRUE(Settle());
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(AssetBundleMgr::Count(), 0u);
        EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
        EXPECT_TRUE(fs::exists(content / (std::string(c.file) + ".json")));
        ASSERT_FALSE(CrashLog().empty());
        EXPECT_EQ(CrashLog().front(), c.report);
        EXPECT_EQ(CrashLog().back().rfind("LoadLevelBefore fail : ", 0), 0u);
        Frames(90);  // the delayed close after the failure
        console.Clear();
    }
}

TEST_F(MapLevelFindItTest, ABrokenLevelDataFileOutsideThePictureFoldersIsKept) {
    PictureFiles files = Reef();
    const fs::path outside = dataDir.path() / "elsewhere_pos.json";
    test_support::WriteTextFile(outside, "[1, 2");
    auto level = std::make_shared<Map::MapLevelFindIt>("reef", files.map.string(), files.adapter.string(),
                                                       files.scene.string(), outside.string(), false, false,
                                                       false, false);
    console.ExpectErrors(3);
    levels->LoadLevel(level, {}, {});
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_EQ(CrashLog().front().rfind("Serialize fail: [1, 2", 0), 0u);
}

// --- The camera ---

TEST_F(MapLevelFindItTest, TheViewIsPulledInsideTheArea) {
    using V = engine::Vector2;
    struct Case {
        const char* name;
        V viewLB, viewTR, shift;
    };
    // The area is (0, 0) to (10, 20).
    for (const Case& c : {
             Case{"inside", {2, 2}, {8, 18}, {0, 0}},
             Case{"below and left", {-3, -1}, {3, 9}, {-3, -1}},
             Case{"above and right", {6, 15}, {12, 24}, {2, 4}},
             Case{"on the lower left edges", {0, 0}, {4, 4}, {0, 0}},
             Case{"wider than the area: the right edge wins", {-2, 5}, {13, 9}, {3, 0}},
             Case{"taller than the area: the top edge wins", {3, -4}, {6, 25}, {0, 5}},
             Case{"both, shifted down-left first", {-2, -4}, {13, 25}, {3, 5}},
         }) {
        EXPECT_EQ(Map::MapLevelFindIt::CameraShift(c.viewLB, c.viewTR, {0, 0}, {10, 20}), c.shift) << c.name;
    }
    // The opening size: 5 or less opens as 6, more as it is.
    for (auto [size, opens] : {std::pair{5.0f, 6.0f}, {5.5f, 5.5f}, {3.0f, 6.0f}, {9.0f, 9.0f}}) {
        Map::LevelData data;
        data.cameraSize = size;
        EXPECT_EQ(data.OpeningCameraSize(), opens) << size;
    }
}

// --- The animated treasures ---

TEST_F(MapLevelFindItTest, AnimatedTreasureIdsAreTheShortestTextOfTheirPlaceAndStayUnique) {
    auto level = FindIt(Reef());
    ASSERT_TRUE(Load(level));
    EXPECT_TRUE(level->AnimationTreasures().empty());  // the crab carries no treasure
    engine::Transform* carriers = engine::GameObject::Find("TreasuresOnWhatAnimation")->transform();
    auto carrier = [carriers](float x, float y) {
        engine::GameObject* c = engine::GameObject::Create("turtle_", carriers);
        c->transform()->SetPosition({x, y, 0});
        engine::GameObject* t = engine::GameObject::Create("Pearl", c->transform());
        t->AddComponent<engine::SpriteRenderer>();
        t->AddComponent<Map::InteractionItem>()->itemName = "Pearl";
        return t->transform();
    };
    carrier(17.89f, 24.07f);
    carrier(17.89f, 24.07f);
    engine::Transform* third = carrier(6, 0.5f);
    console.ExpectError(testing::HasSubstr("turtle_17.8924.07 is taken"));
    level->LoadAnimationTreasures();
    std::vector<std::string> ids;
    for (const auto& [id, item] : level->AnimationTreasures()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"turtle_17.8924.07", "turtle_17.8924.07#2", "turtle_60.5"}));
    // Filed by area, not entered among the fixed and random items (the Shell and three random ones).
    EXPECT_EQ(level->FindItems().size(), 4u);
    ASSERT_TRUE(level->FindAreaItems().contains(2));
    EXPECT_EQ(level->FindAreaItems().at(2).back().Transform.get(), third);
    EXPECT_EQ(level->FindAreaItems().at(2).back().LevelItemData.prefabName, "Pearl");
}

}  // namespace
}  // namespace ph::level_test
