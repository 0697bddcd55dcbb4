// The new-picture popup through the real app: an old player who passed "ocean" (find-it level 1
// of ocean, garden, castle), with garden named as new by a catalogue update (tabLevel 2 in
// MainMapPopupWindowsData) and nothing of garden on the device; the loopback store serves garden.
//   - The home shell's find-it gallery queues garden's files; once they are stored the popup shows
//     on the main tab with garden's thumbnail and name; its play button (an injected tap) opens
//     garden under its HUD, and the record keeps garden as announced.
//   - A run that starts from that record shows no popup once garden's files are there.
//   - Files that arrive while the store tab is shown wait: the popup shows when the main tab is
//     back.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/NewPictureFixture.h"
#include "game/config/MainMapPopupWindowsData.h"
#include "game/content/MapAssetMgr.h"
#include "screens/home/NewMapPopupWindows.h"
#include "support/FrameWait.h"

namespace ph::startup_test {
namespace {

class NewMapPopupJourneyTest : public NewPictureFixture {
protected:
    NewMapPopupJourneyTest() { WritePlayerPastOcean(); }

    bool Wait(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return test_support::RunFramesUntil(player, done, limit);
    }
    // Starts the app as far as the home screen.
    void StartHome() {
        Start();
        ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
        catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
        ASSERT_NE(catalogue, nullptr);
        garden = MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, catalogue->GetLevelData("garden"));
        ASSERT_NE(garden, nullptr);
    }
    static BackgroundView* Home() { return Views()->GetView<BackgroundView>(); }
    static bool PopupShown() { return Views()->IsViewShow<NewMapPopupWindows>(); }
    static NewMapPopupWindows* Popup() { return Views()->GetView<NewMapPopupWindows>(); }
    // The background downloads of the home screen (thumbnails, unlocked pictures) are done.
    bool DownloadsDone() const { return garden->IsAllAssetAndThumbnailSave2Local() && NetworkTools::WaitingCount() == 0; }

    std::shared_ptr<OneTypesLevelConfig> catalogue;
    std::shared_ptr<MapAsset> garden;
};

TEST_F(NewMapPopupJourneyTest, GardenIsAnnouncedOnceItsFilesAreStoredAndItsPlayButtonOpensIt) {
    WriteNewPictureRecord(R"({"scheduleIndex": -1, "tabLevel": 2})");
    StartHome();
    EXPECT_EQ(Home()->Page(), BackgroundView::kMainTab);
    EXPECT_FALSE(garden->IsAllAssetSave2Local()) << "nothing of garden on the device at the start";
    EXPECT_FALSE(PopupShown()) << "not before garden's files are stored";

    // The gallery's card queues garden's files; the last one stored brings the popup.
    ASSERT_TRUE(Wait([] { return PopupShown(); }));
    EXPECT_TRUE(garden->IsAllAssetSave2Local());
    EXPECT_EQ(ViewMgr::GetTopView(), Popup());
    EXPECT_EQ(Home()->Page(), BackgroundView::kMainTab);
    EXPECT_EQ(Popup()->titleText->text, "<b>Garden</b>");
    ASSERT_TRUE(Wait([] { return Popup()->RawImage_->texture != nullptr; }));
    const LevelItem* card = GalleryCard(ELevelType::Find_It, 1);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Wait([card] { return card->rawImgThumbnail->texture != nullptr; }));
    EXPECT_EQ(Popup()->RawImage_->texture->width(), card->rawImgThumbnail->texture->width()) << "garden's thumbnail";
    EXPECT_EQ(Popup()->RawImage_->texture->height(), card->rawImgThumbnail->texture->height());
    Frames(40);  // the show's scale-in
    EXPECT_EQ(NewPictureRecord(), "{\n  \"scheduleIndex\": 1,\n  \"tabLevel\": 2\n}") << "saved when shown";

    // Play: garden opens under its HUD, the home screen and the popup close.
    TapAt(CentreOfRect(*Popup()->paleyButton));
    ASSERT_TRUE(Wait([] {
        auto* levels = Map::LevelManager::InstanceExists() ? Map::LevelManager::Instance() : nullptr;
        return levels != nullptr && levels->currentMapID == "garden" && !levels->IsBusy() && HudShown() &&
               !HomeShown() && !LoadingShown();
    }));
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(GameManager::Instance()->LevelViewBase.get(), Views()->GetView<LevelView>());
    int clicks = 0;
    for (const auto& call : Analytics::RecordedCalls())
        if (call.name == "NewMapPopupClk") {
            ++clicks;
            EXPECT_EQ(call.args, std::vector<std::string>{"garden"});
        }
    EXPECT_EQ(clicks, 1);
}

// The record as the run above leaves it: garden announced.
TEST_F(NewMapPopupJourneyTest, ARunAfterTheAnnouncementShowsNoPopup) {
    WriteNewPictureRecord("{\n  \"scheduleIndex\": 1,\n  \"tabLevel\": 2\n}");
    StartHome();
    ASSERT_TRUE(Wait([this] { return DownloadsDone(); }));
    Frames(60);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(ViewMgr::GetTopView(), Home());
}

// Garden's files come again while the player is on the store tab (a catalogue update has just
// named garden as new): nothing shows there; the main tab brings the popup.
TEST_F(NewMapPopupJourneyTest, FilesStoredWhileTheStoreTabIsShownWaitForTheMainTab) {
    WriteNewPictureRecord(R"({"scheduleIndex": -1, "tabLevel": -1})");
    StartHome();
    ASSERT_TRUE(Wait([this] { return DownloadsDone(); }));
    ASSERT_FALSE(PopupShown()) << "no new picture named yet";
    for (const auto* file : {&garden->currentMapAsset(), &garden->currentSceneAsset(), &garden->currentAdapterAsset(),
                             &garden->currentTreasurePosAsset()}) {
        std::filesystem::remove((*file)->LocalPath());
        (*file)->RefreshState();
    }
    NativeDataManager::GetNativeData<MainMapPopupWindowsData>()->tabLevel = 2;

    TapAt(CentreOfRect(*Home()->toggleStore));
    ASSERT_EQ(Home()->Page(), BackgroundView::kStoreTab);
    MapAssetMgr::Instance()->CacheMapAsset(garden, false);
    ASSERT_TRUE(Wait([this] { return DownloadsDone(); }));
    Frames(30);
    EXPECT_FALSE(PopupShown()) << "not on the store tab";

    TapAt(CentreOfRect(*Home()->toggleHome));
    ASSERT_EQ(Home()->Page(), BackgroundView::kMainTab);
    ASSERT_TRUE(Wait([] { return PopupShown(); }));
    EXPECT_EQ(Popup()->titleText->text, "<b>Garden</b>");
}

}  // namespace
}  // namespace ph::startup_test
