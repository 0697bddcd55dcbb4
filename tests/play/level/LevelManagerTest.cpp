// The level manager: what a load marks and records at once, the pre-cache of the next picture, the
// unloads, the order of loads and unloads, and the typed access to the current level.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Time.h"
#include "game/content/MapAssetMgr.h"
#include "game/content/OneTypesLevelConfig.h"
#include "play/level/FixtureCatalogue.h"
#include "play/level/LevelFixture.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/MapLevelFindIt.h"

namespace ph::level_test {
namespace {

class LevelManagerTest : public LevelFixture {
protected:
    // A catalogue of the type with the pictures in order, put in the global data's cache.
    static std::shared_ptr<OneTypesLevelConfig> Catalogue(ELevelType type, const std::vector<std::string>& ids) {
        return test_support::CacheFixtureCatalogue(type, ids);
    }

    // Loads through the manager and runs frames until nothing runs.
    void LoadAndSettle(const std::shared_ptr<Map::MapLevelBase>& level,
                       Map::LevelManager::Action complete = {}, Map::LevelManager::Action fail = {}) {
        levels->LoadLevel(level, std::move(complete), std::move(fail));
        ASSERT_TRUE(Settle());
    }
};

TEST_F(LevelManagerTest, AFindItLoadMarksItsEntryOpenedAtOnceAndRecordsTheLevel) {
    Catalogue(ELevelType::Find_It, {"reef", "dune", "moor"});
    struct Case {
        std::string mapID;
        std::vector<bool> opened;
    };
    for (const Case& c : {Case{"dune", {false, true, false}}, Case{"nowhere", {false, false, false}}}) {
        PlayerDataMgr::Instance().ResetForTests();
        auto level = MakeLevel(WritePicture(Downloads(), c.mapID));
        fs::remove(level->MapAssetBundlePath());  // the load fails later; the marking happens first
        console.ExpectError("file exists is false");
        levels->LoadLevel(level, {}, {});
        PlayerThisTypeLevelData& progress =
            PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It);
        std::vector<bool> opened;
        for (int i = 0; i < progress.LevelCount(); ++i)
            opened.push_back(progress.GetPlayerLevelData(i)->isOpened);
        EXPECT_EQ(opened, c.opened) << c.mapID;
        ASSERT_TRUE(Settle());
    }
}

TEST_F(LevelManagerTest, TheFieldsDescribeTheLevelFromTheStartOfItsLoad) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"), false, false, false, GameType::Match);
    Frames(3);
    levels->LoadLevel(level, {}, {});
    EXPECT_EQ(levels->currentMapBase, level);
    EXPECT_EQ(levels->currentMapID, "reef");
    EXPECT_EQ(levels->currentGameType, GameType::Match);
    EXPECT_EQ(levels->currentLevelType, ELevelType::Match);
    EXPECT_FLOAT_EQ(levels->LoadingTime(), static_cast<float>(engine::Time::unscaledTime()));
    EXPECT_EQ(levels->mapAnalyticsData.mapID, "reef");
    EXPECT_TRUE(levels->mapAnalyticsData.isNewMap);
    EXPECT_TRUE(engine::StoredSettings::HasKey("Match_reef_anlytics_data"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(effect->ShowEffectCount(), 1);
}

// What a load pre-caches once it has completed: find-it [reef, dune], match [kelp, reef].
struct PreCacheCase {
    const char* name;
    const char* mapID;
    GameType type;
    std::vector<std::string> findItPictures;  // find-it pictures asked for (MapAssetMgr's table)
    std::vector<std::string> matchPictures;   // match pictures asked for
    std::size_t files;                        // downloads queued
    const char* level;                        // the level number of the level start ("" for none)
};
void PrintTo(const PreCacheCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelManagerPreCacheTest : public LevelManagerTest, public testing::WithParamInterface<PreCacheCase> {};

TEST_P(LevelManagerPreCacheTest, CachesTheNextPictureOfItsKind) {
    const PreCacheCase& c = GetParam();
    Catalogue(ELevelType::Find_It, {"reef", "dune"});
    Catalogue(ELevelType::Match, {"kelp", "reef"});
    auto level = MakeLevel(WritePicture(Downloads(), c.mapID), false, false, false, c.type);
    bool completed = false;
    LoadAndSettle(level, [&] {
        completed = true;
        // The completion runs before the pre-cache.
        EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    });
    ASSERT_TRUE(completed);
    std::vector<std::string> findIt, match;
    for (const auto& [id, picture] : MapAssetMgr::Instance()->FindItMapAssetsDic()) findIt.push_back(id);
    for (const auto& [id, picture] : MapAssetMgr::Instance()->MatchMapAssetsDic()) match.push_back(id);
    EXPECT_EQ(findIt, c.findItPictures);
    EXPECT_EQ(match, c.matchPictures);
    EXPECT_EQ(NetworkTools::WaitingCount(), c.files);
    EXPECT_EQ(effect->ShowEffectCount(), 1);
    // The level start carries the 1-based position in the level's own catalogue.
    const auto starts = AnalyticsCalls("LevelStart");
    if (*c.level == '\0') {
        EXPECT_TRUE(starts.empty());
    } else {
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0][2], c.level);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelManagerPreCacheTest,
    testing::Values(
        // The next find-it picture (all four files); the match form of reef is the last: none.
        PreCacheCase{"FindItFirst", "reef", GameType::FindIt, {"dune"}, {}, 4, "1"},
        // The last find-it picture: none; dune has no match level, so the first one's adapter and positions.
        PreCacheCase{"FindItLastWithoutMatch", "dune", GameType::FindIt, {}, {"kelp"}, 2, "2"},
        PreCacheCase{"MatchFirst", "kelp", GameType::Match, {}, {"reef"}, 4, "1"},
        PreCacheCase{"MatchLast", "reef", GameType::Match, {}, {}, 0, "2"},
        PreCacheCase{"Challenge", "reef", GameType::Challenge, {}, {}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelManagerTest, UnloadingWithoutACurrentLevelRunsNothing) {
    int completed = 0;
    levels->UnLoadCurrentLevel([&] { ++completed; });
    levels->UnLoadCurrentEventsLevel([&] { ++completed; });
    Frames(3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(effect->HitEffectCount(), 0);
    EXPECT_FALSE(levels->IsBusy());
}

TEST_F(LevelManagerTest, TheFieldsAreClearedAtOnceWhileTheUnloadRuns) {
    LoadAndSettle(MakeLevel(WritePicture(Downloads(), "reef")));
    int completed = 0;
    levels->UnLoadCurrentLevel([&] { ++completed; });
    EXPECT_EQ(levels->currentMapBase, nullptr);
    EXPECT_EQ(levels->currentMapID, "");
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "reef_scene"}));
    EXPECT_TRUE(levels->IsBusy());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(effect->HitEffectCount(), 1);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
}

TEST_F(LevelManagerTest, TheEventsUnloadKeepsTheLevelAndClearsTheMapIdAtItsEnd) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"), false, false, false, GameType::Events);
    LoadAndSettle(level);
    std::string idAtCompletion = "unset";
    levels->UnLoadCurrentEventsLevel([&] { idAtCompletion = levels->currentMapID; });
    EXPECT_EQ(levels->currentMapID, "reef");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(idAtCompletion, "");
    EXPECT_EQ(levels->currentMapBase, level);
    EXPECT_EQ(effect->HitEffectCount(), 1);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
}

TEST_F(LevelManagerTest, ALoadAskedDuringAnUnloadWaitsAndKeepsItsPicture) {
    LoadAndSettle(MakeLevel(WritePicture(Downloads(), "reef")));
    auto next = MakeLevel(WritePicture(Downloads(), "dune"));
    std::vector<std::string> order;
    levels->UnLoadCurrentLevel([&] { order.push_back("unloaded reef"); });
    levels->LoadLevel(next, [&] { order.push_back("loaded dune"); }, {});
    EXPECT_EQ(levels->currentMapBase, next);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(order, (std::vector<std::string>{"unloaded reef", "loaded dune"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "dune_scene"}));
    EXPECT_EQ(AssetBundleMgr::Count(), 3u);
    EXPECT_NE(AssetBundleMgr::Get("dune_map"), nullptr);
    EXPECT_TRUE(culling->IsEliminate());
    EXPECT_TRUE(touch->isTouch);
}

TEST_F(LevelManagerTest, AnUnloadAskedDuringALoadWaitsForTheLoadToComplete) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    std::vector<std::string> order;
    levels->LoadLevel(level, [&] { order.push_back("loaded"); }, {});
    levels->UnLoadCurrentLevel([&] { order.push_back("unloaded"); });
    EXPECT_EQ(levels->currentMapBase, nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "unloaded"}));
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
    EXPECT_EQ(AssetBundleMgr::Count(), 0u);
}

TEST_F(LevelManagerTest, AFailureWhileAnotherLevelUnloadsTakesNothingFromTheLevelAfterIt) {
    LoadAndSettle(MakeLevel(WritePicture(Downloads(), "reef")));
    // dune's adapter does not open: its load fails once reef is gone, while moor waits behind it.
    const PictureFiles broken = WritePicture(Downloads(), "dune");
    test_support::WriteTextFile(broken.adapter, "not an archive");
    auto dune = MakeLevel(broken);
    auto moor = MakeLevel(WritePicture(Downloads(), "moor"));
    std::vector<std::string> order;
    levels->UnLoadCurrentLevel([&] { order.push_back("unloaded reef"); });
    levels->LoadLevel(
        dune, [&] { order.push_back("loaded dune"); }, [&] { order.push_back("dune failed"); });
    levels->LoadLevel(moor, [&] { order.push_back("loaded moor"); }, {});
    console.ExpectError("Failed to load AssetBundle!" + broken.adapter.string());
    console.ExpectError("Asset Bundle Load Fail");
    console.ExpectErrors(2);  // the engine's two failed opens
    ASSERT_TRUE(Settle());
    EXPECT_EQ(order, (std::vector<std::string>{"unloaded reef", "dune failed", "loaded moor"}));
    // dune was no longer current when it failed: moor stays the current level, with its picture.
    EXPECT_EQ(levels->currentMapBase, moor);
    EXPECT_EQ(levels->currentMapID, "moor");
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "moor_scene"}));
    EXPECT_EQ(AssetBundleMgr::Count(), 3u);
    EXPECT_NE(AssetBundleMgr::Get("moor_adapter"), nullptr);
    EXPECT_FALSE(fs::exists(broken.adapter));
}

TEST_F(LevelManagerTest, AFailedCurrentLevelIsClearedAndItsFailActionRunsAfterItsUnload) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    level->throwIn = {"OnSceneLoaded"};
    console.ExpectError("OnSceneLoaded broke");
    console.ExpectError("OnSceneLoaded fail");
    std::vector<std::string> scenesAtFailure;
    LoadAndSettle(level, {}, [&] { scenesAtFailure = SceneNames(); });
    EXPECT_EQ(scenesAtFailure, std::vector<std::string>{"Game"});
    EXPECT_EQ(levels->currentMapBase, nullptr);
    EXPECT_EQ(levels->currentMapID, "");
    EXPECT_EQ(effect->ShowEffectCount(), 0);
    EXPECT_EQ(effect->HitEffectCount(), 1);
}

// The typed accessors: the level itself when it is of that mode; otherwise the mismatch (when
// there is a level), then the missing level, and null.
struct AccessorCase {
    const char* name;
    std::function<void*(Map::LevelManager&)> get;
};

TEST_F(LevelManagerTest, TypedAccessReportsAMismatchAndAMissingLevelWithTheirTexts) {
    const std::vector<AccessorCase> accessors = {
        {"MapLevelFindIt", [](Map::LevelManager& m) -> void* { return m.MapLevelFindIt(); }},
        {"MapLevelMatch", [](Map::LevelManager& m) -> void* { return m.MapLevelMatch(); }},
        {"MapLevelEvents", [](Map::LevelManager& m) -> void* { return m.MapLevelEvents(); }},
        {"MapLevelChallenge", [](Map::LevelManager& m) -> void* { return m.MapLevelChallenge(); }},
    };
    const PictureFiles files = WritePicture(Downloads(), "reef");
    for (const AccessorCase& a : accessors) {
        for (bool withLevel : {false, true}) {
            sdk::cloud::CrashReporter::Instance().Clear();
            levels->currentMapBase = withLevel ? MakeLevel(files) : nullptr;
            if (withLevel) console.ExpectError("并不是当前类型");
            console.ExpectError(std::string("request ") + a.name + " currentMapBase is null");
            console.ExpectError("currentMapBase is null");
            EXPECT_EQ(a.get(*levels), nullptr) << a.name;
            EXPECT_EQ(CrashLog(),
                      withLevel ? std::vector<std::string>{std::string("request ") + a.name + " as fail"}
                                : std::vector<std::string>{})
                << a.name;
            EXPECT_EQ(CrashReports(),
                      std::vector<std::string>{std::string("request ") + a.name + " currentMapBase is null"});
        }
    }
    // A find-it level is found as one, with no report.
    auto findIt = std::make_shared<Map::MapLevelFindIt>("reef", files.map.string(), files.adapter.string(),
                                                        files.scene.string(), files.positions.string(), false,
                                                        false, false, false);
    levels->currentMapBase = findIt;
    sdk::cloud::CrashReporter::Instance().Clear();
    EXPECT_EQ(levels->MapLevelFindIt(), findIt.get());
    EXPECT_TRUE(CrashReports().empty());
    EXPECT_EQ(levels->EventsView(), nullptr);
    levels->currentMapBase = nullptr;
}

TEST_F(LevelManagerTest, AFindDuringALevelOfAnotherModeFindsNothing) {
    auto match = MakeLevel(WritePicture(Downloads(), "reef"), false, false, false, GameType::Match);
    levels->currentMapBase = match;
    engine::GameObject* item = engine::GameObject::Create("Shell");
    console.ExpectError("并不是当前类型");
    console.ExpectError("request MapLevelFindIt currentMapBase is null");
    console.ExpectError("currentMapBase is null");
    levels->FindItem(item->transform());
    EXPECT_TRUE(match->calls.empty());
    EXPECT_FALSE(item->isDestroying());
    levels->currentMapBase = nullptr;
}

TEST_F(LevelManagerTest, TheLevelClockAddsScaledFrameTime) {
    Map::LevelStatisticsData::mapTime = 1;
    engine::Time::SetTimeScale(0.5f);
    CoroutineTools::Instance()->AddUpdateFunction({levels, &Map::LevelManager::UpdateLevelTime});
    player.Step(0.2);
    EXPECT_FLOAT_EQ(Map::LevelStatisticsData::mapTime, 1.1f);
    CoroutineTools::Instance()->RemoveUpdateFunction({levels, &Map::LevelManager::UpdateLevelTime});
    player.Step(0.2);
    EXPECT_FLOAT_EQ(Map::LevelStatisticsData::mapTime, 1.1f);
    Map::LevelStatisticsData::Reset();
    EXPECT_EQ(Map::LevelStatisticsData::mapTime, 0);
    EXPECT_EQ(Map::LevelStatisticsData::useHintNum, 0);
}

}  // namespace
}  // namespace ph::level_test
