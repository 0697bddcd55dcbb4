/*
 * Checks which file a picture opens for each of its five parts, and how those files pass from
 * packaged or downloaded to staged and then live. FindIt and Match get pictures from the registry
 * out of the fixture's two catalogues; a test then writes files to disk or puts them on the main
 * store, runs frames, and looks at paths, progress, callbacks and the download queue. Errors a
 * test provokes are announced to the console before the call that causes them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "framework/assets/GameAssetMgr.h"
#include "game/content/PictureFilesFixture.h"
#include "game/content/MapAsset.h"

namespace ph {
namespace {

using Picture = std::shared_ptr<MapAsset>;

// Live, Staged and Shipped spell out the expected paths by hand instead of asking the picture, so
// a wrong folder or file name in the picture shows up as a mismatch.
class PictureFilesTest : public PictureFilesFixture {
protected:
    Picture FindIt(const std::string& id) {
        return Registry().GetOrCreateMapAsset(findIt, findIt->GetLevelData(id));
    }
    Picture Match(const std::string& id) {
        return Registry().GetOrCreateMapAsset(match, match->GetLevelData(id));
    }

    // The file a picture opens once it is downloaded: Live("forest", "MapAsset") is
    // AllLevelAssets/forest/StorageResources/MapAsset under the data folder.
    std::string Live(const std::string& id, const std::string& file) const {
        return Data("AllLevelAssets/" + id + "/StorageResources/" + file);
    }
    // A replacement waits here, beside the live folder, until PreAssetsMoveToAssets moves it over
    // the live file.
    std::string Staged(const std::string& id, const std::string& file) const {
        return Data("AllLevelAssets/" + id + "/PreResources/" + file);
    }
    // The fixture writes nothing into this folder, so tests can compare these paths but not read
    // the files.
    std::string Shipped(const std::string& name) const {
        return (std::filesystem::path(engine::Application::streamingAssetsPath()) / "Android" / name)
            .string();
    }

    // What thumbnail callbacks received.
    struct Received {
        std::vector<std::shared_ptr<engine::Texture>> textures;
        std::vector<std::string> ids;
        // The callback holds a pointer to this object, so a Received has to outlive every request
        // it was handed to. Texture and id are added together, which keeps the two lists the same
        // length.
        MapAsset::ThumbnailCallback callback() {
            return [this](std::shared_ptr<engine::Texture> t, const std::string& id) {
                textures.push_back(std::move(t));
                ids.push_back(id);
            };
        }
    };

    bool HasError(const std::string& text) const {
        const auto errors = console.Errors();
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }
};

TEST_F(PictureFilesTest, TheFindItAndMatchFormsNameTheirFilesAndPaths) {
    const Picture f = FindIt("forest");
    const Picture m = Match("forest");
    ASSERT_NE(f, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(f->GetLevelType(), ELevelType::Find_It);
    EXPECT_EQ(m->GetLevelType(), ELevelType::Match);
    // The entry is a reference into the picture, so f and m must stay alive as long as the table.
    struct Case {
        const LevelIndependentAssets& entry;
        std::string open;
        std::string staged;
        std::string id;
        std::string file;
        std::string url;
    };
    // The store's base ends in a slash, which the catalogue's url_base has had removed; joined
    // here without another slash, the expected addresses have exactly one.
    const std::string store = mainHost.base();
    // Match rows cover just the adapter and the positions, as the two catalogues share the
    // directories of the other three files. Note where the mode goes: the id gets "_match" after
    // the extension (forest_TreasurePosAsset.json_match), the file gets "Match" before it
    // (TreasurePosAssetMatch.json).
    const Case cases[] = {
        {*f->currentMapAsset(), f->localPathMapAssetPath(), f->localPrePathMapAssetPath(), "forest_MapAsset",
         "MapAsset", store + "pictures/map/forest_map.ab"},
        {*f->currentSceneAsset(), f->localPathSceneAssetPath(), f->localPrePathSceneAssetPath(),
         "forest_SceneAsset", "SceneAsset", store + "pictures/scene/forest_scene.ab"},
        {*f->currentAdapterAsset(), f->localPathAdapterAssetPath(), f->localPrePathAdapterAssetPath(),
         "forest_AdapterAsset", "AdapterAsset", store + "findit/adapter/forest_adapter.ab"},
        {*f->currentTreasurePosAsset(), f->localPathTreasurePosAssetPath(),
         f->localPrePathTreasurePosAssetPath(), "forest_TreasurePosAsset.json", "TreasurePosAsset.json",
         store + "findit/pos/forest_pos.json"},
        {*f->currentThumbnailAsset(), f->localPathThumbnailAssetPath(), f->localPrePathThumbnailAssetPath(),
         "forest.png", "forest.png", store + "pictures/thumb/forest.png"},
        {*m->currentAdapterAsset(), m->localPathAdapterAssetPath(), m->localPrePathAdapterAssetPath(),
         "forest_AdapterAsset_match", "AdapterAssetMatch", store + "match/adapter/forest_adapter.ab"},
        {*m->currentTreasurePosAsset(), m->localPathTreasurePosAssetPath(),
         m->localPrePathTreasurePosAssetPath(), "forest_TreasurePosAsset.json_match",
         "TreasurePosAssetMatch.json", store + "match/pos/forest_pos.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.entry.assetID(), c.id);
        EXPECT_EQ(c.open, Live("forest", c.file));
        EXPECT_EQ(c.staged, Staged("forest", c.file));
        EXPECT_EQ(c.entry.url(), c.url);
        EXPECT_FALSE(c.entry.IsPackageAsset());
        EXPECT_EQ(c.entry.AssetState(), LevelAssetState::NoDownload);
    }
}

TEST_F(PictureFilesTest, OceanOpensItsPackagedFilesUntilAllFourAreLive) {
    const Picture ocean = FindIt("ocean");
    ASSERT_NE(ocean, nullptr);
    EXPECT_TRUE(ocean->IsPackageAsset());
    EXPECT_TRUE(ocean->ABIsPackageAsset());
    EXPECT_TRUE(ocean->IsAllAssetAndThumbnailSave2Local());
    EXPECT_EQ(ocean->DownLoadProgress(), 1.0f);
    // Asks the picture anew at each call, so the same five paths can be compared before and after
    // each move.
    const auto openPaths = [&] {
        return std::vector<std::string>{ocean->localPathMapAssetPath(), ocean->localPathSceneAssetPath(),
                                        ocean->localPathAdapterAssetPath(),
                                        ocean->localPathTreasurePosAssetPath(),
                                        ocean->localPathThumbnailAssetPath()};
    };
    // The three archives are files in the shipped folder, while the positions and the thumbnail
    // are asset addresses, without folder or extension.
    const std::vector<std::string> packaged = {Shipped("ocean_MapAsset"), Shipped("ocean_SceneAsset"),
                                               Shipped("ocean_AdapterAsset"),
                                               "LevelResources/ocean_TreasurePosAsset", "Thumbnail/ocean"};
    EXPECT_EQ(openPaths(), packaged);

    // Fetching a packaged picture has nothing to do: the action runs at once.
    Counter done;
    Registry().CacheMapAsset(ocean, true, done.action());
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);

    // Staged replacements of all five; a match update leaves the scene staged.
    for (const char* file :
         {"MapAsset", "SceneAsset", "AdapterAsset", "TreasurePosAsset.json", "ocean.png"}) {
        Write(Staged("ocean", file), std::string("new ") + file);
    }
    EXPECT_TRUE(ocean->PreAssetsMoveToAssets(false));
    EXPECT_TRUE(Exists(Staged("ocean", "SceneAsset")));
    EXPECT_EQ(ReadFile(Live("ocean", "MapAsset")), "new MapAsset");
    // The map is now live on its own account, yet the next check still gets the shipped path for
    // it: a new map is not opened together with an old scene.
    EXPECT_FALSE(ocean->currentMapAsset()->IsPackageAsset());
    EXPECT_TRUE(ocean->currentSceneAsset()->IsPackageAsset());
    // One archive still packaged: the picture keeps opening the packaged set.
    EXPECT_EQ(openPaths(), packaged);

    // The scene was the last archive still packaged. Moving it turns all five paths to the live
    // folder in one step.
    EXPECT_TRUE(ocean->PreAssetsMoveToAssets(true));
    EXPECT_FALSE(ocean->ABIsPackageAsset());
    EXPECT_EQ(openPaths(),
              (std::vector<std::string>{Live("ocean", "MapAsset"), Live("ocean", "SceneAsset"),
                                        Live("ocean", "AdapterAsset"), Live("ocean", "TreasurePosAsset.json"),
                                        Live("ocean", "ocean.png")}));
    EXPECT_FALSE(ocean->PreAssetsMoveToAssets(true));  // nothing staged any more
}

// Being listed as packaged does not make the archives packaged: meadow answers true to
// IsPackageAsset, but its map opens from the live folder and has to be downloaded.
TEST_F(PictureFilesTest, AnotherPackagedPictureShipsOnlyItsThumbnail) {
    const Picture meadow = FindIt("meadow");
    ASSERT_NE(meadow, nullptr);
    EXPECT_TRUE(meadow->IsPackageAsset());
    EXPECT_FALSE(meadow->HaveOneAssetIsPackage());
    EXPECT_FALSE(meadow->ABIsPackageAsset());
    EXPECT_TRUE(meadow->currentThumbnailAsset()->IsPackageAsset());
    EXPECT_EQ(meadow->currentThumbnailAsset()->PackagePath(), "Thumbnail/meadow");
    EXPECT_EQ(meadow->localPathMapAssetPath(), Live("meadow", "MapAsset"));
    EXPECT_FALSE(meadow->IsAllAssetSave2Local());
    // The packaged thumbnail counts as stored, the other four files do not: 1 of 5 is 0.2.
    EXPECT_EQ(meadow->DownLoadProgress(), 0.2f);

    Registry().CacheMapAsset(meadow, false);
    EXPECT_EQ(NetworkTools::WaitingCount(), 4u);  // the archives and positions, not the thumbnail
}

TEST_F(PictureFilesTest, ProgressCountsEachOfTheFiveFilesWhole) {
    Write(Live("forest", "MapAsset"), "m");
    Write(Live("forest", "SceneAsset"), "s");
    const Picture forest = FindIt("forest");
    // Two of the five files are on disk, so 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(forest->DownLoadProgress(), 0.4f);
    EXPECT_TRUE(forest->HaveOneAssetSave2Local());
    EXPECT_FALSE(forest->IsAllAssetSave2Local());

    Write(Live("forest", "AdapterAsset"), "a");
    Write(Live("forest", "TreasurePosAsset.json"), "{}");
    // The files were written without the picture knowing, so its states are read from disk again
    // before the next checks.
    forest->RefreshAllAssetState();
    EXPECT_TRUE(forest->IsAllAssetSave2Local());
    // IsAllAssetSave2Local leaves the thumbnail out of account, but progress does not: four of
    // five files give 0.8.
    EXPECT_FALSE(forest->IsAllAssetAndThumbnailSave2Local());
    EXPECT_FLOAT_EQ(forest->DownLoadProgress(), 0.8f);
}

TEST_F(PictureFilesTest, ADownloadedThumbnailIsDecodedAtItsOwnSizeForEveryWaitingCaller) {
    // Width and height differ, so a swapped or fixed size would show.
    ServePicture("forest", 300, 400);
    const Picture forest = FindIt("forest");
    Received first;
    Received second;
    forest->TryGetThumbnailAsset(first.callback());
    forest->TryGetThumbnailAsset(second.callback());
    // Two callers, one request: the second joins the download the first one started.
    EXPECT_EQ(NetworkTools::WaitingCount(), 1u);

    ASSERT_TRUE(RunUntil([&] { return !first.textures.empty() && !second.textures.empty(); }));
    // A few more frames give a repeated callback time to arrive, so the exact count of one below
    // means something.
    Frames(5);
    for (const Received* r : {&first, &second}) {
        ASSERT_EQ(r->textures.size(), 1u);
        ASSERT_NE(r->textures[0], nullptr);
        EXPECT_EQ(r->textures[0]->width(), 300);
        EXPECT_EQ(r->textures[0]->height(), 400);
        EXPECT_EQ(r->ids, std::vector<std::string>{"forest"});
    }
    EXPECT_EQ(forest->thumbnail(), first.textures[0]);

    // Held now: handed over at once.
    Received later;
    forest->TryGetThumbnailAsset(later.callback());
    ASSERT_EQ(later.textures.size(), 1u);
    EXPECT_EQ(later.textures[0], forest->thumbnail());
}

TEST_F(PictureFilesTest, AThumbnailThatIsNoPictureIsDeletedAndFetchedAgain) {
    Write(Live("forest", "forest.png"), "not a png");
    // The lines follow the failure upwards: the decoder refuses the bytes, the picture names the
    // file, and the thumbnail is reported as empty.
    console.ExpectError("Cannot load the texture forest.png: not a PNG picture");
    console.ExpectError("the thumbnail " + Live("forest", "forest.png") + " is not a picture");
    console.ExpectError("> 加载缩略图资源为空");
    const Picture forest = FindIt("forest");
    Received got;
    forest->TryGetThumbnailAsset(got.callback());
    Frames(5);
    EXPECT_TRUE(got.textures.empty());
    EXPECT_EQ(forest->thumbnail(), nullptr);
    EXPECT_FALSE(Exists(Live("forest", "forest.png")));
    EXPECT_TRUE(HasError("加载缩略图资源为空"));

    ServePicture("forest", 30, 20);
    // The same picture object must recover. The bad file is gone, so this request goes to the
    // store, and the width of 30 shows that the served picture arrived.
    forest->TryGetThumbnailAsset(got.callback());
    ASSERT_TRUE(RunUntil([&] { return !got.textures.empty(); }));
    EXPECT_EQ(got.textures[0]->width(), 30);
}

TEST_F(PictureFilesTest, APackagedThumbnailComesThroughTheAssetManager) {
    const Picture meadow = FindIt("meadow");
    Received got;
    meadow->TryGetThumbnailAsset(got.callback());
    EXPECT_TRUE(got.textures.empty());  // the first load of the address takes frames
    ASSERT_TRUE(RunUntil([&] { return !got.textures.empty(); }));
    ASSERT_EQ(got.textures.size(), 1u);
    ASSERT_NE(got.textures[0], nullptr);
    EXPECT_EQ(got.textures[0]->width(), 8);
    EXPECT_EQ(got.textures[0]->height(), 6);
    EXPECT_EQ(got.ids, std::vector<std::string>{"meadow"});
    EXPECT_EQ(meadow->thumbnail(), got.textures[0]);
    EXPECT_TRUE(GameAssetMgr::Instance()->HasAddressAsset("Thumbnail/meadow"));
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);

    // Loaded again from the manager's table, at once.
    std::vector<std::shared_ptr<engine::Texture>> again;
    // This one call runs the callback twice, both times with the texture already held and before
    // any frame has passed.
    meadow->GetThumbnailAsset([&](std::shared_ptr<engine::Texture> t) { again.push_back(std::move(t)); });
    EXPECT_EQ(again, (std::vector<std::shared_ptr<engine::Texture>>{got.textures[0], got.textures[0]}));

    // A packaged thumbnail the manager cannot load: logged, and the callback never runs.
    const Picture ocean = FindIt("ocean");
    console.ExpectError("No asset at the address Thumbnail/ocean");
    console.ExpectError("Addressable from Thumbnail/ocean Load Texture Asset Fail");
    console.ExpectError("> 加载缩略图资源为空");
    Received none;
    ocean->TryGetThumbnailAsset(none.callback());
    Frames(5);
    EXPECT_TRUE(none.textures.empty());
    EXPECT_EQ(ocean->thumbnail(), nullptr);
    EXPECT_TRUE(HasError("Addressable from Thumbnail/ocean Load Texture Asset Fail"));
    EXPECT_TRUE(HasError("加载缩略图资源为空"));
    // A packaged thumbnail that fails to load does not fall back to a download.
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
}

TEST_F(PictureFilesTest, TheWholeSetActionRunsWhenTheFifthFileIsStored) {
    ServePicture("forest");
    const Picture forest = FindIt("forest");
    int runs = 0;
    // Noted inside the action, to show that the fifth file is already counted by the time the
    // action runs.
    float progressWhenRun = 0;
    forest->SetDownLoadAllAssetComplete([&] {
        ++runs;
        progressWhenRun = forest->DownLoadProgress();
    });
    Registry().CacheMapAsset(forest, false);
    // This turns true with four files stored, so the wait ends while the thumbnail is still
    // missing.
    ASSERT_TRUE(RunUntil([&] { return forest->IsAllAssetSave2Local(); }));
    Frames(3);
    EXPECT_EQ(runs, 0);  // the thumbnail is still missing

    forest->DownLoadThumbnailAsset(false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return runs > 0; }));
    EXPECT_EQ(progressWhenRun, 1.0f);

    // Each staged replacement stored later finds all five stored and runs it again.
    Registry().CoverMapAsset(forest, false);
    // CoverMapAsset fetches replacements into the staged folder; the live files stay, so progress
    // remains full while they arrive.
    ASSERT_TRUE(RunUntil([&] { return forest->IsAllPreAssetSave2Local(); }));
    Frames(3);
    // One run came from the thumbnail above and one from each of the five staged files.
    EXPECT_EQ(runs, 1 + 5);
}

}  // namespace
}  // namespace ph
