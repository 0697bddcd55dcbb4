// The find-it gallery through the real app: an old player who has played two find-it pictures
// and has no downloaded files comes to the home screen; the gallery page (as the home shell holds
// it) shows ocean, garden and castle from the shipped catalogue, all three unlocked. Taps are real
// touches at the cards' places. The loopback content store has garden's and castle's files.
//   offline: castle -> the no-network popup, and the tap queues nothing;
//   online: garden -> the download popup counts up -> the find-it level opens with its HUD and the
//           home screen closes;
//   store unreachable: castle -> the popup's failure face; store back, Retry -> castle opens.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Resources.h"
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

    // Starts the app as far as the home screen.
    void StartHome() {
        Start();
        ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
        ASSERT_EQ(PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It).PlayedLevelCount, 2);
        catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
        ASSERT_NE(catalogue, nullptr);
    }
    // On the home screen, opens the gallery page of a type as the shell does.
    void OpenGallery(ELevelType type = ELevelType::Find_It) {
        auto page = engine::Resources::LoadPrefab("Views/LevelGallery");
        ASSERT_NE(page, nullptr);
        engine::GameObject* built = engine::Instantiate(*page, Views()->GetView<BackgroundView>()->transform());
        gallery = built->GetComponent<LevelGalleryViewFragmentChild>();
        gallery->InitView(type, {0, 0});
        gallery->ShowView();
        ASSERT_NE(gallery->thisTypeLevelConfig, nullptr);
        ASSERT_EQ(gallery->thisTypeLevelConfig->LevelCount(), 3);
    }

    LevelItem* Card(int slot) const {
        auto* row = dynamic_cast<LevelRowView*>(gallery->levelsScroller->GetCellViewAtDataIndex(slot / 2));
        return row ? row->levelItems[static_cast<size_t>(slot % 2)].get() : nullptr;
    }
    std::shared_ptr<MapAsset> Files(const std::string& id) const { return FilesOf(catalogue, id); }
    static std::shared_ptr<MapAsset> FilesOf(const std::shared_ptr<OneTypesLevelConfig>& levels, const std::string& id) {
        return MapAssetMgr::Instance()->GetOrCreateMapAsset(levels, levels->GetLevelData(id));
    }
    // A finger down and up on the middle of a card's thumbnail (rows 633 units high, the first
    // 30 down, thumbnails 30 units above a card's middle, cards 255 either side of the middle).
    void TapCard(int slot) {
        const float x = 540 + (slot % 2 == 0 ? -255.0f : 255.0f);
        const float yFromTop = 30 + 633.0f * static_cast<float>(slot / 2) + 316.5f - 30;
        const engine::Vector2 at{x, 1920 - yFromTop};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    // Puts a picture's five files on the device as finished downloads would, from the store.
    void StoreFromTheStore(const std::string& id, ELevelType type = ELevelType::Find_It) {
        const auto levels = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(type);
        ASSERT_NE(levels, nullptr);
        const std::string mode = type == ELevelType::Match ? "match" : "find_it";
        const std::shared_ptr<MapAsset> files = FilesOf(levels, id);
        const LevelData& entry = *levels->GetLevelData(id);
        struct File {
            const std::shared_ptr<LevelIndependentAssets>& entry;
            std::string path;
        };
        const std::vector<File> all{
            {files->currentMapAsset(), "/pictures/map/android/" + entry.base_map.name},
            {files->currentSceneAsset(), "/pictures/scene/android/" + entry.base_scene.name},
            {files->currentAdapterAsset(), "/" + mode + "/adapter/android/" + entry.adapter.name},
            {files->currentTreasurePosAsset(), "/" + mode + "/treasure_pos/android/" + entry.treasure_pos.name},
            {files->currentThumbnailAsset(), "/pictures/thumbnail/" + entry.thumbnail + ".png"}};
        for (const File& f : all) {
            const std::string bytes = store.Content(f.path);
            ASSERT_FALSE(bytes.empty()) << f.path;
            test_support::WriteTextFile(f.entry->LocalPath(), bytes);
            f.entry->RefreshState();
        }
        ASSERT_TRUE(files->IsAllAssetAndThumbnailSave2Local());
    }
    // The five files of a picture whose latest run failed.
    bool AllFailed(const std::string& id) const {
        const std::shared_ptr<MapAsset> f = Files(id);
        for (const auto* file : {&f->currentMapAsset(), &f->currentSceneAsset(), &f->currentAdapterAsset(),
                                 &f->currentTreasurePosAsset(), &f->currentThumbnailAsset()})
            if ((*file)->AssetState() != LevelAssetState::DownloadFail) return false;
        return true;
    }
    void ExpectFailures(const std::string& id, const std::string& why) {
        for (const char* file : {"_MapAsset", "_SceneAsset", "_AdapterAsset", "_TreasurePosAsset.json"})
            console.ExpectError(::testing::HasSubstr("资源下载失败 (" + id + file + ", status 0: " + why));
        console.ExpectError(::testing::HasSubstr("资源下载失败 (" + id + ".png, status 0: " + why));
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
    StoreFromTheStore("garden");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    OpenGallery();
    // Unlocked, castle's thumbnail and then its level files are asked for, and fail offline.
    ExpectFailures("castle", "Cannot connect to destination host: no network");
    ASSERT_TRUE(WaitPaced([&] { return AllFailed("castle") && Card(2)->IsThumbnailFailed(); }));
    EXPECT_FALSE(Card(2)->IsLockShown());
    EXPECT_TRUE(Card(0)->IsThumbnailShown()) << "ocean's thumbnail ships with the app";

    const std::size_t waiting = NetworkTools::WaitingCount();
    console.ExpectError("无网络连接");
    TapCard(2);
    EXPECT_TRUE(Views()->IsViewShow<NoWifiPopupView>());
    EXPECT_FALSE(Views()->IsViewShow<DownLoadingAssetsTipView>());
    EXPECT_EQ(NetworkTools::WaitingCount(), waiting);
    EXPECT_TRUE(AllFailed("castle")) << "no file of castle started again";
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
    // The other match cards have what they would fetch, so nothing is asked for offline.
    StoreFromTheStore("garden", ELevelType::Match);
    StoreFromTheStore("castle", ELevelType::Match);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    OpenGallery(ELevelType::Match);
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
    OpenGallery();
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
    // Counting up: whole percents of files stored (0, 20, 40 ...), never back.
    for (size_t i = 1; i < percents.size(); ++i) EXPECT_GT(std::stoi(percents[i]), std::stoi(percents[i - 1]));
    EXPECT_TRUE(Files("garden")->IsAllAssetAndThumbnailSave2Local());
    EXPECT_FALSE(Views()->IsViewShow<DownLoadingAssetsTipView>());
    EXPECT_TRUE(Wait([] { return !LoadingShown(); })) << "the overlay closes once the HUD is shown";
    EXPECT_EQ(GameManager::Instance()->LevelViewBase.get(), Views()->GetView<LevelView>());
}

TEST_F(GalleryJourneyTest, WithTheStoreUnreachableCastleFailsAndRetryOpensItOnceItIsBack) {
    // The store's hosts point at a closed port; garden is on the device already, so only castle
    // is fetched.
    StartHome();
    StoreFromTheStore("garden");
    const std::shared_ptr<CDNConfig> live = GameConfig::GetConfig<CDNConfig>();
    ASSERT_NE(live, nullptr);
    auto dead = std::make_shared<CDNConfig>(*live);
    dead->main = dead->fallback = "http://127.0.0.1:9/";
    GameConfig::RegisterConfig(dead);
    ExpectFailures("castle", "");
    OpenGallery();
    ASSERT_TRUE(WaitPaced([&] { return AllFailed("castle"); }));

    // The tap fetches the failed thumbnail again at once, which fails again while the store is down.
    console.ExpectError(::testing::HasSubstr("资源下载失败 (castle.png, status 0: "));
    TapCard(2);
    ASSERT_TRUE(Views()->IsViewShow<DownLoadingAssetsTipView>());
    auto* popup = Views()->GetView<DownLoadingAssetsTipView>();
    const auto& thumb = Files("castle")->currentThumbnailAsset();
    ASSERT_TRUE(WaitPaced([&] { return thumb->AssetState() == LevelAssetState::DownloadFail && thumb->LiveRetry().failCount == 1 && thumb->LiveRetry().retryPending; }));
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
