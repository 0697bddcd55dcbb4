// The download progress sources: a picture counts all five files (a missing thumbnail keeps it
// below 1), the day's events list without levels has nothing to wait for, a source without an
// open action opens nothing, and a failed file is seen and started again at once.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/content/PictureFilesFixture.h"
#include "screens/levels/ShowProgressLevelEvents.h"
#include "screens/levels/ShowProgressLevelMain.h"

namespace ph {
namespace {

class ShowProgressLevelTest : public PictureFilesFixture {
protected:
    std::shared_ptr<MapAsset> Picture(const std::string& id) {
        return Registry().GetOrCreateMapAsset(findIt, findIt->GetLevelData(id));
    }
    // Puts a file on the device as a finished download would.
    static void Store(const std::shared_ptr<LevelIndependentAssets>& file) {
        Write(file->LocalPath(), "bytes");
        file->RefreshState();
    }
};

TEST_F(ShowProgressLevelTest, APictureCountsItsFiveFilesSoAMissingThumbnailKeepsItBelowOne) {
    auto forest = Picture("forest");
    ASSERT_NE(forest, nullptr);
    ShowProgressLevelMain source(forest, nullptr);
    EXPECT_FLOAT_EQ(source.GetProgress(), 0);
    for (const auto* file : {&forest->currentMapAsset(), &forest->currentSceneAsset(),
                             &forest->currentAdapterAsset(), &forest->currentTreasurePosAsset()})
        Store(*file);
    ASSERT_TRUE(forest->IsAllAssetSave2Local()) << "the level itself could open";
    EXPECT_FLOAT_EQ(source.GetProgress(), 0.8f);
    EXPECT_LT(source.GetProgress(), 1);
    Store(forest->currentThumbnailAsset());
    EXPECT_FLOAT_EQ(source.GetProgress(), 1);

    // Without a picture nothing is known and nothing moves.
    ShowProgressLevelMain none(nullptr, nullptr);
    EXPECT_FLOAT_EQ(none.GetProgress(), 0);
    EXPECT_FALSE(none.HasFailed());
    none.Show();
    none.Retry();
}

TEST_F(ShowProgressLevelTest, TheEventsSourceAveragesItsLevelsAndAnEmptyListHasNothingToWaitFor) {
    ShowProgressLevelEvents empty({}, nullptr);
    EXPECT_FLOAT_EQ(empty.GetProgress(), 1);

    auto level = [&](const std::string& scene) {
        return Registry().GetOrCreateEventsMapAsset(
            {"forest", scene, "animal", mainHost.base() + "m.ab", mainHost.base() + "s.ab", mainHost.base() + "a.ab"});
    };
    auto first = level("forest_1");
    auto second = level("forest_2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ShowProgressLevelEvents two({first, second}, nullptr);
    EXPECT_FLOAT_EQ(two.GetProgress(), 0);
    // The two levels share the picture's map and scene; the adapter is the theme's, also shared.
    Store(first->currentMapAsset());
    EXPECT_NEAR(two.GetProgress(), 1.0f / 3, 1e-5);
    Store(first->currentSceneAsset());
    Store(first->currentAdapterAsset());
    EXPECT_FLOAT_EQ(two.GetProgress(), 1);
    // A null level counts as nothing downloaded.
    ShowProgressLevelEvents withHole({first, nullptr}, nullptr);
    EXPECT_FLOAT_EQ(withHole.GetProgress(), 0.5f);
}

TEST_F(ShowProgressLevelTest, OpenLevelRunsTheActionWhenThereIsOneAndOtherwiseNothing) {
    int opened = 0;
    ShowProgressLevelMain withAction(Picture("forest"), [&] { ++opened; });
    withAction.OpenLevel();
    EXPECT_EQ(opened, 1);
    ShowProgressLevelMain without(Picture("forest"), nullptr);
    EXPECT_FALSE(without.OpenLevelActon());
    without.OpenLevel();
    ShowProgressLevelEvents events({}, nullptr);
    events.OpenLevel();
    EXPECT_EQ(opened, 1);
}

TEST_F(ShowProgressLevelTest, AFailedFileIsSeenAndRetryStartsItAtOnceCuttingThePauseShort) {
    // Both hosts fail each path's first request with 500, then serve it.
    ServePicture("forest");
    for (auto* host : {&mainHost, &fallbackHost}) host->SetFailuresBefore(1);
    auto flaky = std::make_shared<OneTypesLevelConfig>(*findIt);
    flaky->url_base += "/flaky";
    auto forest = Registry().GetOrCreateMapAsset(flaky, flaky->GetLevelData("forest"));
    ASSERT_NE(forest, nullptr);
    ShowProgressLevelMain source(forest, nullptr);
    const std::shared_ptr<LevelIndependentAssets>& thumb = forest->currentThumbnailAsset();

    console.ExpectError(::testing::HasSubstr("资源下载失败 (forest.png, status 500"));
    thumb->DownLoad(true);
    ASSERT_TRUE(RunUntil([&] { return thumb->AssetState() == LevelAssetState::DownloadFail; }));
    EXPECT_TRUE(thumb->LiveRetry().retryPending);
    EXPECT_TRUE(source.HasFailed());

    source.Retry();
    EXPECT_FALSE(thumb->LiveRetry().retryPending) << "the pause was cut short";
    EXPECT_EQ(thumb->AssetState(), LevelAssetState::StartDownload);
    EXPECT_FALSE(source.HasFailed());
    ASSERT_TRUE(RunUntil([&] { return thumb->IsSaveComplete(); }));
    EXPECT_FLOAT_EQ(source.GetProgress(), 0.2f);
    // A stored file is not fetched again by a retry.
    const int hits = mainHost.TotalHits();
    source.Retry();
    Frames(2);
    EXPECT_EQ(mainHost.TotalHits(), hits);
}

}  // namespace
}  // namespace ph
