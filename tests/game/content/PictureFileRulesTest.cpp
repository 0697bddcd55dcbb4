// The rules callers of the level files rely on, one row each: every subscription of a handler
// runs, a move keeps the staged state, a watched list is the caller's own and reports on every
// completing save, a thumbnail reload hands over the held texture before the new one, and the
// whole-set action runs on every save that finds the set stored.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Event.h"
#include "game/content/PictureFilesFixture.h"
#include "game/content/LevelIndependentAssetsList.h"
#include "game/content/MapAsset.h"

namespace ph {
namespace {

using EntryPtr = std::shared_ptr<LevelIndependentAssets>;

class PictureFileRulesTest : public PictureFilesFixture {
protected:
    // A file of its own level `id` (each row uses its own, as entries are shared by id).
    EntryPtr File(const std::string& id, const std::string& name) {
        mainHost.AddFile("files/" + id + "/" + name, "bytes of " + name);
        return Registry().GetOrCreateLevelIndependentAssets(id, mainHost.base() + "files/" + id + "/" + name,
                                                            id + "_" + name, name, false, EAssetType::Other);
    }
    // Counts the entry's save events.
    std::shared_ptr<int> CountSaves(const EntryPtr& entry) {
        auto saves = std::make_shared<int>(0);
        entry->OnAssetSaveComplete().Add(
            LevelIndependentAssets::Action::Make(saves.get(), [saves] { ++*saves; }));
        return saves;
    }
    // Runs until the counter reaches `count`, then a few frames more so that extra runs show.
    bool Reach(const std::shared_ptr<int>& counter, int count) {
        const bool reached = RunUntil([&] { return *counter >= count; });
        Frames(3);
        return reached;
    }
    std::string Live(const std::string& file) const {
        return Data("AllLevelAssets/forest/StorageResources/" + file);
    }

public:
    // The rows (public, so the test's table can name them).

    // Calls per Invoke after two Adds (the second an equal handler value) and after one Remove;
    // then what RemoveAll took after two more Adds, and the calls of an Invoke after it.
    std::vector<int> EventRunsAHandlerOncePerAdd() {
        Event<> event;
        int calls = 0;
        const Event<>::Handler handler = Event<>::Handler::Make(&calls, [&calls] { ++calls; });
        std::vector<int> perInvoke;
        const auto invoke = [&] {
            const int before = calls;
            event.Invoke();
            perInvoke.push_back(calls - before);
        };
        event.Add(handler);
        event.Add(Event<>::Handler::Make(&calls, [&calls] { ++calls; }));  // an equal handler value
        invoke();
        event.Remove(handler);
        invoke();
        event.Add(handler);
        event.Add(handler);
        perInvoke.push_back(static_cast<int>(event.RemoveAll(handler)));
        invoke();
        return perInvoke;
    }

    // Runs of a handler added twice to an entry, after one stored download.
    std::vector<int> ASaveRunsAHandlerAddedTwiceTwice() {
        const EntryPtr entry = File("saves", "MapAsset");
        auto runs = std::make_shared<int>(0);
        const auto handler = LevelIndependentAssets::Action::Make(runs.get(), [runs] { ++*runs; });
        entry->OnAssetSaveComplete().Add(handler);
        entry->OnAssetSaveComplete().Add(handler);
        entry->DownLoad(false);
        EXPECT_TRUE(Reach(runs, 2));
        return {*runs};
    }

    // PreAssetState before and after the move, then IsPreAssetsSaveComplete and AssetState after it.
    std::vector<int> AMoveKeepsTheStagedState() {
        const EntryPtr entry = File("move", "SceneAsset");
        entry->DownLoadCover(false);
        EXPECT_TRUE(RunUntil([&] { return entry->IsPreAssetsSaveComplete(); }));
        const int before = static_cast<int>(entry->PreAssetState());
        EXPECT_TRUE(entry->PreAssetsMoveToAssets());
        return {before, static_cast<int>(entry->PreAssetState()), entry->IsPreAssetsSaveComplete(),
                static_cast<int>(entry->AssetState())};
    }

    // Action runs after: the first entry stored while the entry the caller added to its own list
    // is not; that entry stored (it is not subscribed); two staged saves of the first entry. Then
    // the size of the caller's list after AddData.
    std::vector<int> AListIsTheCallersOwnAndReportsOnEveryCompletingSave() {
        const EntryPtr first = File("list", "MapAsset");
        const EntryPtr added = File("list", "SceneAsset");
        auto files = std::make_shared<LevelIndependentAssetsList::AssetList>(
            LevelIndependentAssetsList::AssetList{first});
        LevelIndependentAssetsList list;
        list.InitData(files);
        files->push_back(added);  // the caller's own change to its list
        int runs = 0;
        list.SetAssetsComplete([&] { ++runs; });
        auto firstSaves = CountSaves(first);
        auto addedSaves = CountSaves(added);

        std::vector<int> runsAfter;
        first->DownLoad(false);
        EXPECT_TRUE(Reach(firstSaves, 1));
        runsAfter.push_back(runs);
        added->DownLoad(false);
        EXPECT_TRUE(Reach(addedSaves, 1));
        runsAfter.push_back(runs);
        for (int staged = 1; staged <= 2; ++staged) {
            first->DownLoadCover(false);
            EXPECT_TRUE(Reach(firstSaves, 1 + staged));
            runsAfter.push_back(runs);
        }
        list.AddData(File("list", "AdapterAsset"));
        list.AddData(first);  // already in the list
        runsAfter.push_back(static_cast<int>(files->size()));
        return runsAfter;
    }

    // Textures handed over: after the first load; at once on the second call; whether that one
    // was the held texture; whether nothing is held while the reload runs; after the reload;
    // whether the reload gave a new texture; whether the new one is held.
    std::vector<int> AThumbnailReloadHandsOverTheHeldTextureFirst() {
        Write(Live("forest.png"), Png(30, 20));
        const std::shared_ptr<MapAsset> forest =
            Registry().GetOrCreateMapAsset(findIt, findIt->GetLevelData("forest"));
        std::vector<std::shared_ptr<engine::Texture>> got;
        const auto keep = [&](std::shared_ptr<engine::Texture> t) { got.push_back(std::move(t)); };
        forest->GetThumbnailAsset(keep);
        EXPECT_TRUE(RunUntil([&] { return got.size() == 1; }));
        const int afterFirst = static_cast<int>(got.size());
        const std::shared_ptr<engine::Texture> held = forest->thumbnail();
        forest->GetThumbnailAsset(keep);
        const int atOnce = static_cast<int>(got.size());
        const bool heldFirst = atOnce == 2 && got[1] == held;
        const bool droppedMeanwhile = forest->thumbnail() == nullptr;
        EXPECT_TRUE(RunUntil([&] { return got.size() == 3; }));
        Frames(3);
        const bool fresh = got.size() == 3 && got[2] != nullptr && got[2] != held;
        return {afterFirst,
                atOnce,
                heldFirst,
                droppedMeanwhile,
                static_cast<int>(got.size()),
                fresh,
                got.size() == 3 && forest->thumbnail() == got[2]};
    }

    // Runs of the whole-set action over the five staged saves of a stored picture; then runs of
    // a second action, set with a second call, over one more staged save.
    std::vector<int> TheWholeSetActionRunsOnEverySaveThatFindsAllFive() {
        for (const char* file : {"MapAsset", "SceneAsset", "AdapterAsset", "TreasurePosAsset.json"}) {
            Write(Live(file), file);
        }
        Write(Live("forest.png"), Png(4, 4));
        ServePicture("forest");
        const std::shared_ptr<MapAsset> forest =
            Registry().GetOrCreateMapAsset(findIt, findIt->GetLevelData("forest"));
        forest->RefreshAllAssetState();  // the picture was made before its files were written
        EXPECT_TRUE(forest->IsAllAssetAndThumbnailSave2Local());
        auto runs = std::make_shared<int>(0);
        forest->SetDownLoadAllAssetComplete([runs] { ++*runs; });
        Registry().CoverMapAsset(forest, false);
        EXPECT_TRUE(Reach(runs, 5));
        auto secondRuns = std::make_shared<int>(0);
        forest->SetDownLoadAllAssetComplete([secondRuns] { ++*secondRuns; });
        forest->currentMapAsset()->DownLoadCover(false);
        EXPECT_TRUE(Reach(secondRuns, 2));
        return {*runs, *secondRuns};
    }
};

TEST_F(PictureFileRulesTest, SubscriptionsMovesListsAndThumbnailReloadsFollowTheFileRules) {
    using Run = std::vector<int> (PictureFileRulesTest::*)();
    struct Rule {
        const char* name;
        Run run;
        std::vector<int> expected;
    };
    constexpr int kSave2Local = static_cast<int>(LevelAssetState::Save2Local);
    const Rule rules[] = {
        {"Event runs a handler once per Add; Remove takes one, RemoveAll the rest",
         &PictureFileRulesTest::EventRunsAHandlerOncePerAdd,
         {2, 1, 3, 0}},
        {"a save runs a handler added twice twice",
         &PictureFileRulesTest::ASaveRunsAHandlerAddedTwiceTwice,
         {2}},
        {"a move keeps PreAssetState",
         &PictureFileRulesTest::AMoveKeepsTheStagedState,
         {kSave2Local, kSave2Local, 1, kSave2Local}},
        {"a list is the caller's own and reports on every completing save",
         &PictureFileRulesTest::AListIsTheCallersOwnAndReportsOnEveryCompletingSave,
         {0, 0, 1, 2, 3}},
        {"a thumbnail reload hands over the held texture, then the new one",
         &PictureFileRulesTest::AThumbnailReloadHandsOverTheHeldTextureFirst,
         {1, 2, 1, 1, 3, 1, 1}},
        {"the whole-set action runs on every save that finds all five stored",
         &PictureFileRulesTest::TheWholeSetActionRunsOnEverySaveThatFindsAllFive,
         {5, 2}},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.name);
        EXPECT_EQ((this->*rule.run)(), rule.expected);
    }
}

}  // namespace
}  // namespace ph
