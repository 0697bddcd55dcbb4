// The home shell's galleries through the real app: an old player who has played two find-it
// pictures and has no downloaded files comes to the home screen; the find-it gallery shows ocean,
// garden and castle from the shipped catalogue, all three unlocked, and fetches the files of the
// unlocked pictures from the loopback content store in the background. Once those have come, a
// test takes a picture's level files off the device again (as a cleared cache would) to reach the
// branch it is about. Taps are real touches at the cards' places on the home screen.
//   offline: castle -> the no-network popup, and the tap queues nothing;
//   offline, match tab: ocean opens the packaged match level;
//   online: garden -> the download popup counts up -> the find-it level opens with its HUD and the
//           home screen closes;
//   store unreachable: castle -> the popup's failure face; store back, Retry -> castle opens.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/StartUpFixture.h"
#include "engine/input/Input.h"
#include "framework/assets/CDNConfig.h"
#include "framework/core/NetworkUtil.h"
#include "framework/views/DownLoadingAssetsTipView.h"
#include "game/content/MapAssetMgr.h"
#include "play/hud/Level_MatchView.h"
#include "screens/levels/LevelGalleryViewFragmentChild.h"
#include "screens/levels/LevelItem.h"
#include "screens/levels/LevelRowView.h"
#include "screens/levels/NoWifiPopupView.h"
#include "screens/home/MainFragmentView.h"
#include "support/FrameWait.h"

namespace ph::startup_test {
namespace {

class GalleryJourneyTest : public StartUpFixture {
protected:
    GalleryJourneyTest() {
        SetCloudAnswer("available");
        // Two find-it pictures played, nothing downloaded.
        test_support::WriteTextFile(
            Data("PlayerData/Data.json"),
            R"({"MainLevel": 2, "PlayedLevelCount": 2, "PlayerThisTypeLevelDatas": [{"LevelType": 0, "PlayedLevelCount": 2}]})");
        WriteLocalFlags(false);
    }
    ~GalleryJourneyTest() override {
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    bool Wait(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return test_support::RunFramesUntil(player, done, limit);
    }
    // The same at a pace of 15 ms of real time a frame, so that the loopback transport's replies
    // come within a few frames: failed files are retried one second of frame time later, and a
    // test that must not see a retry keeps the frames from running ahead of the network.
    bool WaitPaced(const std::function<bool()>& done, int maxFrames = 50) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            player.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
        return done();
    }

    // Starts the app as far as the home screen and waits for the background downloads of the
    // unlocked pictures (find-it garden and castle, match garden) and of every thumbnail.
    void StartHome() {
        Start();
        ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
        ASSERT_EQ(PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It).PlayedLevelCount, 2);
        catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
        ASSERT_NE(catalogue, nullptr);
        const auto match = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Match);
        ASSERT_NE(match, nullptr);
        ASSERT_TRUE(Wait([&] {
            return Files("garden")->IsAllAssetAndThumbnailSave2Local() &&
                   Files("castle")->IsAllAssetAndThumbnailSave2Local() &&
                   FilesOf(match, "garden")->IsAllAssetAndThumbnailSave2Local() &&
                   FilesOf(match, "castle")->currentThumbnailAsset()->IsSaveComplete() &&
                   NetworkTools::WaitingCount() == 0;
        }));
        gallery = Views()->GetView<BackgroundView>()->Gallery(ELevelType::Find_It);
        ASSERT_NE(gallery, nullptr);
        ASSERT_NE(gallery->thisTypeLevelConfig, nullptr);
        ASSERT_EQ(gallery->thisTypeLevelConfig->LevelCount(), 3);
    }
    // Turns the main tab's match toggle on with a tap and waits for the sub-pages' scroll.
    void OpenMatchGallery() {
        MainFragmentView* main = Views()->GetView<BackgroundView>()->fragMain.get();
        TapAt(CentreOfRect(*main->second));
        ASSERT_TRUE(main->second->isOn());
        Frames(40);  // the sub-pages scroll for half a second
        gallery = Views()->GetView<BackgroundView>()->Gallery(ELevelType::Match);
        ASSERT_EQ(main->CurrentChild(), gallery);
    }

    LevelItem* Card(int slot) const { return GalleryCard(gallery->levelType(), slot); }
    std::shared_ptr<MapAsset> Files(const std::string& id) const { return FilesOf(catalogue, id); }
    static std::shared_ptr<MapAsset> FilesOf(const std::shared_ptr<OneTypesLevelConfig>& levels, const std::string& id) {
        return MapAssetMgr::Instance()->GetOrCreateMapAsset(levels, levels->GetLevelData(id));
    }
    void TapCard(int slot) { ASSERT_TRUE(TapGalleryCard(gallery->levelType(), slot)); }
    // Takes a find-it picture's four level files off the device; the thumbnail stays.
    void RemoveLevelFiles(const std::string& id) {
        const std::shared_ptr<MapAsset> f = Files(id);
        for (const auto* file : {&f->currentMapAsset(), &f->currentSceneAsset(), &f->currentAdapterAsset(),
                                 &f->currentTreasurePosAsset()}) {
            std::filesystem::remove((*file)->LocalPath());
            (*file)->RefreshState();
        }
        ASSERT_FALSE(f->IsAllAssetSave2Local());
        ASSERT_TRUE(f->currentThumbnailAsset()->IsSaveComplete());
    }
    // The four level files of a find-it picture, whose latest runs failed.
    bool LevelFilesFailed(const std::string& id) const {
        const std::shared_ptr<MapAsset> f = Files(id);
        for (const auto* file : {&f->currentMapAsset(), &f->currentSceneAsset(), &f->currentAdapterAsset(),
                                 &f->currentTreasurePosAsset()})
            if ((*file)->AssetState() != LevelAssetState::DownloadFail) return false;
        return true;
    }
    // A picture's level files are not on the device and no download of them started.
    bool LevelFilesIdle(const std::string& id) const {
        const std::shared_ptr<MapAsset> f = Files(id);
        for (const auto* file : {&f->currentMapAsset(), &f->currentSceneAsset(), &f->currentAdapterAsset(),
                                 &f->currentTreasurePosAsset()})
            if ((*file)->IsSaveComplete() || (*file)->AssetState() == LevelAssetState::StartDownload) return false;
        return true;
    }
    void ExpectLevelFileFailures(const std::string& id, const std::string& why) {
        for (const char* file : {"_MapAsset", "_SceneAsset", "_AdapterAsset", "_TreasurePosAsset.json"})
            console.ExpectError(::testing::HasSubstr("资源下载失败 (" + id + file + ", status 0: " + why));
    }
    static bool LevelOpen(const std::string& id) {
        auto* levels = Map::LevelManager::InstanceExists() ? Map::LevelManager::Instance() : nullptr;
        return levels != nullptr && levels->currentMapID == id && !levels->IsBusy() && HudShown() && !HomeShown();
    }

    LevelGalleryViewFragmentChild* gallery = nullptr;
    std::shared_ptr<OneTypesLevelConfig> catalogue;
};

TEST_F(GalleryJourneyTest, OfflineCastleShowsTheNoNetworkPopupAndQueuesNothing) {
    StartHome();
    ASSERT_TRUE(Card(0)->IsThumbnailShown()) << "ocean's thumbnail ships with the app";
    ASSERT_TRUE(Card(2)->IsThumbnailShown());
    EXPECT_FALSE(Card(2)->IsLockShown()) << "castle needs two find-it pictures played";
    RemoveLevelFiles("castle");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);

    console.ExpectError("无网络连接");
    TapCard(2);
    EXPECT_TRUE(Views()->IsViewShow<NoWifiPopupView>());
    EXPECT_FALSE(Views()->IsViewShow<DownLoadingAssetsTipView>());
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    EXPECT_TRUE(LevelFilesIdle("castle")) << "no file of castle was asked for";
    int reports = 0;
    for (const Analytics::Call& call : Analytics::RecordedCalls())
        if (call.name == "NoWifiPopupImp") {
            ++reports;
            EXPECT_EQ(call.args, (std::vector<std::string>{"Find_It", "castle"}));
        }
    EXPECT_EQ(reports, 1);
}

TEST_F(GalleryJourneyTest, OfflineTheMatchTabOpensOceanFromThePackage) {
    StartHome();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    OpenMatchGallery();
    ASSERT_TRUE(Wait([&] { return Card(0)->IsThumbnailShown() && Card(2)->IsThumbnailShown(); }));
    EXPECT_FALSE(Card(0)->IsLockShown()) << "match ocean needs one find-it picture played";
    EXPECT_TRUE(Card(2)->IsLockShown()) << "match castle needs three";
    TapCard(0);
    EXPECT_FALSE(Views()->IsViewShow<NoWifiPopupView>());
    ASSERT_TRUE(Wait([] {
        auto* levels = Map::LevelManager::InstanceExists() ? Map::LevelManager::Instance() : nullptr;
        return levels != nullptr && levels->currentMapID == "ocean" && !levels->IsBusy() && !HomeShown();
    }));
    EXPECT_EQ(Map::LevelManager::Instance()->currentMapBase->Type(), GameType::Match);
    EXPECT_TRUE(Wait([] { return Views()->IsViewShow<Level_MatchView>(); })) << "the match HUD shows";
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
}

TEST_F(GalleryJourneyTest, OnlineGardenCountsUpInTheDownloadPopupAndOpensItsLevel) {
    StartHome();
    RemoveLevelFiles("garden");
    TapCard(1);
    ASSERT_TRUE(Views()->IsViewShow<DownLoadingAssetsTipView>());
    auto* popup = Views()->GetView<DownLoadingAssetsTipView>();
    std::vector<std::string> percents;
    ASSERT_TRUE(Wait([&] {
        if (popup->IsActived()) {
            const std::string& text = popup->downLoadProgressText->text;
            if (percents.empty() || percents.back() != text) percents.push_back(text);
        }
        return LevelOpen("garden");
    }));
    ASSERT_FALSE(percents.empty());
    // Counting up: whole percents of files stored (20 with the thumbnail alone, 40 ...), never back.
    for (size_t i = 1; i < percents.size(); ++i) EXPECT_GT(std::stoi(percents[i]), std::stoi(percents[i - 1]));
    EXPECT_TRUE(Files("garden")->IsAllAssetAndThumbnailSave2Local());
    EXPECT_FALSE(Views()->IsViewShow<DownLoadingAssetsTipView>());
    EXPECT_TRUE(Wait([] { return !LoadingShown(); })) << "the overlay closes once the HUD is shown";
    EXPECT_EQ(GameManager::Instance()->LevelViewBase.get(), Views()->GetView<LevelView>());
}

TEST_F(GalleryJourneyTest, WithTheStoreUnreachableCastleFailsAndRetryOpensItOnceItIsBack) {
    // The store's hosts point at a closed port once castle's level files are gone again.
    StartHome();
    RemoveLevelFiles("castle");
    const std::shared_ptr<CDNConfig> live = GameConfig::GetConfig<CDNConfig>();
    ASSERT_NE(live, nullptr);
    auto dead = std::make_shared<CDNConfig>(*live);
    dead->main = dead->fallback = "http://127.0.0.1:9/";
    GameConfig::RegisterConfig(dead);

    ExpectLevelFileFailures("castle", "");
    TapCard(2);
    ASSERT_TRUE(Views()->IsViewShow<DownLoadingAssetsTipView>());
    auto* popup = Views()->GetView<DownLoadingAssetsTipView>();
    ASSERT_TRUE(WaitPaced([&] { return LevelFilesFailed("castle"); }));
    Frames(1);
    EXPECT_TRUE(popup->IsShowingFailure());
    EXPECT_EQ(popup->_txtFailed->text, "Download failed. Check your connection.");

    GameConfig::RegisterConfig(std::make_shared<CDNConfig>(*live));
    popup->_btnRetry->Press();
    EXPECT_FALSE(popup->IsShowingFailure());
    ASSERT_TRUE(Wait([&] { return LevelOpen("castle"); }));
    EXPECT_TRUE(Files("castle")->IsAllAssetAndThumbnailSave2Local());
}

}  // namespace
}  // namespace ph::startup_test
