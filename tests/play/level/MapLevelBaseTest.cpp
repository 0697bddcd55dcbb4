// The level base's load pipeline over small pictures written per test: the file check, the three
// archives (asynchronous, then synchronous), the map data, the tiles and decorations, the touch
// area, the mode's hooks, the failure path and its delayed close.

#include <gtest/gtest.h>

#include <future>

#include <ostream>

#include "engine/render/SpriteRenderer.h"
#include "framework/views/DialogView.h"
#include "framework/views/LoadingView.h"
#include "play/level/LevelFixture.h"

namespace ph::level_test {
namespace {

using Error = Map::MapLevelBaseLoadError;
using ErrorType = Error::ErrorType;

class MapLevelBaseTest : public LevelFixture {
protected:
    // Loads through the level itself (not the manager) and runs frames until the load and any
    // unload after it have ended; true when the completion ran.
    bool Load(const std::shared_ptr<TestLevel>& level) {
        bool completed = false;
        level->LoadLevel([&completed] { completed = true; }, [this] { ++failed; });
        EXPECT_TRUE(RunUntil([&] { return !level->IsLoading() && !levels->IsBusy(); }));
        return completed;
    }
    // The message of a failed load, as the log and the crash report get it.
    static std::string Failure(ErrorType type, const std::string& message) {
        return "level load fail " + Error::ToString(type) + " \n" + message;
    }
    // The details line of the crash key for the written picture, without "other".
    static std::string DetailsOf(const PictureFiles& files) {
        return "\nLevelType:Find_It\nmapID:" + files.id + "\nMapABPath:" + files.map.string() +
               "\nMapLevelScenePath:" + files.scene.string() + "\nLevelABPath:" + files.adapter.string();
    }

    int failed = 0;
};

TEST_F(MapLevelBaseTest, LoadsAPictureBesideTheGameScene) {
    const PictureFiles files = WritePicture(Downloads(), "reef");
    auto level = MakeLevel(files);
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "reef_scene"}));
    EXPECT_EQ(AssetBundleMgr::Count(), 3u);
    EXPECT_NE(AssetBundleMgr::Get("reef_map"), nullptr);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"EstOrdinaryBefore", "OnSceneLoaded"}));
    // Two tiles of 2 x 1 units across, one up; each tile shows the sprite of its name.
    EXPECT_EQ(level->SpriteW, 2);
    EXPECT_EQ(level->fullSize, engine::Vector2(4, 1));
    EXPECT_EQ(culling->CullMaps().size(), 2u);
    auto* tile = engine::GameObject::Find("Map/tile_1")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(tile->sprite, level->currentMapAssetBundle->LoadAsset<engine::Sprite>("tile_1"));
    EXPECT_TRUE(culling->IsEliminate());
    // The touch area is the whole picture, reaching the bottom space below it.
    EXPECT_TRUE(touch->isTouch);
    EXPECT_EQ(touch->WorldPointLeftBottom(), engine::Vector2(0, -6));
    EXPECT_EQ(touch->WorldPointTopRight(), engine::Vector2(4, 1));
    EXPECT_EQ(AnalyticsCalls("LevelStart"),
              (std::vector<std::vector<std::string>>{{"reef", "1", "0", "false", "false"}}));
    EXPECT_EQ(failed, 0);
}

// Which files are required and what the details list: every missing path once a required one is
// missing, packaged or not; nothing when only a packaged one is missing (its load fails later).
struct FileCheckCase {
    const char* name;
    bool mapPkg, scenePkg, adapterPkg;
    bool mapMissing, sceneMissing, adapterMissing;
    bool failsTheCheck;
};
void PrintTo(const FileCheckCase& c, std::ostream* os) {
    *os << c.name;
}

class MapLevelBaseFileCheckTest : public MapLevelBaseTest,
                                  public testing::WithParamInterface<FileCheckCase> {};

TEST_P(MapLevelBaseFileCheckTest, ListsEveryMissingPathOnceARequiredOneIsMissing) {
    const FileCheckCase& c = GetParam();
    const PictureFiles files = WritePicture(Downloads(), "reef");
    // A previous picture's scene and archive, which a failed check leaves alone.
    const PictureFiles before = WritePicture(dataDir.path() / "before", "dune");
    auto previous = MakeLevel(before);
    ASSERT_TRUE(Load(previous));
    const std::size_t archivesBefore = AssetBundleMgr::Count();
    if (c.mapMissing) fs::remove(files.map);
    if (c.sceneMissing) fs::remove(files.scene);
    if (c.adapterMissing) fs::remove(files.adapter);

    auto level = MakeLevel(files, c.mapPkg, c.scenePkg, c.adapterPkg);
    if (c.failsTheCheck) {
        std::string other;
        if (c.mapMissing) other += "\n" + files.map.string() + " Exists :False";
        if (c.sceneMissing) other += "\n" + files.scene.string() + " Exists :False";
        if (c.adapterMissing) other += "\n" + files.adapter.string() + " Exists :False";
        console.ExpectError(Failure(ErrorType::FileIsNotExists, "file exists is false"));
        level->LoadLevel({}, {});
        // The failure comes before anything is unloaded.
        EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "dune_scene"}));
        EXPECT_EQ(AssetBundleMgr::Count(), archivesBefore);
        EXPECT_EQ(CrashKey("MapLevelBaseLoadError"), DetailsOf(files) + "\nother:" + other);
    } else {
        // The packaged map passes the check; its archive then fails to open.
        console.ExpectError("Failed to load AssetBundle!");
        console.ExpectError(Failure(ErrorType::AssetBundleLoadFail, "Asset Bundle Load Fail"));
        console.ExpectErrors(2);  // the engine's two failed opens of the map file
        EXPECT_FALSE(Load(level));
        EXPECT_EQ(CrashKey("MapLevelBaseLoadError"),
                  DetailsOf(files) + "\nother:\n MapABPath:" + files.map.string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapLevelBaseFileCheckTest,
    testing::Values(FileCheckCase{"OnlyAPackagedPathMissing", true, false, false, true, false, false, false},
                    FileCheckCase{"PackagedAndRequiredMissing", true, false, false, true, true, false, true},
                    FileCheckCase{"OneRequiredMissing", false, false, false, false, false, true, true},
                    FileCheckCase{"AllMissingAllListed", false, true, true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapLevelBaseTest, AnArchiveThatOpensOnlySynchronouslyLoadsWithOneRecord) {
    const PictureFiles files = WritePicture(Downloads(), "reef");
    const std::string good = test_support::ReadTextFile(files.map);
    test_support::WriteTextFile(files.map,
                                good.substr(0, good.size() / 2));  // truncated while the worker reads it
    auto level = MakeLevel(files);
    bool completed = false;
    console.ExpectError("Failed to load AssetBundle!");
    console.ExpectError("map load sync is succeed");
    console.ExpectErrors(1);  // the engine's failed asynchronous open
    // Every worker is held until the load has asked for its archives, so the asynchronous open
    // cannot fail (and the synchronous fall-back run) before the file is made whole again.
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    for (std::size_t i = 0; i < engine::WorkerPool::threadCount(); ++i)
        engine::WorkerPool::Run([held] { held.wait(); });
    level->LoadLevel([&] { completed = true; }, {});
    release.set_value();
    engine::WorkerPool::WaitIdle();
    test_support::WriteTextFile(files.map, good);  // whole again for the synchronous load
    ASSERT_TRUE(RunUntil([&] { return completed; }));
    EXPECT_EQ(CrashReports(), std::vector<std::string>{"map load sync is succeed"});
    EXPECT_EQ(CrashLog(), std::vector<std::string>{"Failed to load AssetBundle!" + files.map.string()});
    EXPECT_TRUE(fs::exists(files.map));
}

TEST_F(MapLevelBaseTest, MapDataFoundOnlyInTheAdapterIsUsed) {
    PictureOptions options;
    options.mapDataIn = "adapter";
    options.mapData = R"({"mapPosW": 2, "mapPosH": 3})";
    auto level = MakeLevel(WritePicture(Downloads(), "reef", options));
    ASSERT_TRUE(Load(level));
    EXPECT_EQ(level->mapLevelData->mapPosH, 3);
    EXPECT_EQ(level->fullSize, engine::Vector2(4, 3));
}

TEST_F(MapLevelBaseTest, AMapTileWithoutItsSpriteFailsAsAPipelineError) {
    PictureOptions options;
    options.tileWithoutSprite = true;
    const PictureFiles files = WritePicture(Downloads(), "reef", options);
    auto level = MakeLevel(files);
    console.ExpectError("data is null");
    console.ExpectError("将 object 转换为 sprite 失败");  // the record, and the failure's text in LoadScene
    console.ExpectError("将 object 转换为 sprite 失败");
    console.ExpectError(Failure(ErrorType::PipelineError, "LoadMap or EstOrdinary fail"));
    EXPECT_FALSE(Load(level));
    EXPECT_EQ(CrashReports(),
              (std::vector<std::string>{"将 object 转换为 sprite 失败",
                                        Failure(ErrorType::PipelineError, "LoadMap or EstOrdinary fail")}));
    EXPECT_EQ(level->calls,
              (std::vector<std::string>{"EstOrdinaryBefore", "OnUnLoadLevelBefore", "OnUnLoadLeveled"}));
    // The failure path unloaded the picture and ran the caller's failure action after it.
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
    EXPECT_EQ(AssetBundleMgr::Count(), 0u);
    EXPECT_EQ(failed, 1);
    // The picture's files stay: nothing is wrong with them.
    EXPECT_TRUE(fs::exists(files.map));
}

// Missing map data deletes the map archive when it was downloaded and does not ship with the app.
struct MissingMapDataCase {
    const char* name;
    bool downloaded;
    bool mapPkg;
    bool deleted;
};
void PrintTo(const MissingMapDataCase& c, std::ostream* os) {
    *os << c.name;
}

class MapLevelBaseMissingMapDataTest : public MapLevelBaseTest,
                                       public testing::WithParamInterface<MissingMapDataCase> {};

TEST_P(MapLevelBaseMissingMapDataTest, DeletesOnlyADownloadedMapArchive) {
    const MissingMapDataCase& c = GetParam();
    PictureOptions options;
    options.mapDataIn = "";
    const PictureFiles files =
        WritePicture(c.downloaded ? Downloads() : dataDir.path() / "shipped", "reef", options);
    auto level = MakeLevel(files, c.mapPkg);
    console.ExpectError("not find MapID_MapData");
    console.ExpectError(Failure(ErrorType::PipelineError, "LoadSceneData fail"));
    EXPECT_FALSE(Load(level));
    EXPECT_EQ(fs::exists(files.map), !c.deleted);
    EXPECT_TRUE(fs::exists(files.adapter));
}

INSTANTIATE_TEST_SUITE_P(Cases, MapLevelBaseMissingMapDataTest,
                         testing::Values(MissingMapDataCase{"Downloaded", true, false, true},
                                         MissingMapDataCase{"DownloadedButPackaged", true, true, false},
                                         MissingMapDataCase{"OutsideTheDownloads", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapLevelBaseTest, UnreadableMapDataIsASerializeFailure) {
    PictureOptions options;
    options.mapData = "{not json";
    auto level = MakeLevel(WritePicture(Downloads(), "reef", options));
    console.ExpectErrors(2);  // the parser's complaint, logged and then carried by the failure
    console.ExpectError(Failure(ErrorType::PipelineError, "LoadSceneData fail"));
    EXPECT_FALSE(Load(level));
    EXPECT_EQ(CrashLog().size(), 1u);
    EXPECT_EQ(
        CrashLog()[0].rfind("LoadSceneData fail : " + Failure(ErrorType::PipelineError, "Serialize fail"), 0),
        0u);
}

TEST_F(MapLevelBaseTest, ATruncatedArchiveFailsTheLoadAndIsDeletedWhenDownloaded) {
    const PictureFiles files = WritePicture(Downloads(), "reef");
    const std::string bytes = test_support::ReadTextFile(files.adapter);
    test_support::WriteTextFile(files.adapter, bytes.substr(0, bytes.size() - 20));
    auto level = MakeLevel(files);
    console.ExpectError("Failed to load AssetBundle!" + files.adapter.string());
    console.ExpectError(Failure(ErrorType::AssetBundleLoadFail, "Asset Bundle Load Fail"));
    console.ExpectErrors(2);  // the engine's asynchronous and synchronous opens
    EXPECT_FALSE(Load(level));
    EXPECT_EQ(CrashKey("MapLevelBaseLoadError"),
              DetailsOf(files) + "\nother:\n LevelABPath:" + files.adapter.string());
    EXPECT_FALSE(fs::exists(files.adapter));
    EXPECT_TRUE(fs::exists(files.map));
    // The archives that did open are unloaded with the level.
    EXPECT_EQ(AssetBundleMgr::Count(), 0u);
    EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(MapLevelBaseTest, ASecondLoadFailsWithOtherAndUnloadsTheLevel) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    levels->LoadLevel(level, {}, {});
    ASSERT_TRUE(Settle());
    ASSERT_EQ(SceneNames(), (std::vector<std::string>{"Game", "reef_scene"}));
    console.ExpectError("加载过的不应该在加载");
    console.ExpectError(Failure(ErrorType::Other, "加载过的不应该在加载"));
    EXPECT_FALSE(Load(level));
    // The second call's actions are not kept: the failure runs the first load's (none here).
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(levels->currentMapBase, nullptr);
    EXPECT_EQ(levels->currentMapID, "");
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
    EXPECT_EQ(CrashLog(), std::vector<std::string>{"加载过的不应该在加载"});
}

// Each hook of the mode that throws ends the load with its own type and message.
struct HookCase {
    const char* hook;
    ErrorType type;
    const char* message;
    const char* crashLine;
};
void PrintTo(const HookCase& c, std::ostream* os) {
    *os << c.hook;
}

class MapLevelBaseHookTest : public MapLevelBaseTest, public testing::WithParamInterface<HookCase> {};

TEST_P(MapLevelBaseHookTest, AThrowingHookEndsInTheFailurePath) {
    const HookCase& c = GetParam();
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    level->throwIn = {c.hook};
    console.ExpectError(std::string(c.hook) + " broke");
    console.ExpectError(Failure(c.type, c.message));
    EXPECT_FALSE(Load(level));
    EXPECT_EQ(CrashLog(), std::vector<std::string>{std::string(c.crashLine) + c.hook + " broke"});
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(AnalyticsCalls("LevelStart").empty());
}

INSTANTIATE_TEST_SUITE_P(Hooks, MapLevelBaseHookTest,
                         testing::Values(HookCase{"EstOrdinaryBefore", ErrorType::Other,
                                                  "EstOrdinaryBefore fail", "EstOrdinaryBefore fail : "},
                                         HookCase{"OnSceneLoaded", ErrorType::Other, "OnSceneLoaded fail",
                                                  "OnSceneLoaded fail : "}),
                         [](const auto& info) { return std::string(info.param.hook); });

TEST_F(MapLevelBaseTest, AThrowingCompletionFailsTheLoad) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    console.ExpectError("the caller broke");
    console.ExpectError(Failure(ErrorType::Other, "LoadComplete fail "));
    level->LoadLevel([] { throw std::runtime_error("the caller broke"); }, [this] { ++failed; });
    ASSERT_TRUE(RunUntil([&] { return failed > 0; }));
    EXPECT_EQ(CrashLog(), std::vector<std::string>{"LoadComplete fail : the caller broke"});
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
}

TEST_F(MapLevelBaseTest, ChallengeAndEventsLevelsReportNoLevelStart) {
    const PictureFiles files = WritePicture(Downloads(), "reef");
    for (GameType type : {GameType::Challenge, GameType::Events}) {
        auto level = MakeLevel(files, false, false, false, type);
        ASSERT_TRUE(Load(level));
        // The next load starts only once this unload has ended: its last steps unload every archive.
        bool unloaded = false;
        level->UnLoadLevel([&unloaded] { unloaded = true; });
        ASSERT_TRUE(RunUntil([&unloaded] { return unloaded; }));
    }
    EXPECT_TRUE(AnalyticsCalls("LevelStart").empty());
}

TEST_F(MapLevelBaseTest, TheDelayedCloseClosesTheLoadingViewAndTheHudOpensHomeAndShowsTheToast) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    fs::remove(level->MapAssetBundlePath());
    mgr->ShowView<LoadingView>();
    Frames(1);
    ASSERT_TRUE(mgr->IsViewShow<LoadingView>());
    // A view standing in for the last level HUD shown.
    DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content");
    Frames(1);
    ASSERT_TRUE(mgr->IsViewShow<DialogView>());
    levels->failCloseHooks.shownLevelView = [this]() -> ViewBase* { return mgr->GetView<DialogView>(); };
    int homes = 0;
    levels->failCloseHooks.showHome = [&] { ++homes; };
    console.ExpectError(Failure(ErrorType::FileIsNotExists, "file exists is false"));
    level->LoadLevel({}, [this] { ++failed; });
    // The unload (with only "Game" loaded) ends at once; the close waits one second.
    EXPECT_EQ(failed, 1);
    Step(0.1f, 9);
    EXPECT_EQ(homes, 0);
    EXPECT_EQ(ToastText(), "");
    EXPECT_TRUE(mgr->IsViewShow<LoadingView>());
    EXPECT_TRUE(mgr->IsViewShow<DialogView>());
    Step(0.1f, 3);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(ToastText(), "Load Level Failed!!");
    Step(0.1f, 20);  // the curtain opens and the overlay closes itself
    EXPECT_FALSE(mgr->IsViewShow<LoadingView>());
    EXPECT_FALSE(mgr->IsViewShow<DialogView>());
}

TEST_F(MapLevelBaseTest, WithoutALevelHudShownTheDelayedCloseStillOpensHome) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    fs::remove(level->MapAssetBundlePath());
    int homes = 0;
    levels->failCloseHooks.showHome = [&] { ++homes; };
    console.ExpectError(Failure(ErrorType::FileIsNotExists, "file exists is false"));
    level->LoadLevel({}, {});
    Step(0.1f, 12);
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(ToastText(), "Load Level Failed!!");
}

TEST_F(MapLevelBaseTest, SetOrderFollowsTheRunningMinimumFromZero) {
    struct Case {
        std::vector<int> orders;
        std::vector<int> expected;  // with orderStart 10
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{4}, {10}},
        {{2, 7}, {10, 15}},
        {{7, 2}, {15, 10}},
        {{0, 5, 3}, {7, 12, 10}},  // a leading 0 is replaced by the next order
        {{5, 0, 2}, {13, 8, 10}},  // a 0 met later resets the running value to the next order
        {{-2, 3}, {10, 15}},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = engine::GameObject::Create("item");
        engine::Transform* parent = root->transform();
        std::vector<engine::SpriteRenderer*> renderers;
        for (int order : c.orders) {
            // The first renderer sits on the root, the others on a chain of children (tree order).
            engine::GameObject* holder =
                renderers.empty() ? root : engine::GameObject::Create("part", parent);
            auto* r = holder->AddComponent<engine::SpriteRenderer>();
            r->sortingOrder = order;
            renderers.push_back(r);
            parent = holder->transform();
        }
        Map::MapLevelBase::SetOrder(root->transform(), 10);
        std::vector<int> got;
        for (auto* r : renderers) got.push_back(r->sortingOrder);
        EXPECT_EQ(got, c.expected) << testing::PrintToString(c.orders);
        engine::DestroyImmediate(root);
    }
}

TEST_F(MapLevelBaseTest, IsReplayOnlyForAPassedPictureSeenFirstAndOnlyOnce) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    struct Case {
        bool hasPassed, isNewMap, replay;
    };
    for (const Case& c : {Case{false, false, false}, Case{false, true, false}, Case{true, false, false},
                          Case{true, true, true}}) {
        levels->mapAnalyticsData = AnalyticsData::GetAnalyticsData(GameType::FindIt, "reef");
        levels->mapAnalyticsData.hasPassed = c.hasPassed;
        levels->mapAnalyticsData.isNewMap = c.isNewMap;
        EXPECT_EQ(level->IsReplay(), c.replay) << c.hasPassed << c.isNewMap;
        // A replay clears isNewMap and stores it, so the next ask is no replay.
        EXPECT_EQ(AnalyticsData::GetAnalyticsData(GameType::FindIt, "reef").isNewMap,
                  c.replay ? false : true);
        EXPECT_FALSE(level->IsReplay() && c.replay);
        engine::StoredSettings::DeleteKey("reef_anlytics_data");
    }
}

TEST(MapLevelBaseLoadErrorTest, MessageDetailsAndCrashKey) {
    FirebaseUtil::ResetForTests();
    FirebaseUtil::SetHasFirebaseInit(true);
    sdk::cloud::CrashReporter::Instance().Clear();
    Error::Details details;
    details.insert_or_assign("LevelType", "Find_It");
    details.insert_or_assign("mapID", "ocean");
    const Error error(ErrorType::FileIsNotExists, "file exists is false", details);
    EXPECT_EQ(error.Message(), "level load fail FileIsNotExists \nfile exists is false");
    EXPECT_EQ(error.msg, error.Message());
    EXPECT_STREQ(error.what(), error.Message().c_str());
    EXPECT_EQ(error.GetMessage(), "\nLevelType:Find_It\nmapID:ocean");
    EXPECT_EQ(sdk::cloud::CrashReporter::Instance().customKeys().at("MapLevelBaseLoadError"),
              "\nLevelType:Find_It\nmapID:ocean");
    EXPECT_EQ(error.StackTrace(), "");

    // Without details the message part is empty; an inner failure gives the stack-trace text.
    const Error inner(ErrorType::Other, "x", std::nullopt,
                      std::make_exception_ptr(std::runtime_error("inner")));
    EXPECT_EQ(inner.GetMessage(), "");
    EXPECT_EQ(inner.StackTrace(), "inner");
    test_support::ExpectError("MapLevelBaseLoadError: level load fail Other \nx ---> inner");
    EXPECT_EQ(inner.ToString(), "MapLevelBaseLoadError: level load fail Other \nx ---> inner");
    for (int t = 0; t <= 4; ++t) {
        EXPECT_EQ(Error::ToString(static_cast<ErrorType>(t)),
                  (std::vector<std::string>{"FileIsNotExists", "AssetBundleLoadFail",
                                            "AssetBundleLoadAssetNull", "PipelineError", "Other"})[t]);
    }
    FirebaseUtil::ResetForTests();
}

}  // namespace
}  // namespace ph::level_test
