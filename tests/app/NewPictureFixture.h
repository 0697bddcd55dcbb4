#pragma once
// A start-up (StartUpFixture) with the pieces of the new-picture popup's cases: a returning player
// who has passed "ocean" (find-it level 1 of the shipped catalogue ocean, garden, castle), the
// popup's record MainMapPopupWindowsData as an earlier run or a catalogue update left it, and
// garden put on the device before the start with the new-picture tables holding it, as its find-it
// card does once bound.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/StartUpFixture.h"
#include "engine/render/Image.h"
#include "game/content/MapAssetMgr.h"
#include "play/hud/FindItLevelOpener.h"
#include "play/modes/MapLevelFindIt.h"
#include "screens/levels/NewMapPopupTables.h"

namespace ph::startup_test {

class NewPictureFixture : public StartUpFixture {
protected:
    // The player record and flags of a returning player past "ocean", the cloud available.
    void WritePlayerPastOcean() const {
        SetCloudAnswer("available");
        test_support::WriteTextFile(
            Data("PlayerData/Data.json"),
            R"({"MainLevel": 1, "PlayedLevelCount": 1, "PlayerThisTypeLevelDatas": [{"LevelType": 0, "PlayedLevelCount": 1,)"
            R"( "PlayerLevelDataList": [{"Index": 0, "PassedTimes": 1}, {"Index": 1}, {"Index": 2}]}]})");
        WriteLocalFlags(false);
    }
    // The popup's record file, and its text.
    void WriteNewPictureRecord(const std::string& json) const {
        test_support::WriteTextFile(Data("NativeData/MainMapPopupWindowsData.json"), json);
    }
    std::string NewPictureRecord() const {
        return test_support::ReadTextFile(Data("NativeData/MainMapPopupWindowsData.json"));
    }
    // Garden's four level files (placeholder bytes: nothing loads them) and its thumbnail (a plain
    // 90 x 110 picture of `thumbnail`) in the data folder, and garden in the new-picture tables.
    // The files are those of the shipped catalogue's entry, read as the start-up reads it.
    void PutGardenOnTheDevice(engine::Color32 thumbnail) {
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
        engine::Image(90, 110, thumbnail).SavePng(png);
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
};

}  // namespace ph::startup_test
