// The home popup queue in a real start-up: a returning player's launch to the home screen asks the
// queue with the shell on top (its readiness tests log no error: every test fails on an
// unannounced one), and a popup that is ready then appears over the shell.
//
// The player has passed "ocean" (find-it level 1 of the shipped catalogue ocean, garden, castle).
// For the new-picture case the record names garden as new (tabLevel 2), garden's files are in the
// data folder, and the new-picture tables hold garden as its find-it card puts it there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "StartUpFixture.h"
#include "engine/render/Image.h"
#include "game/config/MainMapPopupWindowsData.h"
#include "game/content/MapAssetMgr.h"
#include "play/hud/FindItLevelOpener.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/home/NewEventsPopupWindows.h"
#include "screens/home/NewMapPopupWindows.h"
#include "screens/levels/NewMapPopupTables.h"

namespace {

using namespace ph;
using ph::startup_test::StartUpFixture;

class HomePopupsLaunchTest : public StartUpFixture {
protected:
    HomePopupsLaunchTest() {
        NewMapPopupTables::Clear();
        SetCloudAnswer("available");
        test_support::WriteTextFile(
            Data("PlayerData/Data.json"),
            R"({"MainLevel": 1, "PlayedLevelCount": 1, "PlayerThisTypeLevelDatas": [{"LevelType": 0, "PlayedLevelCount": 1,)"
            R"( "PlayerLevelDataList": [{"Index": 0, "PassedTimes": 1}, {"Index": 1}, {"Index": 2}]}]})");
        WriteLocalFlags(false);
    }
    ~HomePopupsLaunchTest() override { NewMapPopupTables::Clear(); }

    // Garden as new, stored, and in the tables.
    void AnnounceGarden() {
        test_support::WriteTextFile(Data("NativeData/MainMapPopupWindowsData.json"),
                                    R"({"scheduleIndex": -1, "tabLevel": 2})");
        // The shipped catalogue as the start-up reads it: the same entry gives the same files.
        std::ifstream text(std::filesystem::path(PH_SOURCE_DIR) / "content/levelconfigs/Find_It.json");
        const auto catalogue = std::make_shared<OneTypesLevelConfig>(OneTypesLevelConfig::Parse(
            std::string(std::istreambuf_iterator<char>(text), {}), "Find_It.json", ELevelType::Find_It));
        const auto garden = MapAssetMgr::Instance()->GetOrCreateMapAsset(catalogue, catalogue->GetLevelData("garden"));
        ASSERT_NE(garden, nullptr);
        for (const auto* file : {&garden->currentMapAsset(), &garden->currentSceneAsset(),
                                 &garden->currentAdapterAsset(), &garden->currentTreasurePosAsset()})
            Store(**file, "bytes");
        const std::filesystem::path png = Data("scratch/thumb.png");
        std::filesystem::create_directories(png.parent_path());
        engine::Image(90, 110, {40, 160, 60, 255}).SavePng(png);
        std::ifstream in(png, std::ios::binary);
        Store(*garden->currentThumbnailAsset(), std::string(std::istreambuf_iterator<char>(in), {}));
        NewMapPopupTables::allMapAsset[1] = garden;
        NewMapPopupTables::allMapLevelBase[1] = FindItLevelOpener::Build(garden->GetLevelData(), *garden);
        NewMapPopupTables::allTitle[1] = "Garden";
        NewMapPopupTables::allMapID[1] = "garden";
    }
    static void Store(LevelIndependentAssets& file, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(file.LocalPath()).parent_path());
        std::ofstream(file.LocalPath(), std::ios::binary) << bytes;
        file.RefreshState();
    }
    static bool NewMapShown() { return Views() != nullptr && Views()->IsViewShow<NewMapPopupWindows>(); }
};

TEST_F(HomePopupsLaunchTest, ALaunchToHomeAsksTheQueueWithTheShellOnTopAndLogsNoError) {
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    Frames(60);
    EXPECT_EQ(ViewMgr::GetTopView(), Views()->GetView<BackgroundView>()) << "no popup: nothing to announce";
    EXPECT_FALSE(NewMapShown());
    EXPECT_FALSE(Views()->IsViewShow<NewEventsPopupWindows>());
#ifdef ENABLE_LOG
    int tries = 0;
    for (const auto& line : console.Lines()) tries += line.text.find("尝试显示 NewEventsPopupWindows 弹窗") != std::string::npos;
    EXPECT_GE(tries, 1) << "the queue was asked";
#endif
}

TEST_F(HomePopupsLaunchTest, ANewPictureReadyAtLaunchIsAnnouncedOverTheShell) {
    AnnounceGarden();
    Start();
    ASSERT_TRUE(RunUntil([] { return NewMapShown(); }, 900));
    Frames(60);
    auto* popup = Views()->GetView<NewMapPopupWindows>();
    EXPECT_EQ(ViewMgr::GetTopView(), popup);
    EXPECT_TRUE(HomeShown());
    EXPECT_EQ(popup->titleText->text, "<b>Garden</b>");
    EXPECT_EQ(NativeDataManager::GetNativeData<MainMapPopupWindowsData>()->scheduleIndex, 1);
}

}  // namespace
