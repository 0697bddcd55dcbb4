// The match mode's loading: the pair-position file (a local file, or the packaged text asset), the
// progress record "<mapID>_Match" and its random arrangement, both objects of every pair placed and
// registered for culling, the camera, the thumbnails, and the clean-up at unload.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/physics/BoxCollider2D.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/MatchFixture.h"

namespace ph::level_test {
namespace {

class MapLevelMatchTest : public MatchFixture {
protected:
    // The placed copies under a parent, in order.
    static std::vector<engine::Transform*> Placed(const char* parent) {
        std::vector<engine::Transform*> out;
        engine::Transform* root = engine::GameObject::Find(parent)->transform();
        for (int i = 0; i < root->childCount(); ++i) {
            if (root->GetChild(i)->name().ends_with("(Clone)") && !root->GetChild(i)->gameObject()->isDestroying())
                out.push_back(root->GetChild(i));
        }
        return out;
    }
    static std::vector<std::string> StateNames(const MatchTreasuresData& record) {
        std::vector<std::string> names;
        for (const auto& s : record.treasuresStateList) names.push_back(s.treasureName);
        return names;
    }
    static engine::Vector2 Local(engine::Transform* t) { return t->localPosition().xy(); }
};

TEST_F(MapLevelMatchTest, AFirstPlayListsEveryKindUnfoundSavesAtOnceAndPlacesBothObjectsOfEachPair) {
    const auto data = Data();
    auto level = Match(Reef(data), 3);
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(levels->MapLevelMatch(), level.get());
    EXPECT_EQ(level->LevelType(), ELevelType::Match);
    EXPECT_EQ(level->Type(), GameType::Match);

    const auto record = level->CurLevelTreasuresData();
    ASSERT_NE(record, nullptr);
    // One entry per named kind, in the file's key order, none found; saved before any batch runs.
    EXPECT_EQ(StateNames(*record), kKinds);
    for (const auto& s : record->treasuresStateList) EXPECT_FALSE(s.haveFind) << s.treasureName;
    EXPECT_TRUE(record->treasuresHaveFoundList.empty());
    EXPECT_TRUE(fs::exists(NativeDataManager::RecordPath("reef_Match")));
    EXPECT_EQ(level->allNeedFindCount(), 4);
    EXPECT_EQ(level->allPassCount(), 0);
    EXPECT_FALSE(level->IsContinue());

    // The arrangement is the seeded shuffle of the file's pairs, given to the ids in file order.
    const auto shuffled = Map::MapLevelMatch::RandomSortList(
        Map::MatchLevelData::Parse(data.dump(), "reef").posRandomDatas, Seeded(3));
    ASSERT_EQ(record->curRandomTreasuresAndPos.size(), 3u);
    const std::vector<std::string> randomIds{"shell", "star", "bell"};
    for (std::size_t i = 0; i < randomIds.size(); ++i)
        EXPECT_EQ(record->curRandomTreasuresAndPos.at(randomIds[i]), shuffled[i]) << randomIds[i];

    // Eight objects: six random under "RandomTreasures", the fixed pair under "Treasures"; each
    // with effect Match, at its local place, its lowest order the place's (offsets kept: 4, 6 ->
    // n, n + 2), and registered with the culling.
    EXPECT_EQ(Placed("RandomTreasures").size(), 6u);
    EXPECT_EQ(Placed("Treasures").size(), 2u);
    ASSERT_EQ(level->AllItemTransform().size(), 4u);
    auto expectAt = [&](engine::Transform* item, const Map::MatchPosData& at, const std::string& id) {
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->name(), id + "(Clone)");
        EXPECT_EQ(Local(item), at.pos) << id;
        EXPECT_EQ(item->localPosition().z, 0);
        EXPECT_EQ(Orders(item), (std::vector<int>{at.sortingOrder, at.sortingOrder + 2})) << id;
        auto* interaction = item->gameObject()->GetComponent<Map::InteractionItem>();
        ASSERT_NE(interaction, nullptr);
        EXPECT_EQ(interaction->interactionEffect, Map::InteractionEffect::Match) << id;
        EXPECT_TRUE(culling->CellStatus(culling->GetItemArea(item)).has_value()) << id;
    };
    for (const auto& [id, pair] : record->curRandomTreasuresAndPos) {
        const ItemDatas& items = level->AllItemTransform().at(id);
        expectAt(items._transform1.get(), pair.pos1, id);
        expectAt(items._transform2.get(), pair.pos2, id);
        EXPECT_EQ(items._transform1->parent()->name(), "RandomTreasures");
    }
    const ItemDatas& cup = level->AllItemTransform().at("cup");
    expectAt(cup._transform1.get(), {{3.5f, 0.2f}, 80}, "cup");
    expectAt(cup._transform2.get(), {{3.8f, 0.8f}, 90}, "cup");
    EXPECT_EQ(cup._transform1->parent()->name(), "Treasures");

    // The level was reported loading and started, with the match kind.
    ASSERT_EQ(AnalyticsCalls("LevelLoading").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("LevelLoading")[0][0], "2");
    ASSERT_EQ(AnalyticsCalls("LevelStart").size(), 1u);
    EXPECT_EQ(AnalyticsCalls("LevelStart")[0][1], "2");
    EXPECT_EQ(level->GetItemName("star"), "The star");
    EXPECT_EQ(level->GetItemName("nothing"), "nothing");
}

TEST_F(MapLevelMatchTest, AReopenedPicturePlacesOnlyThePairsNotMatchedAtTheSamePlaces) {
    const PictureFiles files = Reef();
    auto first = Match(files, 5);
    ASSERT_TRUE(Load(first));
    const auto arrangement = first->CurLevelTreasuresData()->curRandomTreasuresAndPos;
    // Three pairs matched: the found list and the states say so.
    for (const char* id : {"cup", "shell", "bell"}) {
        first->CurLevelTreasuresData()->treasuresHaveFoundList.push_back(id);
        for (auto& s : first->CurLevelTreasuresData()->treasuresStateList)
            s.haveFind = s.haveFind || s.treasureName == id;
    }
    EXPECT_TRUE(first->IsContinue());
    ASSERT_TRUE(Unload());
    // Saved at the unload: a fresh store reads it back from its file.
    NativeDataManager::ResetForTests();

    auto again = Match(files, 99);
    ASSERT_TRUE(Load(again));
    EXPECT_EQ(again->CurLevelTreasuresData()->curRandomTreasuresAndPos, arrangement);
    EXPECT_EQ(again->allPassCount(), 3);
    EXPECT_TRUE(again->IsContinue());
    ASSERT_EQ(again->AllItemTransform().size(), 1u);
    EXPECT_TRUE(Placed("Treasures").empty());
    const auto placed = Placed("RandomTreasures");
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(Local(placed[0]), arrangement.at("star").pos1.pos);
    EXPECT_EQ(Local(placed[1]), arrangement.at("star").pos2.pos);
}

TEST_F(MapLevelMatchTest, AStoredRecordThatCannotBePlayedIsMadeFreshAndSaved) {
    struct Case {
        const char* name;
        std::vector<TreasuresWhetherToFound> states;
        std::vector<std::string> found;
    };
    const PictureFiles files = Reef();
    for (const Case& c : {Case{"no kind listed", {}, {"shell"}},
                          Case{"every kind found", {{"cup", true}, {"shell", true}, {"star", true}, {"bell", true}},
                               {"cup", "shell", "star", "bell"}}}) {
        NativeDataManager::ResetForTests();
        auto stored = Record();
        stored->treasuresStateList = c.states;
        stored->treasuresHaveFoundList = c.found;
        stored->Save(true);
        NativeDataManager::ResetForTests();

        auto level = Match(files);
        ASSERT_TRUE(Load(level)) << c.name;
        const auto record = level->CurLevelTreasuresData();
        EXPECT_EQ(StateNames(*record), kKinds) << c.name;
        EXPECT_TRUE(record->treasuresHaveFoundList.empty()) << c.name;
        EXPECT_EQ(record->curRandomTreasuresAndPos.size(), 3u) << c.name;
        EXPECT_EQ(level->AllItemTransform().size(), 4u) << c.name;
        // The fresh record is the stored one now.
        NativeDataManager::ResetForTests();
        EXPECT_EQ(StateNames(*Record()), kKinds) << c.name;
        ASSERT_TRUE(Unload());
    }
}

TEST_F(MapLevelMatchTest, KindsWithoutPlacesAreLeftOutOfTheRecordSoThePictureCanBePassed) {
    // Four random ids for three pairs, and a named kind that no list places.
    auto level = Match(Reef(Data(3, {"pearl"}, {"pearl", "ghost"})));
    console.ExpectError("坐标对数和宝藏数量不对");
    console.ExpectError(testing::HasSubstr("the match kind ghost of reef has no places"));
    ASSERT_TRUE(Load(level));
    const auto record = level->CurLevelTreasuresData();
    EXPECT_EQ(StateNames(*record), kKinds);
    EXPECT_FALSE(record->curRandomTreasuresAndPos.contains("pearl"));
    EXPECT_EQ(level->AllItemTransform().size(), 4u);
    EXPECT_EQ(Placed("RandomTreasures").size(), 6u);
}

TEST_F(MapLevelMatchTest, RandomSortListInsertsEachElementAtTheDrawnIndex) {
    // Draws 0, 0, 2, 1 over [0, n]: a, then b before a, then c at the end, then d in second place.
    std::vector<int> draws{0, 0, 2, 1};
    std::vector<std::pair<int, int>> ranges;
    auto scripted = [&](int lo, int hi) {
        ranges.push_back({lo, hi});
        const int d = draws.front();
        draws.erase(draws.begin());
        return d;
    };
    EXPECT_EQ(Map::MapLevelMatch::RandomSortList(std::vector<std::string>{"a", "b", "c", "d"}, scripted),
              (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {0, 4}}));
}

TEST_F(MapLevelMatchTest, TheCameraOpensAtTheFileSizeAndMovesInsideThePlayableArea) {
    auto level = Match(Reef());
    ASSERT_TRUE(Load(level));
    // Size 0 in the file opens as 9; the minimum zoom comes from the level settings.
    EXPECT_EQ(camera->orthographicSize, 9);
    EXPECT_EQ(touch->minScale, 3);
    EXPECT_EQ(camera->transform()->position().z, -10);

    // A 40 x 60 playable area; at size 9 the view is 10.125 x 18 units (half 5.0625 x 9).
    struct Case {
        const char* name;
        float size, x, y;
        float expectX, expectY;
    };
    touch->SetArea(engine::Vector2{0, 0}, engine::Vector2{40, 60});
    const engine::Vector2 lb = touch->WorldPointLeftBottom();
    for (const Case& c : {Case{"inside", 9, 20, 30, 20, 30}, Case{"beyond the left", 9, 2, 30, lb.x + 5.0625f, 30},
                          Case{"beyond the bottom", 9, 20, 3, 20, lb.y + 9},
                          Case{"beyond the top right", 9, 38, 58, 40 - 5.0625f, 51},
                          // Taller and wider than the area: the top and right edges win.
                          Case{"larger than the area", 40, 20, 30, 40 - 22.5f, 60 - 40}}) {
        auto data = Data();
        data["orthographic_size"] = c.size;
        data["cameraPos"] = {{"x", c.x}, {"y", c.y}};
        level->ParseMatchData(data.dump());
        level->InitCamera();
        EXPECT_EQ(camera->orthographicSize, c.size) << c.name;
        EXPECT_NEAR(camera->transform()->position().x, c.expectX, 1e-3f) << c.name;
        EXPECT_NEAR(camera->transform()->position().y, c.expectY, 1e-3f) << c.name;
    }
}

TEST_F(MapLevelMatchTest, ATemplateWithoutInteractionItemIsPlacedAndCulledAndAnimationCollidersAreOff) {
    auto level = Match(Reef(Data(), "cup"));
    ASSERT_TRUE(Load(level));
    const ItemDatas& cup = level->AllItemTransform().at("cup");
    for (engine::Transform* item : {cup._transform1.get(), cup._transform2.get()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->gameObject()->GetComponent<Map::InteractionItem>(), nullptr);
        EXPECT_TRUE(culling->CellStatus(culling->GetItemArea(item)).has_value());
    }
    // A collider under "TreasuresOnWhatAnimation" cannot be hit in this mode.
    engine::Transform* carriers = engine::GameObject::Find("TreasuresOnWhatAnimation")->transform();
    for (auto* collider : carriers->gameObject()->GetComponentsInChildren<engine::BoxCollider2D>(true))
        EXPECT_FALSE(collider->enabled());
}

TEST_F(MapLevelMatchTest, ThumbnailsComeFromTheTreasuresAtlasOnceAndAMissingOneIsLogged) {
    auto level = Match(Reef());
    ASSERT_TRUE(Load(level));
    engine::SpritePtr star = level->GetThumbnailSprite("star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(level->GetThumbnailSprite("star"), star);
    console.ExpectError("The sprite atlas TreasuresAtlas has no sprite whale");
    console.ExpectError(testing::HasSubstr("获取宝藏缩略图失败"));
    EXPECT_EQ(level->GetThumbnailSprite("whale"), nullptr);
}

TEST_F(MapLevelMatchTest, TheUnloadSavesTheRecordAndDropsTheLevelsState) {
    auto level = Match(Reef());
    ASSERT_TRUE(Load(level));
    auto record = level->CurLevelTreasuresData();
    record->treasuresHaveFoundList.push_back("star");
    ASSERT_TRUE(Unload());
    EXPECT_EQ(level->CurLevelTreasuresData(), nullptr);
    EXPECT_EQ(level->TreasurePosAssetMatchData(), nullptr);
    EXPECT_TRUE(level->AllItemTransform().empty());
    EXPECT_TRUE(level->OneFindItem().itemName.empty());
    NativeDataManager::ResetForTests();
    EXPECT_EQ(Record()->treasuresHaveFoundList, std::vector<std::string>{"star"});
    // The level clock stopped.
    const float stopped = Map::LevelStatisticsData::mapTime;
    Frames(3);
    EXPECT_EQ(Map::LevelStatisticsData::mapTime, stopped);
}

TEST_F(MapLevelMatchTest, UnreadablePairPositionsFailTheLoadThroughTheBasesFailurePath) {
    struct Case {
        const char* name;
        bool packaged;
        std::string path;
        // Besides the load failure: the reader's complaint, then the failure's own text.
        std::vector<std::string> errors;
    };
    const PictureFiles files = Reef();
    const fs::path bad = Downloads() / "bad_match.json";
    for (const Case& c :
         {Case{"missing file", false, (dataDir.path() / "none.json").string(), {"> file not found"}},
          Case{"not a pair-position file", false, bad.string(), {"> match宝藏坐标文件反序列化失败", "> " + bad.string()}},
          // The asset manager answers none: the load fails, it does not wait.
          Case{"no such text asset", true, "LevelResources/none_TreasurePosAssetMatch",
               {"> isPkg JsonConvertStringToObj fail : ", "> there is no pair-position text"}}}) {
        test_support::WriteTextFile(bad, "[1, 2");
        auto level = std::make_shared<Map::MapLevelMatch>("reef", files.map.string(), files.scene.string(),
                                                          files.adapter.string(), c.path, false, false, false,
                                                          c.packaged);
        for (const auto& e : c.errors) console.ExpectError(testing::StartsWith(e));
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
        if (!c.packaged && c.path == bad.string()) {
            // A downloaded file that does not parse is deleted so that it is fetched again.
            EXPECT_FALSE(fs::exists(bad));
            EXPECT_THAT(CrashLog(), testing::Contains(testing::StartsWith("Match Read File Fail : ")));
        }
    }
}

TEST_F(MapLevelMatchTest, ThePackagedOceanLoadsFromTheShippedFilesAndItsPositionsTextAsset) {
    auto path = [](std::string_view kind) { return PackagePictureConfig::GetPackageAssetPath("ocean", std::string(kind)); };
    const std::string positions = path(MapAsset::_treasurePosAssetMatch);
    auto level = std::make_shared<Map::MapLevelMatch>("ocean", path(MapAsset::_mapAsset), path(MapAsset::_sceneAsset),
                                                      path(MapAsset::_adapterAssetMatch),
                                                      positions, true, true, true,
                                                      true);
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "ocean_scene"}));
    EXPECT_EQ(level->allNeedFindCount(), 14);
    EXPECT_EQ(level->AllItemTransform().size(), 14u);
    EXPECT_EQ(Placed("RandomTreasures").size(), 20u);
    EXPECT_EQ(Placed("Treasures").size(), 8u);
    EXPECT_EQ(camera->orthographicSize, 10);
    for (const auto& [id, items] : level->AllItemTransform()) EXPECT_NE(level->GetThumbnailSprite(id), nullptr) << id;
}

}  // namespace
}  // namespace ph::level_test
