/*
 * Checks that one registry hands out picture objects and the file entries beneath them, so
 * pictures needing the same file share a single entry, download and stored state. Tests ask the
 * registry for a picture, start caching or covering, read the download queue before any frame
 * runs, then run frames until the files are stored. Three dictionaries hold the pictures by kind
 * (find-it, match and events), and a fourth holds the file entries they share. Pictures that are
 * refused must leave all of these empty, with nothing queued.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/content/PictureFilesFixture.h"
#include "game/content/EventsMapAsset.h"
#include "game/content/MapAsset.h"

namespace ph {
namespace {

class PictureFileRegistryTest : public PictureFilesFixture {
protected:
    // The catalogue is dereferenced here, so it must not be null; tests of a missing catalogue
    // call the registry directly.
    std::shared_ptr<MapAsset> Picture(const std::shared_ptr<OneTypesLevelConfig>& catalogue,
                                      const std::string& id) {
        return Registry().GetOrCreateMapAsset(catalogue, catalogue->GetLevelData(id));
    }
    void StoreAll(const std::string& id, const std::vector<std::string>& files) {
        // Each file's content is its own name, so a later read can tell a stored file ("MapAsset")
        // from a downloaded one ("map of forest").
        for (const auto& file : files)
            Write(Data("AllLevelAssets/" + id + "/StorageResources/" + file), file);
    }
    // The scene name goes into the source but not into a URL: forest_1 and forest_2 both point at
    // forest_map.ab and forest_scene.ab, and every level uses the one adapter of the animal theme.
    EventsMapAsset::Source Level(const std::string& map, const std::string& scene) const {
        const std::string store = mainHost.base() + "events/";
        return {map,
                scene,
                "animal",
                store + map + "_map.ab",
                store + map + "_scene.ab",
                store + "animal_adapter.ab"};
    }
};

TEST_F(PictureFileRegistryTest, OnePictureAPerModeAndOneEntryPerFileShareTheirState) {
    const auto findForest = Picture(findIt, "forest");
    EXPECT_EQ(Picture(findIt, "forest"), findForest);
    const auto matchForest = Picture(match, "forest");
    ASSERT_NE(matchForest, nullptr);
    EXPECT_NE(matchForest, findForest);
    // Comparing shared pointers checks identity: both modes hold the same entry object, not two
    // equal ones.
    EXPECT_EQ(matchForest->currentMapAsset(), findForest->currentMapAsset());
    EXPECT_EQ(matchForest->currentSceneAsset(), findForest->currentSceneAsset());
    EXPECT_EQ(matchForest->currentThumbnailAsset(), findForest->currentThumbnailAsset());
    EXPECT_NE(matchForest->currentAdapterAsset(), findForest->currentAdapterAsset());
    EXPECT_NE(matchForest->currentTreasurePosAsset(), findForest->currentTreasurePosAsset());
    EXPECT_EQ(Registry().FindItMapAssetsDic().size(), 1u);
    EXPECT_EQ(Registry().MatchMapAssetsDic().size(), 1u);
    // Three entries are shared (map, scene, thumbnail) and each mode adds its own adapter and
    // positions: 3 + 2 + 2 = 7.
    EXPECT_EQ(Registry().LevelIndependentAssetsDic().size(), 7u);

    // An existing entry is handed out unchanged, whatever else is asked for.
    EXPECT_EQ(Registry().GetOrCreateLevelIndependentAssets("elsewhere", "other-url", "forest_MapAsset", "X",
                                                           true, EAssetType::Thumbnail),
              findForest->currentMapAsset());
    // The lookup goes by the key "forest_MapAsset"; the differing id, URL, name and type passed
    // above leave the entry as it was.
    EXPECT_EQ(findForest->currentMapAsset()->url(), mainHost.base() + "pictures/map/forest_map.ab");

    // The find-it form downloaded first: the match form lacks only its own two files.
    ServePicture("forest");
    Registry().CacheMapAsset(findIt, 1, true);
    // Map, scene, adapter and positions are queued; the thumbnail is not part of caching.
    EXPECT_EQ(NetworkTools::WaitingCount(), 4u);
    ASSERT_TRUE(RunUntil([&] { return findForest->IsAllAssetSave2Local(); }));
    // The match picture never downloaded anything itself; it sees the map and scene stored through
    // the shared entries.
    EXPECT_TRUE(matchForest->HaveOneAssetSave2Local());
    EXPECT_FALSE(matchForest->IsAllAssetSave2Local());

    Counter saved;
    Registry().CacheMapAssetOther(match, 1, false, saved.action());
    EXPECT_EQ(NetworkTools::WaitingCount(), 2u);
    ASSERT_TRUE(RunUntil([&] { return matchForest->IsAllAssetSave2Local(); }));
    EXPECT_EQ(saved.calls, 2);  // subscribed to each of the two files
    EXPECT_EQ(ReadFile(matchForest->localPathAdapterAssetPath()), "match adapter of forest");
    // One request served both modes, so the second caching did not fetch the shared map again.
    EXPECT_EQ(mainHost.Hits("/pictures/map/forest_map.ab"), 1);
}

TEST_F(PictureFileRegistryTest, CachingAStoredPictureReportsAtOnceAndMissingLevelsDoNothing) {
    // The files are written before the registry first makes the picture; one made earlier would
    // need RefreshAllAssetState to notice them.
    StoreAll("forest", {"MapAsset", "SceneAsset", "AdapterAsset", "TreasurePosAsset.json"});
    Counter done;
    Registry().CacheMapAsset(findIt, findIt->GetLevelData("forest"), false, done.action());
    EXPECT_EQ(done.calls, 1);
    Registry().CacheMapAssetOther(findIt, 1, false, done.action());
    EXPECT_EQ(done.calls, 2);
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);

    for (int index : {3, -1, 100}) Registry().CacheMapAsset(findIt, index, true, done.action());
    Registry().CacheMapAsset(nullptr, 0, true, done.action());
    // The typed empty pointer selects the overload that takes a picture instead of a catalogue and
    // an index.
    Registry().CacheMapAsset(std::shared_ptr<MapAsset>(), true, done.action());
    Registry().CoverMapAsset(nullptr, true, done.action());
    Registry().CacheEventsMapAsset(nullptr, true, done.action());
    // Still 2 from the stored picture: a call that finds no level drops its action instead of
    // running it.
    EXPECT_EQ(done.calls, 2);
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    // Only forest is registered, so the failed lookups added no empty pictures.
    EXPECT_EQ(Registry().FindItMapAssetsDic().size(), 1u);
}

TEST_F(PictureFileRegistryTest, CoveringAStoredPictureStagesAllFiveFiles) {
    StoreAll("forest", {"MapAsset", "SceneAsset", "AdapterAsset", "TreasurePosAsset.json", "forest.png"});
    const auto forest = Picture(findIt, "forest");
    ASSERT_TRUE(forest->IsAllAssetAndThumbnailSave2Local());
    ServePicture("forest");
    Registry().CoverMapAsset(forest, false);
    // Covering queues all five files, thumbnail included, although each is already stored; caching
    // would have queued none.
    EXPECT_EQ(NetworkTools::WaitingCount(), 5u);
    ASSERT_TRUE(RunUntil([&] { return forest->IsAllPreAssetSave2Local(); }));
    EXPECT_EQ(ReadFile(forest->localPrePathMapAssetPath()), "map of forest");
    EXPECT_EQ(ReadFile(forest->localPathMapAssetPath()), "MapAsset");  // live until moved
    EXPECT_EQ(forest->currentMapAsset()->GetDownLoadTask(), nullptr);  // the staged task is not the live one
}

TEST_F(PictureFileRegistryTest, EventsLevelsShareTheMapsAndTheThemesAdapter) {
    const auto first = Registry().GetOrCreateEventsMapAsset(Level("forest", "forest_1"));
    const auto second = Registry().GetOrCreateEventsMapAsset(Level("forest", "forest_2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Registry().GetOrCreateEventsMapAsset(Level("forest", "forest_1")), first);
    EXPECT_EQ(first->currentMapAsset(), second->currentMapAsset());
    EXPECT_EQ(first->currentSceneAsset(), second->currentSceneAsset());
    EXPECT_EQ(first->currentAdapterAsset(), second->currentAdapterAsset());
    // The adapter's path is built from the theme, not the map, which is why levels of one theme
    // can share it.
    EXPECT_EQ(first->localPathAdapterAssetPath(), Data("AllLevelAssets/Events/animal_AdapterAsset"));
    // A level without a scene name gets no picture.
    EXPECT_EQ(Registry().GetOrCreateEventsMapAsset(Level("forest", "")), nullptr);

    // On "ocean" the find-it picture's packaged map and scene are reused; only the adapter is fetched.
    const auto findOcean = Picture(findIt, "ocean");
    const auto oceanLevel = Registry().GetOrCreateEventsMapAsset(Level("ocean", "ocean_1"));
    EXPECT_EQ(oceanLevel->currentMapAsset(), findOcean->currentMapAsset());
    EXPECT_EQ(oceanLevel->currentSceneAsset(), findOcean->currentSceneAsset());
    EXPECT_EQ(oceanLevel->localPathMapAssetPath(), findOcean->localPathMapAssetPath());
    EXPECT_FALSE(oceanLevel->AdapterAssetIsPackageAsset());
    // An events level counts three files, with no positions file: the packaged map and scene count
    // as complete and the adapter as zero, giving 2/3.
    EXPECT_FLOAT_EQ(oceanLevel->DownLoadProgress(), 2.0f / 3.0f);

    mainHost.AddFile("events/animal_adapter.ab", "animal adapter");
    Counter done;
    Registry().CacheEventsMapAsset(oceanLevel, true, done.action());
    EXPECT_EQ(NetworkTools::WaitingCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return oceanLevel->IsAllAssetSave2Local(); }));
    EXPECT_EQ(done.calls, 1);
    EXPECT_EQ(ReadFile(oceanLevel->localPathAdapterAssetPath()), "animal adapter");
    // The adapter was the only request to reach the host; the packaged files caused none.
    EXPECT_EQ(mainHost.TotalHits(), 1);
    Registry().CacheEventsMapAsset(oceanLevel, true, done.action());
    EXPECT_EQ(done.calls, 2);  // stored: at once
}

TEST_F(PictureFileRegistryTest, UnsafeOrInvalidPicturesAreRefused) {
    auto challenge = Catalogue(ELevelType::Challenge, "challenge");
    LevelData evil = Entry("../../evil");
    LevelData slash = Entry("a/b");
    LevelData badThumb = Entry("quiet");
    // The map id is acceptable here and only the thumbnail name climbs out, so this row reaches
    // the thumbnail check.
    badThumb.thumbnail = "../thumbs/quiet";
    LevelData unnamed = Entry("");
    struct Case {
        const char* what;
        std::shared_ptr<OneTypesLevelConfig> catalogue;
        const LevelData* entry;
        bool logged;
    };
    // The last column separates refusals that log an error from missing input that quietly gives
    // null. The row without a catalogue reuses the evil entry and expects no log, so the catalogue
    // must be tested before the map id.
    const Case cases[] = {
        {"map id leaving the folder", findIt, &evil, true},
        {"map id with a slash", match, &slash, true},
        {"thumbnail leaving the folder", findIt, &badThumb, true},
        {"empty map id", findIt, &unnamed, false},
        {"no entry", findIt, nullptr, false},
        {"no catalogue", nullptr, &evil, false},
        {"challenge catalogue", challenge, challenge->GetLevelData("forest"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Errors are cleared per row, or one logged refusal would make the next silent row fail.
        console.Clear();
        // A bad thumbnail is refused by the picture and then by the registry.
        if (c.logged) console.ExpectErrors(c.entry == &badThumb ? 2 : 1);
        EXPECT_EQ(Registry().GetOrCreateMapAsset(c.catalogue, c.entry), nullptr);
        EXPECT_EQ(!console.Errors().empty(), c.logged);
    }
    console.ExpectError("refused an events level whose map id is not a safe file name");
    EXPECT_EQ(Registry().GetOrCreateEventsMapAsset(Level("../evil", "evil_1")), nullptr);
    EXPECT_TRUE(Registry().FindItMapAssetsDic().empty());
    EXPECT_TRUE(Registry().MatchMapAssetsDic().empty());
    EXPECT_TRUE(Registry().EventsMapAssetsDic().empty());
    EXPECT_FALSE(Exists((dataDir.path() / "evil").string()));
    EXPECT_FALSE(Exists(Data("AllLevelAssets/a")));
    EXPECT_FALSE(Exists(Data("AllLevelAssets/thumbs")));
    EXPECT_FALSE(Exists(Data("AllLevelAssets/quiet")));
    // Not even the acceptable files of "quiet" stay registered: a picture is refused as a whole.
    EXPECT_TRUE(Registry().LevelIndependentAssetsDic().empty());
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
}

}  // namespace
}  // namespace ph
