/*
 * Entries built by the registry are checked here against real files in the fixture's data folder
 * and two test hosts that count their requests. Creating an entry settles its state from the disk,
 * DownLoad or DownLoadCover queues a task in NetworkTools, and the frames run by RunUntil and
 * Frames carry it to a stored file or a failure. Tests follow the outcome through the save event,
 * the state of the live and staged copies and the hosts' hit counts. The NetworkTools queue is
 * shared by the entries, so its count covers them together. Expected console errors are announced
 * before the step that logs them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/PictureFilesFixture.h"
#include "game/content/LevelIndependentAssets.h"
#include "game/content/LevelIndependentAssetsList.h"

namespace ph {
namespace {

using EntryPtr = std::shared_ptr<LevelIndependentAssets>;

// Gives the tests one short way to make an entry and one to count its saves, so that each test
// names just the map, the file and the path on the host.
class LevelAssetFilesTest : public PictureFilesFixture {
protected:
    // A picture-form entry of the registry fetching `path` from the main store.
    EntryPtr File(const std::string& mapId, const std::string& name, const std::string& path,
                  bool packaged = false) {
        // The third argument becomes the task id, so File("forest", "MapAsset", ...) downloads
        // under "forest_MapAsset". The staged download of the same entry adds "_pre" to it.
        return Registry().GetOrCreateLevelIndependentAssets(mapId, mainHost.base() + path, mapId + "_" + name,
                                                            name, packaged, EAssetType::Other);
    }
    // Counts the entry's save events.
    std::shared_ptr<int> CountSaves(const EntryPtr& entry) {
        // The counter lives on the heap and the lambda keeps its own shared pointer to it. A save
        // event that arrives after the caller has dropped its copy still has a valid counter to
        // raise.
        auto saves = std::make_shared<int>(0);
        entry->OnAssetSaveComplete().Add(
            LevelIndependentAssets::Action::Make(saves.get(), [saves] { ++*saves; }));
        return saves;
    }
};

TEST_F(LevelAssetFilesTest, TheStartingStateComesFromTheLiveFileThenThePackage) {
    struct Case {
        const char* name;
        bool packaged;
        bool liveExists;
        LevelAssetState state;
        bool usesPackage;
    };
    // The four rows cover each pairing of packaged and live file. Only the first, with neither,
    // leaves something to download. The package is used only in the third, where no live file
    // exists.
    const Case cases[] = {
        {"a", false, false, LevelAssetState::NoDownload, false},
        {"b", false, true, LevelAssetState::Save2Local, false},
        {"c", true, false, LevelAssetState::Save2Local, true},
        {"d", true, true, LevelAssetState::Save2Local, false},  // a downloaded copy wins over the package
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string live = Data(std::string("AllLevelAssets/pic/StorageResources/") + c.name);
        // The live file has to be there before File creates the entry, because the starting state
        // is read back right after creation with no frame run in between.
        if (c.liveExists) Write(live, "live");
        EntryPtr entry = File("pic", c.name, "nowhere", c.packaged);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->LocalPath(), live);
        EXPECT_EQ(entry->LocalPreResourcesPath(),
                  Data(std::string("AllLevelAssets/pic/PreResources/") + c.name));
        EXPECT_EQ(entry->AssetState(), c.state);
        EXPECT_EQ(entry->IsPackageAsset(), c.usesPackage);
        // A packaged entry without a live file counts as saved too: row c expects true here
        // although nothing exists at LocalPath.
        EXPECT_EQ(entry->IsSaveComplete(), c.state == LevelAssetState::Save2Local);
        // GetEventsLocalPath gives the path to read from at this moment: the package path while
        // the package is in use, otherwise the live path, even when no file is stored there yet as
        // in row a.
        EXPECT_EQ(entry->GetEventsLocalPath(),
                  c.usesPackage ? PackagePictureConfig::GetPackageAssetPath("pic", c.name) : live);
        // Row a writes no live file, so its folder does not depend on a file having been stored
        // first.
        EXPECT_TRUE(std::filesystem::is_directory(Data("AllLevelAssets/pic/StorageResources")));

        // A stored or packaged file is not fetched.
        entry->DownLoad(false);
        // Only row a is still without a file, so it alone leaves one waiting task. The other rows
        // must treat DownLoad as having nothing to do.
        EXPECT_EQ(NetworkTools::WaitingCount(), c.state == LevelAssetState::Save2Local ? 0u : 1u);
        // The queue outlives the loop turn. Without this reset the task left by row a would still
        // be counted in row b, which expects 0.
        NetworkTools::ResetForTests();
    }
}

TEST_F(LevelAssetFilesTest, EachFormPutsItsCopiesWhereItsLevelKindKeepsThem) {
    // All four entries are made as packaged and have no live file, so each starts on its package
    // path and the table below can compare all three locations at once.
    auto thumb = Registry().GetOrCreateLevelIndependentAssets("forest", "u", "forest.png", "forest.png", true,
                                                              EAssetType::Thumbnail);
    auto events = Registry().GetOrCreateLevelIndependentEventsAssets("ocean", "u", "animal_AdapterAsset",
                                                                     "animal_AdapterAsset", true);
    auto challengeFile = Registry().GetOrCreateLevelIndependentAssetsPkgChallenge(
        "balloon_7", "u", "balloon_7_MapAsset", "MapAsset", true, ChallengeType::Balloon, "7");
    auto challengeThumb = Registry().GetOrCreateLevelIndependentAssetsThumbnailChallenge(
        "balloon_7", "u", "balloon_7.png", "balloon_7.png", true, ChallengeType::Balloon, "7");
    struct Case {
        EntryPtr entry;
        std::string live;
        std::string staged;
        std::string package;
    };
    // The rules differ by form. Thumbnails drop ".png" in the package path, so "forest.png"
    // becomes "Thumbnail/forest". Events files share one live folder without the level id, though
    // "ocean" still goes into their package path. Challenge files live under the full id
    // "balloon_7" but are packaged by type and level number, "balloon" and "7".
    const Case cases[] = {
        {thumb, Data("AllLevelAssets/forest/StorageResources/forest.png"),
         Data("AllLevelAssets/forest/PreResources/forest.png"), "Thumbnail/forest"},
        {events, Data("AllLevelAssets/Events/animal_AdapterAsset"), "",
         PackagePictureConfig::GetPackageAssetPath("ocean", "animal_AdapterAsset")},
        {challengeFile, Data("AllLevelAssets/balloon_7/StorageResources/MapAsset"),
         Data("AllLevelAssets/balloon_7/PreResources/MapAsset"),
         PackagePictureConfig::GetPackageAssetABPathChallenge(ChallengeType::Balloon, "7")},
        {challengeThumb, Data("AllLevelAssets/balloon_7/StorageResources/balloon_7.png"),
         Data("AllLevelAssets/balloon_7/PreResources/balloon_7.png"), "Thumbnail/balloon/7"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.entry, nullptr);
        SCOPED_TRACE(c.entry->assetID());
        EXPECT_EQ(c.entry->LocalPath(), c.live);
        // An empty string is the expected staged path of the events entry, which is how an entry
        // without a staging folder shows itself.
        EXPECT_EQ(c.entry->LocalPreResourcesPath(), c.staged);
        EXPECT_EQ(c.entry->PackagePath(), c.package);
        EXPECT_TRUE(c.entry->IsPackageAsset());
    }
    // An events file has nowhere to stage a replacement.
    console.Clear();
    console.ExpectError("animal_AdapterAsset has no staging folder; nothing to download into");
    events->DownLoadCover(false);
    // The request has to be turned down before a task is made, so the queue stays empty and the
    // error is the only trace of the call.
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    EXPECT_FALSE(console.Errors().empty());
}

TEST_F(LevelAssetFilesTest, UnsafeNamesAreRefusedAndNothingIsMadeOutsideTheDataFolder) {
    struct Case {
        std::string id;
        std::string file;
        std::string levelID;
    };
    // Each row spoils one value and keeps the other two valid, so a refusal can be traced to that
    // value. The bad values are a step to a parent folder, a folder separator and an empty name.
    const Case cases[] = {
        {"../escape", "MapAsset", "1"},
        {"ok", "../../escape", "1"},
        {"ok", "a/b", "1"},
        {"", "MapAsset", "1"},
        {"ok", "", "1"},
        {"ok", "MapAsset", "../7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " | " + c.file + " | " + c.levelID);
        console.Clear();
        console.ExpectError("refused a challenge file: its level id or file name is not a safe name");
        // Only the challenge form takes a level number. In the last row the id and file name are
        // fine, so the other two forms are neither called nor expected to log anything.
        if (c.levelID == "1") {
            console.ExpectError("refused a level file: its level id or file name is not a safe name");
            console.ExpectError("refused an events file: its level id or file name is not a safe name");
        }
        // The static factories are called directly here, not through Registry(). They report a
        // refusal by returning null and logging an error, so a caller has to check the pointer.
        EXPECT_EQ(LevelIndependentAssets::GetLevelIndependentAssets(c.id, "u", "x", c.file, false,
                                                                    ChallengeType::Balloon, c.levelID),
                  nullptr);
        if (c.levelID == "1") {
            EXPECT_EQ(LevelIndependentAssets::Create(c.id, "u", "x", c.file, false, EAssetType::Other),
                      nullptr);
            EXPECT_EQ(LevelIndependentAssets::CreateEvents(c.id, "u", "x", c.file, false), nullptr);
        }
        EXPECT_FALSE(console.Errors().empty());
    }
    EXPECT_TRUE(Registry().LevelIndependentAssetsDic().empty());
    EXPECT_FALSE(Exists(engine::Application::persistentDataPath() + "/../escape"));
    // "ok" is a valid id in most of the rows, yet its folder must not appear. The names therefore
    // have to be checked before any folder is created.
    EXPECT_FALSE(Exists(Data("AllLevelAssets/ok")));
}

TEST_F(LevelAssetFilesTest, ADownloadIsQueuedOnceAndStoredWithOneSaveEvent) {
    mainHost.AddFile("files/map.ab", "map bytes");
    EntryPtr entry = File("forest", "MapAsset", "files/map.ab");
    auto saves = CountSaves(entry);

    entry->DownLoad(false);
    // The task is kept so that it can be compared twice: the second DownLoad must leave the same
    // one in place, and a download after completion must bring a different one.
    const auto task = entry->GetDownLoadTask();
    entry->DownLoad(true);  // already queued: changes nothing
    EXPECT_EQ(entry->GetDownLoadTask(), task);
    EXPECT_EQ(NetworkTools::WaitingCount(), 1u);
    EXPECT_EQ(entry->AssetState(), LevelAssetState::StartDownload);
    EXPECT_EQ(task->TaskID(), "forest_MapAsset");
    EXPECT_EQ(entry->DownLoadProgress(), 0.0f);

    ASSERT_TRUE(RunUntil([&] { return *saves > 0; }));
    // RunUntil stops at the first save. A few more frames give a second event the chance to show
    // up before the count is compared with 1.
    Frames(3);
    EXPECT_EQ(*saves, 1);
    EXPECT_EQ(entry->AssetState(), LevelAssetState::Save2Local);
    EXPECT_EQ(entry->DownLoadProgress(), 1.0f);
    EXPECT_EQ(ReadFile(entry->LocalPath()), "map bytes");
    // The finished file must not leave its ".download" companion behind next to the live path.
    EXPECT_FALSE(Exists(entry->LocalPath() + ".download"));
    EXPECT_EQ(mainHost.Hits("/files/map.ab"), 1);

    // The live file goes missing after its task completed: a new task with the same id.
    std::filesystem::remove(entry->LocalPath());
    // IsSaveComplete goes back to the disk: the entry had reached Save2Local, yet removing the
    // file is enough to turn the answer to false. DownLoad then fetches the file again instead of
    // trusting the earlier result.
    EXPECT_FALSE(entry->IsSaveComplete());
    entry->DownLoad(false);
    ASSERT_NE(entry->GetDownLoadTask(), task);
    EXPECT_EQ(entry->GetDownLoadTask()->TaskID(), "forest_MapAsset");
    ASSERT_TRUE(RunUntil([&] { return *saves == 2; }));
    EXPECT_TRUE(entry->IsSaveComplete());
}

TEST_F(LevelAssetFilesTest, AStagedCopyDownloadsBesideTheLiveOneAndSwapsIntoPlace) {
    mainHost.AddFile("files/adapter.ab", "new adapter");
    EntryPtr entry = File("forest", "AdapterAsset", "files/adapter.ab");
    auto saves = CountSaves(entry);

    // Both calls fetch the same path for the same entry. They can wait side by side because the
    // live and the staged copy have separate tasks and separate states.
    entry->DownLoad(false);
    entry->DownLoadCover(false);
    EXPECT_EQ(NetworkTools::WaitingCount(), 2u);  // ids forest_AdapterAsset and forest_AdapterAsset_pre
    EXPECT_EQ(entry->PreAssetState(), LevelAssetState::StartDownload);
    entry->DownLoadCover(false);  // already running
    EXPECT_EQ(NetworkTools::WaitingCount(), 2u);

    // The live and the staged download raise the same save event, so a listener cannot tell from
    // the event alone which copy was stored. Two saves here mean one of each.
    ASSERT_TRUE(RunUntil([&] { return *saves == 2; }));
    EXPECT_TRUE(entry->IsSaveComplete());
    EXPECT_TRUE(entry->IsPreAssetsSaveComplete());
    EXPECT_EQ(ReadFile(entry->LocalPreResourcesPath()), "new adapter");

    // A stored staged copy is fetched again on request.
    entry->DownLoadCover(false);
    // DownLoadCover is ignored while its task runs but not once the copy is stored. DownLoad
    // differs, as it leaves a stored file alone.
    EXPECT_EQ(NetworkTools::WaitingCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return *saves == 3; }));

    // Both copies hold "new adapter" by now, so the live one is given other text. Otherwise a move
    // that did nothing would pass the content check.
    Write(entry->LocalPath(), "old adapter");
    EXPECT_TRUE(entry->PreAssetsMoveToAssets());
    EXPECT_EQ(ReadFile(entry->LocalPath()), "new adapter");
    EXPECT_FALSE(Exists(entry->LocalPreResourcesPath()));
    EXPECT_EQ(entry->AssetState(), LevelAssetState::Save2Local);
    // The move leaves the staged state as the download set it.
    EXPECT_EQ(entry->PreAssetState(), LevelAssetState::Save2Local);

    // Without a staged file the move fails, is logged, and the live copy stays.
    console.Clear();
    console.ExpectError("> 移动更新" + entry->LocalPath() + "资源时出错");
    EXPECT_FALSE(entry->PreAssetsMoveToAssets());
    EXPECT_FALSE(console.Errors().empty());
    // A failed move must not touch the live file first. A level that can be opened before the
    // attempt can still be opened after it.
    EXPECT_EQ(ReadFile(entry->LocalPath()), "new adapter");
    EXPECT_TRUE(entry->IsSaveComplete());
}

TEST_F(LevelAssetFilesTest, AStagedCopyMovedIntoAPackagedEntryReplacesThePackage) {
    EntryPtr entry = File("ocean", "SceneAsset", "unused", true);
    ASSERT_TRUE(entry->IsPackageAsset());
    // The staged file is written by hand and no download runs, so PreAssetsMoveToAssets has to act
    // on what is on disk and not on a finished staged task.
    Write(entry->LocalPreResourcesPath(), "updated scene");
    ASSERT_TRUE(entry->PreAssetsMoveToAssets());
    EXPECT_FALSE(entry->IsPackageAsset());
    EXPECT_EQ(entry->GetEventsLocalPath(), entry->LocalPath());
    EXPECT_EQ(ReadFile(entry->LocalPath()), "updated scene");
}

TEST_F(LevelAssetFilesTest, TheRetryPauseDoublesFromOneSecondToAMinute) {
    struct Case {
        int failures;
        double seconds;
    };
    // The pause is 2 to the power of failures minus one, capped at 60 seconds. Six failures give
    // 32, seven would give 64 and are cut to 60. The 500 checks that a very long run of failures
    // stays at the cap and does not overflow.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{6, 32}, Case{7, 60}, Case{500, 60}}) {
        EXPECT_EQ(LevelIndependentAssets::RetryDelaySeconds(c.failures), c.seconds) << c.failures;
    }
    struct Status {
        long code;
        bool permanent;
    };
    // Client errors are final, except 408 and 429, which ask the client to try again later. Server
    // errors and 0, which is no HTTP status, are worth another attempt.
    for (const Status& s : {Status{404, true}, Status{403, true}, Status{400, true}, Status{408, false},
                            Status{429, false}, Status{500, false}, Status{503, false}, Status{0, false}}) {
        EXPECT_EQ(LevelIndependentAssets::IsPermanentFailure(s.code), s.permanent) << s.code;
    }
}

TEST_F(LevelAssetFilesTest, AFailingFileIsRetriedAfterAGrowingPauseAtTheBackOfTheQueue) {
    // Both hosts answer 500 for the first two requests of the path, then serve the file.
    for (auto* host : {&mainHost, &fallbackHost}) {
        host->AddFile("files/scene.ab", "scene bytes");
        // The failing requests are those made under the "flaky/" prefix. The file itself is added
        // without the prefix, while hits are counted under the full path.
        host->SetFailuresBefore(2);
    }
    EntryPtr entry = File("forest", "SceneAsset", "flaky/files/scene.ab");
    auto saves = CountSaves(entry);
    // One error is expected for each run, not for each host, although main and fallback both
    // answer 500 within a run. The pause in the text follows the failure count: 1 s, then 2 s.
    console.ExpectError("资源下载失败 (forest_SceneAsset, status 500: HTTP/1.1 500 Internal Server Error); retried in 1 s");
    console.ExpectError("资源下载失败 (forest_SceneAsset, status 500: HTTP/1.1 500 Internal Server Error); retried in 2 s");
    entry->DownLoad(true);

    // First run: main and fallback fail.
    ASSERT_TRUE(RunUntil([&] { return entry->LiveRetry().failCount == 1; }));
    EXPECT_EQ(entry->AssetState(), LevelAssetState::DownloadFail);
    EXPECT_EQ(entry->LiveRetry().lastStatus, 500);
    EXPECT_TRUE(entry->LiveRetry().retryPending);
    // During the pause the file holds no place in the queue, so other downloads are not kept
    // waiting by it. It is queued again only when the pause is over.
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    entry->DownLoad(true);  // a retry is already planned
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    const std::vector<std::string> errors = console.Errors();
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& e) { return e.find("资源下载失败") != std::string::npos; }),
              errors.end());

    // The pause is one second of frame time: not queued before it ends.
    Frames(50);
    EXPECT_EQ(mainHost.Hits("/flaky/files/scene.ab"), 1);
    ASSERT_TRUE(RunUntil([&] { return entry->LiveRetry().failCount == 2; }));
    // Each run asks the main host once, so its hit count equals the number of runs started.
    EXPECT_EQ(mainHost.Hits("/flaky/files/scene.ab"), 2);

    // Second pause: two seconds.
    Frames(100);
    EXPECT_EQ(mainHost.Hits("/flaky/files/scene.ab"), 2);
    EXPECT_EQ(entry->AssetState(), LevelAssetState::DownloadFail);
    ASSERT_TRUE(RunUntil([&] { return *saves == 1; }));
    // The third request is the first one the host serves, after its two failures. A success also
    // clears the failure count, so a later failure starts again from the one-second pause.
    EXPECT_EQ(mainHost.Hits("/flaky/files/scene.ab"), 3);
    EXPECT_EQ(entry->AssetState(), LevelAssetState::Save2Local);
    EXPECT_EQ(entry->LiveRetry().failCount, 0);
    EXPECT_FALSE(entry->LiveRetry().retryPending);
    EXPECT_EQ(ReadFile(entry->LocalPath()), "scene bytes");
}

TEST_F(LevelAssetFilesTest, AMissingFileStopsRetryingAndSaysSo) {
    EntryPtr entry = File("forest", "TreasurePosAsset.json", "files/missing.json");
    // The body makes two full runs, the first request and the repeated one at the end, and each
    // logs its failure once.
    for (int run = 0; run < 2; ++run) console.ExpectError("资源下载失败 (forest_TreasurePosAsset.json, status 404");
    entry->DownLoad(false);
    ASSERT_TRUE(RunUntil([&] { return entry->AssetState() == LevelAssetState::DownloadFail; }));
    EXPECT_EQ(entry->LiveRetry().lastStatus, 404);
    // A stopped entry is told apart from one that waits for its retry: both are in DownloadFail,
    // but only the waiting one has retryPending set.
    EXPECT_TRUE(entry->LiveRetry().stopped);
    EXPECT_FALSE(entry->LiveRetry().retryPending);

    Frames(300);  // past several pauses: no further request
    // Even a final 404 from the main host is followed by one try at the fallback. The run ends
    // when both have answered.
    EXPECT_EQ(mainHost.TotalHits(), 1);
    EXPECT_EQ(fallbackHost.TotalHits(), 1);
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    EXPECT_EQ(entry->AssetState(), LevelAssetState::DownloadFail);
    EXPECT_FALSE(Exists(entry->LocalPath()));

    // Asking again starts a fresh run.
    entry->DownLoad(false);
    // The state leaves DownloadFail within the call itself. The wait below needs this, as it would
    // otherwise end at once on the failure of the first run.
    EXPECT_EQ(entry->AssetState(), LevelAssetState::StartDownload);
    EXPECT_EQ(entry->LiveRetry().failCount, 0);
    ASSERT_TRUE(RunUntil([&] { return entry->AssetState() == LevelAssetState::DownloadFail; }));
    EXPECT_EQ(mainHost.TotalHits(), 2);
}

TEST_F(LevelAssetFilesTest, AListRunsItsActionWhenASaveFindsItsLastFileStored) {
    auto shared = std::make_shared<LevelIndependentAssetsList::AssetList>();
    // The reference names the same vector that is handed to the list, so the later size check also
    // shows whether the list has added to it.
    LevelIndependentAssetsList::AssetList& entries = *shared;
    for (const char* name : {"MapAsset", "SceneAsset", "AdapterAsset"}) {
        mainHost.AddFile(std::string("files/") + name, name);
        entries.push_back(File("forest", name, std::string("files/") + name));
    }
    LevelIndependentAssetsList list;
    list.InitData(shared);
    // Adding a watched entry again must neither lengthen the list nor attach a second listener,
    // which could run the action twice for one save.
    list.AddData(entries[1]);  // already watched
    int runs = 0;
    std::size_t storedWhenRun = 0;
    list.SetAssetsComplete([&] {
        ++runs;
        storedWhenRun = static_cast<std::size_t>(std::count_if(
            entries.begin(), entries.end(), [](const EntryPtr& e) { return e->IsSaveComplete(); }));
    });

    std::vector<int> runsAfterEachSave;
    for (const EntryPtr& e : entries) {
        // This listener is added after InitData, so that the list has already dealt with a save
        // when the number of runs is noted down.
        e->OnAssetSaveComplete().Add(LevelIndependentAssets::Action::Make(
            &runsAfterEachSave, [&] { runsAfterEachSave.push_back(runs); }));
        e->DownLoad(false);
    }
    ASSERT_TRUE(RunUntil([&] { return runsAfterEachSave.size() == 3; }));
    // The first two saves find a file still missing and run nothing. The third finds all three
    // stored, whichever file happens to finish last.
    EXPECT_EQ(runsAfterEachSave, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(storedWhenRun, 3u);

    EXPECT_EQ(entries.size(), 3u);

    // A staged replacement stored later finds them all stored again and runs it again.
    entries[0]->DownLoadCover(false);
    // The action is not limited to one run. Any save that finds the whole list stored triggers it,
    // so code passed to SetAssetsComplete must cope with being called again.
    ASSERT_TRUE(RunUntil([&] { return runsAfterEachSave.size() == 4; }));
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace ph
