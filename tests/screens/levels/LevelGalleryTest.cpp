// The level gallery and its cards: the slots of the rows, the passed-count badge, the unlock
// rules, the spinner before the lock, late thumbnails of an earlier binding, thumbnail loads off
// the frame, and what a tap does in each case.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/views/DownLoadingAssetsTipView.h"
#include "framework/views/LoadingView.h"
#include "framework/views/PopupWindowsMgr.h"
#include "play/level/MapLevelBase.h"
#include "screens/home/HomePopups.h"
#include "screens/levels/LevelGalleryFixture.h"
#include "screens/levels/ShowProgressLevelMain.h"
#include "support/WorkerGate.h"

namespace ph {
namespace {

using LevelGalleryTest = LevelGalleryFixture;

// Pictures the fixture does not list as packaged (ocean and meadow ship with the app there).
const std::vector<std::string> kFive{"harbor", "garden", "castle", "forest", "desert"};

// A page has levels / 2 + 1 rows by integer division: five levels give 3 rows, four give 3, one
// gives 1. The extra slot is there even when the levels fill their rows exactly, so four levels
// put "coming soon" at the left of a row of its own, with an empty slot beside it.
TEST_F(LevelGalleryTest, RowsOfTwoLeaveRoomForComingSoonAfterTheLastLevel) {
    // The three faces a card can take. ComingSoon occurs once in a list, straight after the last
    // level, and Hidden only fills the right half of a row that has nothing else to show.
    enum class Slot { Level, ComingSoon, Hidden };
    struct Case {
        int levels;
        int rows;
        std::vector<Slot> slots;
    };
    const std::vector<Case> cases{
        {5, 3, {Slot::Level, Slot::Level, Slot::Level, Slot::Level, Slot::Level, Slot::ComingSoon}},
        {4, 3, {Slot::Level, Slot::Level, Slot::Level, Slot::Level, Slot::ComingSoon, Slot::Hidden}},
        {1, 1, {Slot::Level, Slot::ComingSoon}},
    };
    // Served before any page opens because cards fetch while frames run, and a file the store
    // lacks ends as a 404 error on the console.
    for (const std::string& id : kFive) ServePicture(id);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        // Takes the first c.levels names of kFive, so a card in slot i must carry kFive[i]; the
        // checks below rely on that.
        File(ELevelType::Find_It, std::vector<std::string>(kFive.begin(), kFive.begin() + c.levels));
        LevelGalleryViewFragmentChild* gallery = OpenGallery(ELevelType::Find_It);
        ASSERT_NE(gallery, nullptr);
        EXPECT_EQ(gallery->GetNumberOfCells(*gallery->levelsScroller), c.rows);
        EXPECT_FLOAT_EQ(gallery->GetCellViewSize(*gallery->levelsScroller, 0), 633);
        // The rows need live views, not just a count, because Card looks a row up among the
        // scroller's cells. Three rows of 633 units come to 1899, so on the 1920-high screen they
        // are live together.
        ASSERT_EQ(static_cast<int>(gallery->levelsScroller->ActiveCellViews().size()), c.rows);
        for (size_t slot = 0; slot < c.slots.size(); ++slot) {
            SCOPED_TRACE(slot);
            // Slot 5 is row 5 / 2 = 2, column 5 % 2 = 1: the right card of the third row.
            LevelItem* card = Card(gallery, static_cast<int>(slot));
            ASSERT_NE(card, nullptr);
            switch (c.slots[slot]) {
                case Slot::Level:
                    EXPECT_TRUE(card->isInit);
                    EXPECT_EQ(card->levelIndex, static_cast<int>(slot));
                    EXPECT_EQ(card->levelData.map_id, kFive[slot]);
                    EXPECT_FLOAT_EQ(card->cgItemView->alpha, 1);
                    EXPECT_FLOAT_EQ(card->comingSoon->alpha, 0);
                    // The catalogue entries of this fixture use the picture's id as its title, so
                    // the shown name can be compared with the id.
                    EXPECT_EQ(card->txtLevelName->text, kFive[slot]);
                    break;
                case Slot::ComingSoon:
                    EXPECT_FALSE(card->isInit);
                    // The card itself stays opaque; only its inner groups swap, the picture and
                    // name going out as the placeholder comes in.
                    EXPECT_FLOAT_EQ(card->cgItemView->alpha, 1);
                    EXPECT_FLOAT_EQ(card->thumbnailAndName->alpha, 0);
                    EXPECT_FLOAT_EQ(card->comingSoon->alpha, 1);
                    EXPECT_TRUE(card->comingSoon->blocksRaycasts);
                    EXPECT_EQ(card->txtComingSoon->text, "Coming soon");
                    break;
                case Slot::Hidden:
                    EXPECT_FALSE(card->isInit);
                    // Being transparent does not by itself keep a card from taking taps, so the
                    // input flags are checked along with the alpha.
                    EXPECT_FLOAT_EQ(card->cgItemView->alpha, 0);
                    EXPECT_FALSE(card->cgItemView->interactable);
                    EXPECT_FALSE(card->cgItemView->blocksRaycasts);
                    break;
            }
        }
        // The page of this case goes, with a frame run after it, before the next case files
        // another catalogue and opens its own page.
        engine::Destroy(gallery->gameObject());
        Frames(1);
    }
}

// The cap starts above 999: 999 is printed in full and 1000 becomes "999+". At zero the badge is
// switched off, yet its text is still written as "0".
TEST_F(LevelGalleryTest, TheBadgeShowsThePassedCountUpTo999) {
    // One picture per case, so the index of a case is both the level index and the slot of its
    // card.
    File(ELevelType::Find_It, {"harbor", "garden", "castle", "forest"});
    LevelGalleryViewFragmentChild* gallery = OpenGallery(ELevelType::Find_It);
    struct Case {
        int passed;
        bool shown;
        const char* text;
    };
    const std::vector<Case> cases{{0, false, "0"}, {1, true, "1"}, {999, true, "999"}, {1000, true, "999+"}};
    for (size_t i = 0; i < cases.size(); ++i) Progress(ELevelType::Find_It).GetPlayerLevelData(static_cast<int>(i))->PassedTimes = cases[i].passed;
    // The cards were bound while the counts were still zero; the refresh makes them read the
    // records written above.
    gallery->RefreshView();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].passed);
        LevelItem* card = Card(gallery, static_cast<int>(i));
        EXPECT_EQ(card->passedCountBG->activeSelf(), cases[i].shown);
        EXPECT_EQ(card->txtLevelPassedCount->text, cases[i].text);
    }
}

// Both modes are measured against the find-it count. Find-it level i needs a count of at least i,
// match level i at least i + 1: with 2 played, find-it index 2 would be open while match index 2
// is still closed, and 3 opens it.
TEST_F(LevelGalleryTest, FindItLevelIOpensAfterIPlayedAndMatchLevelIAfterIPlusOne) {
    File(ELevelType::Find_It, kFive);
    File(ELevelType::Match, kFive);
    LevelGalleryViewFragmentChild* findIt = OpenGallery(ELevelType::Find_It);
    LevelGalleryViewFragmentChild* match = OpenGallery(ELevelType::Match);
    struct Case {
        ELevelType type;
        int index;
        int playedFindIt;
        bool unlocked;
    };
    const std::vector<Case> cases{
        {ELevelType::Find_It, 0, 0, true},  {ELevelType::Find_It, 1, 0, false}, {ELevelType::Find_It, 1, 1, true},
        {ELevelType::Find_It, 3, 2, false}, {ELevelType::Find_It, 3, 3, true},  {ELevelType::Match, 0, 0, false},
        {ELevelType::Match, 0, 1, true},    {ELevelType::Match, 2, 2, false},   {ELevelType::Match, 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type) + " " + std::to_string(c.index) + " after " + std::to_string(c.playedFindIt));
        // Set afresh for each case, so no case depends on the ones before it.
        Progress(ELevelType::Find_It).PlayedLevelCount = c.playedFindIt;
        LevelItem* card = Card(c.type == ELevelType::Match ? match : findIt, c.index);
        // The count changed behind a card that is already bound, so the card is refreshed before
        // it is asked.
        card->RefreshItemText();
        EXPECT_EQ(card->IsLevelUnlocked(), c.unlocked);
    }
    // Passed before opens whatever the count says.
    Progress(ELevelType::Find_It).PlayedLevelCount = 0;
    // By the count alone match index 4 would need 5 played find-it levels; here the count is 0, so
    // the two passes recorded for the match level itself are what opens it.
    Progress(ELevelType::Match).GetPlayerLevelData(4)->PassedTimes = 2;
    Card(match, 4)->RefreshItemText();
    EXPECT_TRUE(Card(match, 4)->IsLevelUnlocked());
}

// Thumbnails are on the device already, so the only wait left is the decode on the workers, which
// the gate holds and then lets go.
TEST_F(LevelGalleryTest, ThumbnailsLoadOffTheFrameAndTheLockComesOnlyWithTheThumbnail) {
    auto catalogue = File(ELevelType::Find_It, {"harbor", "garden", "castle"});
    for (const char* id : {"harbor", "garden", "castle"}) Store(Files(catalogue, id)->currentThumbnailAsset(), Png(30, 40));
    Progress(ELevelType::Find_It).PlayedLevelCount = 1;  // castle (index 2) stays locked
    // Stays off for as long as the gate holds the workers and goes back on once it is open, so
    // stepping frames does not depend on decodes that cannot finish.
    settleWorkers = false;
    test_support::WorkerGate gate;
    LevelGalleryViewFragmentChild* gallery = OpenGallery(ELevelType::Find_It);
    // The frames go on while every decode waits; the cards spin and show no lock.
    for (int i = 0; i < 10; ++i) player.Step(1.0 / 60.0);
    // The third card is locked by the count, yet it too must show no lock here: the lock is put up
    // only once the thumbnail's outcome is known.
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        LevelItem* card = Card(gallery, slot);
        EXPECT_TRUE(card->IsSpinnerShown());
        EXPECT_FALSE(card->IsLockShown());
        EXPECT_FALSE(card->IsThumbnailShown());
        EXPECT_FLOAT_EQ(card->frame->color.a, 1) << "the frame is white while it loads";
    }
    gate.Open();
    settleWorkers = true;
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return Card(gallery, 2)->IsThumbnailShown(); }));
    Frames(2);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        LevelItem* card = Card(gallery, slot);
        EXPECT_TRUE(card->IsThumbnailShown());
        EXPECT_FALSE(card->IsSpinnerShown());
        EXPECT_FLOAT_EQ(card->frame->color.a, 0);
        // Width 30 is that of the stored file, so the card shows the decoded thumbnail and not
        // some placeholder.
        EXPECT_EQ(card->rawImgThumbnail->texture->width(), 30);
        EXPECT_EQ(card->IsLockShown(), slot == 2);
    }
}

// A card can be bound to another picture while a load is under way. The result that comes back is
// compared by map id with what the card shows now, and a mismatch is logged and thrown away.
TEST_F(LevelGalleryTest, ALateThumbnailOfAnEarlierBindingIsDroppedByItsMapId) {
    auto catalogue = File(ELevelType::Find_It, {"harbor", "garden"});
    // The two widths tell the pictures apart at the end: 30 would mean harbor's thumbnail got in,
    // 50 that garden's did.
    Store(Files(catalogue, "harbor")->currentThumbnailAsset(), Png(30, 40));
    Store(Files(catalogue, "garden")->currentThumbnailAsset(), Png(50, 40));
    settleWorkers = false;
    LevelGalleryViewFragmentChild* gallery = nullptr;
    LevelItem* card = nullptr;
    {
        // Nothing opens this gate by hand; it ends with the block. Rebinding and the expected
        // errors must therefore stay inside, so that both are in place before harbor's decodes can
        // come back.
        test_support::WorkerGate gate;
        gallery = OpenGallery(ELevelType::Find_It);
        card = Card(gallery, 0);
        ASSERT_EQ(card->levelData.map_id, "harbor");
        // The row is bound again with garden in the first slot before harbor's thumbnail came.
        card->SetItemData(1, catalogue, catalogue->level_datas[1], gallery);
        // Two requests of harbor's: the binding when the list was built and the refresh of the show.
        console.ExpectError("garden  harbor   不一样");
        // The message names the card's present picture first and the one the thumbnail was loaded
        // for second.
        console.ExpectError("garden  harbor   不一样");
    }
    settleWorkers = true;
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return card->IsThumbnailShown(); }));
    Frames(2);
    EXPECT_EQ(card->levelData.map_id, "garden");
    EXPECT_EQ(card->rawImgThumbnail->texture->width(), 50);
}

// The tables are keyed by level index. The match picture castle also has index 0, so had its card
// written anything, it would have replaced harbor's entries; finding harbor there is part of the
// proof that match cards leave the tables alone.
TEST_F(LevelGalleryTest, FindItCardsFillTheNewPictureTablesAndCallThePopupWhenTheNextPictureIsStored) {
    auto findIt = File(ELevelType::Find_It, {"harbor", "garden"});
    auto match = File(ELevelType::Match, {"castle"});
    Store(Files(match, "castle")->currentThumbnailAsset(), Png(30, 40));
    int calls = 0;
    // Counts the calls in place of the real popup, and is set before the pages open because the
    // saves that trigger it happen later, while frames run.
    NewMapPopupTables::TryShowView = [&] { ++calls; };
    for (const char* id : {"harbor", "garden"}) Store(Files(findIt, id)->currentThumbnailAsset(), Png(30, 40));
    ServeLevelFiles("harbor");  // the player's next picture; unlocked, it is fetched in the background
    OpenGallery(ELevelType::Find_It);
    OpenGallery(ELevelType::Match);
    EXPECT_EQ(NewMapPopupTables::allMapID, (std::map<int, std::string>{{0, "harbor"}, {1, "garden"}}));
    EXPECT_EQ(NewMapPopupTables::allTitle, (std::map<int, std::string>{{0, "harbor"}, {1, "garden"}}));
    ASSERT_EQ(NewMapPopupTables::allMapAsset.size(), 2u) << "match cards write nothing";
    EXPECT_EQ(NewMapPopupTables::allMapAsset[1], Files(findIt, "garden"));
    // The entry exists before the wait for harbor's files below, so a level object in this table
    // does not mean that its files are stored.
    ASSERT_NE(NewMapPopupTables::allMapLevelBase[0], nullptr);
    EXPECT_EQ(NewMapPopupTables::allMapLevelBase[0]->MapID(), "harbor");
    // The thumbnail was stored beforehand, so the first three level files to arrive still find
    // something missing and only the fourth makes the call.
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return Files(findIt, "harbor")->IsAllAssetSave2Local(); }));
    Frames(2);
    // Once per save that finds all five stored: the last of the four level files.
    EXPECT_EQ(calls, 1);
}

// The home popups' wiring: once the player's next picture has all its files, the queue asks the
// new-picture popup whether it wants to show (and, here, the popup declines).
TEST_F(LevelGalleryTest, TheNextPictureStoredAsksTheHomePopupQueueForTheNewPicturePopup) {
    // The table is shared by the whole process, and the one put in below refers to a local
    // counter, so the earlier table is restored at the end.
    const std::vector<PopupWindowsMgr::PopupClass> saved = PopupWindowsMgr::PopupTable();
    // Installs NewMapPopupTables::TryShowView, the hook the cards call. The one-entry table goes
    // in after it, so the queue consults that entry.
    RegisterHomePopups();
    ASSERT_TRUE(NewMapPopupTables::TryShowView);
    int asked = 0;
    PopupWindowsMgr::SetPopupTable({{"NewMapPopupWindows", {EViewShowOrder::Second, ShowTypePopup::None}, [&] {
                                         ++asked;
                                         return false;
                                     }}});
    auto findIt = File(ELevelType::Find_It, {"harbor", "garden"});
    for (const char* id : {"harbor", "garden"}) Store(Files(findIt, id)->currentThumbnailAsset(), Png(30, 40));
    ServeLevelFiles("harbor");  // the player's next picture, fetched in the background
    OpenGallery(ELevelType::Find_It);
    // Harbor's thumbnail is stored by now but its four level files are still to come, and a
    // thumbnail alone does not wake the queue.
    EXPECT_EQ(asked, 0) << "not before its files are there";
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return Files(findIt, "harbor")->IsAllAssetSave2Local(); }));
    Frames(2);
    EXPECT_EQ(asked, 1);
    PopupWindowsMgr::SetPopupTable(saved);
}

// GetLevelBase goes by the files, not by the lock: with nothing played, match garden is locked,
// and still its level is built once its files are stored.
TEST_F(LevelGalleryTest, GetLevelBaseBuildsTheCardsModeOnlyWhenItsFilesAreStored) {
    auto findIt = File(ELevelType::Find_It, {"harbor", "garden"});
    auto match = File(ELevelType::Match, {"harbor", "garden"});
    for (const auto& catalogue : {findIt, match})
        for (const char* id : {"harbor", "garden"}) Store(Files(catalogue, id)->currentThumbnailAsset(), Png(30, 40));
    // Match harbor gets no such fetch, as match index 0 needs one played find-it level and the
    // count is 0. That keeps its case below at "not built".
    ServeLevelFiles("harbor");  // unlocked find-it harbor fetches its files in the background
    LevelGalleryViewFragmentChild* findItPage = OpenGallery(ELevelType::Find_It);
    LevelGalleryViewFragmentChild* matchPage = OpenGallery(ELevelType::Match);
    // Stored after the cards were bound, so GetLevelBase has to look at the files when it is
    // called. Find-it garden stays incomplete all the same, as its case expects.
    StoreAll(Files(match, "garden"));
    struct Case {
        LevelGalleryViewFragmentChild* page;
        int slot;
        bool built;
        GameType mode;
    };
    // The mode is compared only for a level that was built; None in the other cases is just a
    // filler.
    const std::vector<Case> cases{{matchPage, 1, true, GameType::Match},
                                  {matchPage, 0, false, GameType::None},
                                  {findItPage, 1, false, GameType::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + (c.page == matchPage ? "match" : "find-it"));
        LevelItem* card = Card(c.page, c.slot);
        std::shared_ptr<Map::MapLevelBase> level = card->GetLevelBase(card->levelType);
        ASSERT_EQ(level != nullptr, c.built);
        if (!level) continue;
        EXPECT_EQ(level->Type(), c.mode);
        EXPECT_EQ(level->MapID(), card->levelData.map_id);
        // A successful call also leaves the two local paths on the card, and the level carries the
        // same adapter path.
        EXPECT_EQ(card->mapPath, card->mapAsset->localPathMapAssetPath());
        EXPECT_EQ(card->levelPath, card->mapAsset->localPathAdapterAssetPath());
        EXPECT_EQ(level->AdapterAssetBundlePath(), card->levelPath);
    }
    // Kept out of the table because these files arrive in the background; before the wait the
    // answer could be either.
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return Files(findIt, "harbor")->IsAllAssetSave2Local(); }));
    std::shared_ptr<Map::MapLevelBase> harbor = Card(findItPage, 0)->GetLevelBase(ELevelType::Find_It);
    ASSERT_NE(harbor, nullptr);
    EXPECT_EQ(harbor->Type(), GameType::FindIt);
}

// Starts each test from a settled gallery: thumbnails shown, harbor and garden unlocked with their
// level files failed, castle locked. What a test then stores, serves or switches off decides alone
// what a tap does.
class LevelGalleryTapTest : public LevelGalleryFixture {
protected:
    LevelGalleryTapTest() {
        catalogue = File(ELevelType::Find_It, {"harbor", "garden", "castle"});
        for (const char* id : {"harbor", "garden", "castle"}) Store(Files(catalogue, id)->currentThumbnailAsset(), Png(30, 40));
        // Index 0 and 1 are open at a count of 1; castle at index 2 is not.
        Progress(ELevelType::Find_It).PlayedLevelCount = 1;
        // The unlocked harbor and garden queue their files in the background; the store has
        // none of them, so they fail for good (404) before a test taps.
        for (const char* id : {"harbor", "garden"})
            for (const char* file : {"_MapAsset", "_SceneAsset", "_AdapterAsset", "_TreasurePosAsset.json"})
                console.ExpectError(::testing::HasSubstr(std::string("资源下载失败 (") + id + file + ", status 404"));
        // Opening the page starts the downloads, so the eight expected errors (two pictures, four
        // files each) are announced before it.
        gallery = OpenGallery(ELevelType::Find_It);
        EXPECT_TRUE(PictureFilesFixture::RunUntil([&] {
            return Card(gallery, 2)->IsThumbnailShown() && Failed("harbor") && Failed("garden");
        }));
    }
    // True only once all four level files have given up. The thumbnail is left out because it was
    // stored from the start.
    bool Failed(const std::string& id) {
        const auto files = Files(catalogue, id);
        for (const auto* file : {&files->currentMapAsset(), &files->currentSceneAsset(), &files->currentAdapterAsset(),
                                 &files->currentTreasurePosAsset()})
            if ((*file)->AssetState() != LevelAssetState::DownloadFail) return false;
        return true;
    }
    // Presses the button directly, without a touch or a hit test, then runs one frame for what the
    // press set off.
    void Tap(int slot) {
        Card(gallery, slot)->btnLevelItem->Press();
        Frames(1);
    }
    std::shared_ptr<OneTypesLevelConfig> catalogue;
    LevelGalleryViewFragmentChild* gallery = nullptr;
};

TEST_F(LevelGalleryTapTest, AStoredLevelOpensWithoutNetwork) {
    // Puts the files in place after their downloads failed; Store refreshes each file's state, so
    // the tap finds them stored despite the earlier failure.
    StoreAll(Files(catalogue, "garden"));
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    console.ExpectError("Cannot find an object with a LevelManager");  // no level play in this fixture
    Tap(1);
    EXPECT_EQ(CallsNamed("SelectContent"), 1);
    // Offline makes no difference here: with the files stored, the tap never gets to the
    // no-network popup.
    EXPECT_EQ(CallsNamed("NoWifiPopupImp"), 0);
    EXPECT_TRUE(mgr->IsViewShow<LoadingView>());
    EXPECT_FALSE(mgr->IsViewShow<NoWifiPopupView>());
    EXPECT_FALSE(mgr->IsViewShow<DownLoadingAssetsTipView>());
}

TEST_F(LevelGalleryTapTest, OfflineWithFilesMissingTheNoNetworkPopupShowsAndNothingIsQueued) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Lets things settle before the queue length and the server's hit count are taken as the
    // baseline.
    Frames(2);
    const std::size_t waiting = NetworkTools::WaitingCount();
    const int hits = mainHost.TotalHits();
    // The second round shows that the popup can be opened again after it was closed, and that its
    // report is sent per tap, not once per page.
    for (int tap = 1; tap <= 2; ++tap) {
        SCOPED_TRACE(tap);
        console.ExpectError("无网络连接");
        Tap(1);
        EXPECT_TRUE(mgr->IsViewShow<NoWifiPopupView>());
        EXPECT_EQ(CallsNamed("NoWifiPopupImp"), tap) << "one report a tap";
        EXPECT_EQ(NetworkTools::WaitingCount(), waiting);
        Frames(45);  // past its scale-in (0.6 s)
        mgr->GetView<NoWifiPopupView>()->btnClose->Press();
        EXPECT_TRUE(PictureFilesFixture::RunUntil([&] { return !mgr->IsViewShow<NoWifiPopupView>(); }));
    }
    // The view is still there after closing, as this popup is kept loaded, so its text can be read
    // now.
    EXPECT_EQ(mgr->GetView<NoWifiPopupView>()->_txtMessage->text,
              "No internet connection.\nConnect to download this picture.");
    // Gives a request that was queued by mistake time to reach the server, where it would raise
    // the hit count.
    Frames(10);
    EXPECT_EQ(mainHost.TotalHits(), hits);
    EXPECT_FALSE(Files(catalogue, "garden")->currentMapAsset()->IsSaveComplete());
    EXPECT_EQ(CallsNamed("DownloadingPopupImp"), 0);
}

// Garden's files failed earlier, so the tap has to start them again rather than settle for the old
// failure. Nothing is pressed after that tap: the popup closes and the level opens without help.
TEST_F(LevelGalleryTapTest, OnlineTheDownloadPopupCountsAndTheLevelOpensByItselfAtOne) {
    ServePicture("garden");
    console.ExpectError("Cannot find an object with a LevelManager");
    Tap(1);
    ASSERT_TRUE(mgr->IsViewShow<DownLoadingAssetsTipView>());
    EXPECT_EQ(CallsNamed("DownloadingPopupImp"), 1);
    auto* popup = mgr->GetView<DownLoadingAssetsTipView>();
    auto source = std::dynamic_pointer_cast<ShowProgressLevelMain>(popup->showProgressLevel);
    ASSERT_NE(source, nullptr);
    // Same object, not just the same picture: the popup must follow the very files the registry
    // hands out, or its progress would not move with their download.
    EXPECT_EQ(source->mapAsset(), Files(catalogue, "garden"));
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return !mgr->IsViewShow<DownLoadingAssetsTipView>(); }));
    EXPECT_TRUE(Files(catalogue, "garden")->IsAllAssetAndThumbnailSave2Local());
    EXPECT_EQ(CallsNamed("SelectContent"), 1);
    EXPECT_TRUE(mgr->IsViewShow<LoadingView>());
}

TEST_F(LevelGalleryTapTest, ALockedCardDoesNothing) {
    // The store does have castle, so a download started by the tap would succeed and show up in
    // the last check.
    ServePicture("castle");
    Tap(2);
    Frames(5);
    EXPECT_FALSE(mgr->IsViewShow<DownLoadingAssetsTipView>());
    EXPECT_FALSE(mgr->IsViewShow<NoWifiPopupView>());
    // Opening the gallery records nothing either, so an empty list covers the tap as well as the
    // setup.
    EXPECT_TRUE(Analytics::RecordedCalls().empty());
    EXPECT_FALSE(Files(catalogue, "castle")->currentMapAsset()->IsSaveComplete());
}

// A failed thumbnail settles the card just as a loaded one does: the spinner stops and the lock is
// decided. Only then does an unlocked card fetch its level files.
TEST_F(LevelGalleryTest, AFailedThumbnailShowsTheRetryMarkDecidesTheLockAndATapFetchesItAgain) {
    auto catalogue = File(ELevelType::Find_It, {"harbor", "garden"});
    Progress(ELevelType::Find_It).PlayedLevelCount = 0;  // garden is locked
    // The store has harbor's level files (fetched in the background once its lock is decided)
    // but no thumbnails.
    ServeLevelFiles("harbor");
    console.ExpectError(::testing::HasSubstr("资源下载失败 (harbor.png, status 404"));
    console.ExpectError(::testing::HasSubstr("资源下载失败 (garden.png, status 404"));
    LevelGalleryViewFragmentChild* gallery = OpenGallery(ELevelType::Find_It);
    LevelItem* harbor = Card(gallery, 0);
    LevelItem* garden = Card(gallery, 1);
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return harbor->IsThumbnailFailed() && garden->IsThumbnailFailed(); }));
    for (LevelItem* card : {harbor, garden}) {
        EXPECT_FALSE(card->IsSpinnerShown());
        EXPECT_TRUE(card->failed->activeSelf());
    }
    EXPECT_FALSE(harbor->IsLockShown());
    EXPECT_TRUE(garden->IsLockShown()) << "the lock is decided without the thumbnail";
    // Unlocked, harbor's files came in the background as for any card.
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return Files(catalogue, "harbor")->IsAllAssetSave2Local(); }));

    // The store has the thumbnails now; a tap on a card fetches its thumbnail again.
    ServePicture("harbor");
    ServePicture("garden");
    // Harbor's level files are stored by now, so its tap goes on to open the level, and this
    // fixture has none to play it in.
    console.ExpectError("Cannot find an object with a LevelManager");
    harbor->btnLevelItem->Press();
    // Checked without running a frame: the press itself puts the card back into loading.
    EXPECT_TRUE(harbor->IsSpinnerShown());
    // The thumbnail is still on its way at this point, so a missing thumbnail does not hold back a
    // level whose own files are stored.
    EXPECT_EQ(CallsNamed("SelectContent"), 1) << "the tap opened the stored level as well";
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return harbor->IsThumbnailShown(); }));
    EXPECT_FALSE(harbor->failed->activeSelf());
    // A locked card's tap fetches its thumbnail too, and opens nothing.
    garden->btnLevelItem->Press();
    // Only the thumbnail is fetched; the lock stays on, and the counts below are still those left
    // by harbor's tap.
    ASSERT_TRUE(PictureFilesFixture::RunUntil([&] { return garden->IsThumbnailShown(); }));
    EXPECT_TRUE(garden->IsLockShown());
    EXPECT_EQ(CallsNamed("DownloadingPopupImp"), 0);
    EXPECT_EQ(CallsNamed("SelectContent"), 1);
}

}  // namespace
}  // namespace ph
