// The new-picture popup: when the queue may show it, what it shows (thumbnail, bold name, the
// description's highlight, also in a right-to-left language), the announced index it keeps, and
// its play and close buttons (play does not ask the queue again, close and the back key do).
//
// The test's find-it catalogue has six pictures; the home shell's galleries show the shipped
// catalogue's three (and fill the tables' first three entries), so the cases use the last three:
// harbor, lighthouse and island. The player has played five; the catalogue update named the sixth,
// island (tabLevel 6, index 5), as new, and its files are stored unless a case says otherwise.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/RightToLeftText.h"
#include "framework/storage/NativeDataManager.h"
#include "game/config/MainMapPopupWindowsData.h"
#include "game/content/MapAssetMgr.h"
#include "play/hud/FindItLevelOpener.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/home/HomeFixture.h"
#include "screens/home/NewMapPopupWindows.h"
#include "screens/levels/NewMapPopupTables.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::home_test {
namespace {

class NewMapPopupWindowsTest : public HomeFixture {
protected:
    NewMapPopupWindowsTest() {
        NewMapPopupWindows::Register();
        // GetTopView reads the manager's instance, which is found on first use.
        ViewMgr::Instance()->Touch();
        SetSwitch(true);
        NewMapPopupTables::Clear();
        NativeDataManager::ResetForTests();
        catalogue_ = std::make_shared<OneTypesLevelConfig>();
        catalogue_->levelsType = ELevelType::Find_It;
        catalogue_->url_base = "http://127.0.0.1:9";  // nothing is downloaded here
        catalogue_->base_map_dir = "pictures/map";
        catalogue_->base_scene_dir = "pictures/scene";
        catalogue_->adapter_dir = "findit/adapter";
        catalogue_->treasure_pos_dir = "findit/pos";
        catalogue_->thumbnail_dir = "pictures/thumb";
        for (const char* id : kIds) {
            LevelData entry;
            entry.map_id = id;
            entry.base_map.name = std::string(id) + "_map.ab";
            entry.base_scene.name = std::string(id) + "_scene.ab";
            entry.adapter.name = std::string(id) + "_adapter.ab";
            entry.treasure_pos.name = std::string(id) + "_pos.json";
            entry.thumbnail = id;
            catalogue_->level_datas.push_back(entry);
        }
        PlayerDataMgr::Instance().ResetForTests();
        Progress().InitPlayerThisTypeLevelData(catalogue_.get());
        Progress().PlayedLevelCount = 5;
        Record()->tabLevel = 6;
        Record()->scheduleIndex = -1;
        for (int i = 3; i < 6; ++i) Announce(i);
        StoreAll(5);
    }
    ~NewMapPopupWindowsTest() override {
        NewMapPopupTables::Clear();
        NativeDataManager::ResetForTests();
        FirebaseUtil::ResetForTests();
    }

    static constexpr const char* kIds[] = {"ocean", "garden", "castle", "harbor", "lighthouse", "island"};

    static void SetSwitch(bool on) {
        FirebaseUtil::DefaultsMap defaults;
        defaults[FirebaseUtil::_newMapPopupWindowsIsOpen] = on;
        sdk::cloud::RemoteConfigService::Instance().Reset();
        sdk::cloud::RemoteConfigService::Instance().SetDefaults(defaults);
    }
    static std::shared_ptr<MainMapPopupWindowsData> Record() {
        return NativeDataManager::GetNativeData<MainMapPopupWindowsData>();
    }
    static PlayerThisTypeLevelData& Progress() {
        return PlayerDataMgr::Instance().GetPlayerThisTypeLevelData(ELevelType::Find_It);
    }
    std::shared_ptr<MapAsset> Files(int i) const {
        return MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue_, catalogue_->GetLevelData(kIds[i]));
    }
    // What a bound find-it card puts into the tables for picture i; its name is "Name<i>".
    void Announce(int i) const {
        const std::shared_ptr<MapAsset> files = Files(i);
        NewMapPopupTables::allMapAsset[i] = files;
        NewMapPopupTables::allMapLevelBase[i] = FindItLevelOpener::Build(files->GetLevelData(), *files);
        NewMapPopupTables::allTitle[i] = "Name" + std::to_string(i);
        NewMapPopupTables::allMapID[i] = kIds[i];
    }
    static void Store(const std::shared_ptr<LevelIndependentAssets>& file, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(file->LocalPath()).parent_path());
        std::ofstream(file->LocalPath(), std::ios::binary) << bytes;
        file->RefreshState();
    }
    // The four level files of picture i and its thumbnail, a PNG 100 + i pixels wide.
    void StoreAll(int i) const {
        const std::shared_ptr<MapAsset> files = Files(i);
        for (const auto* file : {&files->currentMapAsset(), &files->currentSceneAsset(),
                                 &files->currentAdapterAsset(), &files->currentTreasurePosAsset()})
            Store(*file, "bytes");
        const std::filesystem::path png = dataDir.path() / "thumb.png";
        engine::Image(100 + i, 120, {200, 40, 40, 255}).SavePng(png);
        std::ifstream in(png, std::ios::binary);
        Store(files->currentThumbnailAsset(), std::string(std::istreambuf_iterator<char>(in), {}));
    }

    NewMapPopupWindows* Popup() const { return mgr->GetView<NewMapPopupWindows>(); }
    bool Shown() const { return mgr->IsViewShow<NewMapPopupWindows>(); }
    // The shell on top, as a launch leaves it.
    void ShowHomeOnTop(int tab = BackgroundView::kMainTab) {
        ShowHome({true, tab});
        ASSERT_EQ(ViewMgr::GetTopView(), Home());
    }
    void ShowPopup() {
        mgr->ShowView<NewMapPopupWindows>();
        Frames(45);
        ASSERT_TRUE(Shown());
    }
    // A queue whose only class counts how often it is asked.
    void CountingQueue() {
        PopupWindowsMgr::SetPopupTable({{"Counter", {EViewShowOrder::First, ShowTypePopup::None}, [this] {
                                             ++asked;
                                             return false;
                                         }}});
    }
    static int Calls(const std::string& name) {
        int n = 0;
        for (const auto& call : Analytics::RecordedCalls()) n += call.name == name;
        return n;
    }

    std::shared_ptr<OneTypesLevelConfig> catalogue_;
    int asked = 0;
};

// From the ready state each row changes one thing; only the last changes none.
TEST_F(NewMapPopupWindowsTest, IsReadyRefusesEachMissingCondition) {
    enum class Change {
        SwitchOff, NoTopView, SettingsOnTop, StoreTab, TabLevelNone, TabLevelZero, TabLevelPastTheList,
        EntryOpened, AlreadyAnnounced, AnnouncedLater, NoFiles, AFileMissing, NoProgressList, None
    };
    struct Case {
        const char* name;
        Change change;
        bool ready;
        const char* error;
    };
    const Case cases[] = {
        {"switch off", Change::SwitchOff, false, nullptr},
        {"no top view", Change::NoTopView, false, nullptr},
        {"settings on top", Change::SettingsOnTop, false, nullptr},
        {"store tab", Change::StoreTab, false, "主页商店界面，不显示弹窗"},
        {"tabLevel -1", Change::TabLevelNone, false, nullptr},
        {"tabLevel 0", Change::TabLevelZero, false, nullptr},
        {"tabLevel past the list", Change::TabLevelPastTheList, false, nullptr},
        {"entry opened", Change::EntryOpened, false, nullptr},
        {"scheduleIndex = k", Change::AlreadyAnnounced, false, nullptr},
        {"scheduleIndex > k", Change::AnnouncedLater, false, nullptr},
        {"no files in the tables", Change::NoFiles, false, nullptr},
        {"one level file not stored", Change::AFileMissing, false, nullptr},
        {"no progress list", Change::NoProgressList, false, nullptr},
        {"all true", Change::None, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the ready state.
        SetSwitch(c.change != Change::SwitchOff);
        mgr->TryCloseView<SettingView>();
        mgr->TryCloseView<BackgroundView>();
        Frames(30);
        Record()->tabLevel = 6;
        Record()->scheduleIndex = -1;
        Progress().PlayedLevelCount = 5;
        Progress().InitPlayerThisTypeLevelData(catalogue_.get());
        Progress().GetPlayerLevelData(5)->isOpened = false;
        Announce(5);
        StoreAll(5);

        if (c.change != Change::NoTopView) ShowHome({true, c.change == Change::StoreTab ? BackgroundView::kStoreTab : 0});
        switch (c.change) {
            case Change::SettingsOnTop:
                mgr->ShowView<SettingView>();
                Frames(30);
                break;
            case Change::TabLevelNone: Record()->tabLevel = -1; break;
            case Change::TabLevelZero: Record()->tabLevel = 0; break;
            case Change::TabLevelPastTheList: Record()->tabLevel = 7; break;
            case Change::EntryOpened: Progress().GetPlayerLevelData(5)->isOpened = true; break;
            case Change::AlreadyAnnounced: Record()->scheduleIndex = 5; break;
            case Change::AnnouncedLater: Record()->scheduleIndex = 7; break;
            case Change::NoFiles: NewMapPopupTables::allMapAsset.erase(5); break;
            case Change::AFileMissing: {
                const auto adapter = Files(5)->currentAdapterAsset();
                std::filesystem::remove(adapter->LocalPath());
                adapter->RefreshState();
                break;
            }
            case Change::NoProgressList: Progress().PlayerLevelDataList.reset(); break;
            default: break;
        }
        if (c.error != nullptr) console.ExpectError(c.error);
        EXPECT_EQ(NewMapPopupWindows::IsReady(), c.ready);
    }
}

TEST_F(NewMapPopupWindowsTest, ShowsTheAnnouncedPictureAndKeepsItsIndexAtOnce) {
    ShowHomeOnTop();
    ASSERT_TRUE(NewMapPopupWindows::IsReady());
    ShowPopup();
    EXPECT_EQ(Popup()->transform()->parent(), layers->Root(EViewLayer::PopLayer));
    EXPECT_EQ(Popup()->ViewClose(), EViewClose::Scale) << "the template's close animation";
    EXPECT_EQ(Popup()->titleText->text, "<b>Name5</b>");
    EXPECT_EQ(Popup()->descriptionText->text,
              "A <b><color=#f85959>new picture</color></b> has arrived. Play it now!");
    EXPECT_EQ(Popup()->descriptionText->displayedText(), "A new picture has arrived. Play it now!");
    ASSERT_TRUE(RunUntil([&] { return Popup()->RawImage_->texture != nullptr; }));
    EXPECT_EQ(Popup()->RawImage_->texture->width(), 105) << "the thumbnail of picture 5";

    // Written to its file before the popup closes: a run that ends now keeps it.
    NativeDataManager::ResetForTests();
    EXPECT_EQ(Record()->scheduleIndex, 5);
    EXPECT_EQ(Record()->tabLevel, 6);
    EXPECT_FALSE(NewMapPopupWindows::IsReady()) << "announced once";
}

// The player's next level (index 3) is not the picture the record names (index 5): the popup
// shows, keeps and opens the one whose files the readiness test checked.
TEST_F(NewMapPopupWindowsTest, AnnouncesTheCheckedPictureNotThePlayersNextLevel) {
    Progress().PlayedLevelCount = 3;
    StoreAll(3);
    ShowHomeOnTop();
    ASSERT_TRUE(NewMapPopupWindows::IsReady());
    ShowPopup();
    EXPECT_EQ(Popup()->titleText->text, "<b>Name5</b>");
    ASSERT_TRUE(RunUntil([&] { return Popup()->RawImage_->texture != nullptr; }));
    EXPECT_EQ(Popup()->RawImage_->texture->width(), 105);
    EXPECT_EQ(Record()->scheduleIndex, 5);

    // No level manager in this scene: the load stops at its report, after the click is counted.
    console.ExpectError("Cannot find an object with a LevelManager");
    Popup()->paleyButton->Press();
    Frames(45);
    ASSERT_EQ(Calls("NewMapPopupClk"), 1);
    for (const auto& call : Analytics::RecordedCalls())
        if (call.name == "NewMapPopupClk") EXPECT_EQ(call.args, std::vector<std::string>{"island"});
}

TEST_F(NewMapPopupWindowsTest, TextsInARightToLeftLanguageKeepTheirTagsInPlace) {
    ILUtil::ChangeLanguage(ILLanguage::Arabic);
    NewMapPopupTables::allTitle[5] = "حديقة";
    ShowHomeOnTop();
    ShowPopup();
    engine::Text* title = Popup()->titleText.get();
    engine::Text* description = Popup()->descriptionText.get();
    ASSERT_TRUE(description->rightToLeftPrepared);
    EXPECT_EQ(engine::RightToLeftText::RestoreLogical(title->text), "<b>حديقة</b>");
    EXPECT_EQ(engine::RightToLeftText::RestoreLogical(description->text),
              "وصلت <b><color=#f85959>صورة جديدة</color></b>. العبها الآن!");
    EXPECT_EQ(description->displayedText(), "وصلت صورة جديدة. العبها الآن!");
}

TEST_F(NewMapPopupWindowsTest, PlayDoesNotAskTheQueueAgainCloseAndBackDo) {
    ShowHomeOnTop();
    CountingQueue();
    ShowPopup();
    asked = 0;
    console.ExpectError("Cannot find an object with a LevelManager");
    Popup()->paleyButton->Press();
    Frames(45);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Calls("NewMapPopupClk"), 1);
    EXPECT_EQ(Calls("NewMapPopupClose"), 0);

    for (const bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "back key" : "close button");
        ShowPopup();
        asked = 0;
        const int closes = Calls("NewMapPopupClose");
        if (byBack)
            Back();
        else
            Popup()->closeButton->Press();
        Frames(45);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Calls("NewMapPopupClose"), closes + 1);
        EXPECT_EQ(asked, 1) << "asked once the popup has left the view stack";
    }
    EXPECT_EQ(Calls("NewMapPopupClk"), 1);
}

}  // namespace
}  // namespace ph::home_test
