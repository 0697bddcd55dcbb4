#pragma once
// The level fixture with a find-it picture whose level data a test chooses: the small "reef"
// picture (2 x 1 tiles of 2 x 1 units, so the areas are 4 x 2 units: area 1 at the origin, area 2
// right of it, areas 3 and 4 above) with one fixed Shell, random Shells and their places, and the
// local-record store started over.

#include <string>

#include <nlohmann/json.hpp>

#include "framework/storage/NativeDataManager.h"
#include "play/level/LevelFixture.h"
#include "play/modes/MapLevelFindIt.h"

namespace ph::level_test {

class FindItFixture : public LevelFixture {
protected:
    FindItFixture() { NativeDataManager::ResetForTests(); }
    ~FindItFixture() override { NativeDataManager::ResetForTests(); }

    // Level data with the fixed Shell "s1", `randomItems` random Shells "r1".. and `places` places
    // (place i at the centre of area i % 4 + 1, order 20 + i), unlockArea [1, 3, 2, 4], 140 to find.
    static nlohmann::json Data(int randomItems = 3, int places = 4) {
        static const float xy[4][2] = {{1, 0.5f}, {5, 0.5f}, {1, 2.5f}, {5, 2.5f}};
        nlohmann::json data = {
            {"cameraPos", {{"x", 2}, {"y", 0.5}}},
            {"cameraSize", 5},
            {"unlockArea", {1, 3, 2, 4}},
            {"findItem", {{{"ID", "s1"}, {"prefabName", "Shell"}, {"pos", {{"x", 1.5}, {"y", 0.5}}}, {"sortingOrder", 10}}}},
            {"findItemAndCount", {{"Shell", 140}}},
            {"randomItem", nlohmann::json::array()},
            {"randomPosAndOder", nlohmann::json::array()},
            {"ILDatas", nlohmann::json::object()}};
        for (int i = 0; i < randomItems; ++i)
            data["randomItem"].push_back({{"ID", "r" + std::to_string(i + 1)}, {"prefabName", "Shell"}});
        for (int i = 0; i < places; ++i)
            data["randomPosAndOder"].push_back(
                {{"key", {{"x", xy[i % 4][0] + 0.25f * static_cast<float>(i / 4)}, {"y", xy[i % 4][1]}}},
                 {"value", 20 + i}});
        return data;
    }

    PictureFiles Reef(const nlohmann::json& data = Data()) {
        PictureFiles files = WritePicture(Downloads(), "reef");
        test_support::WriteTextFile(files.positions, data.dump());
        return files;
    }
    std::shared_ptr<Map::MapLevelFindIt> FindIt(const PictureFiles& files) {
        return std::make_shared<Map::MapLevelFindIt>(files.id, files.map.string(), files.adapter.string(),
                                                     files.scene.string(), files.positions.string(), false,
                                                     false, false, false);
    }
    bool Load(const std::shared_ptr<Map::MapLevelFindIt>& level) {
        bool completed = false;
        levels->LoadLevel(level, [&completed] { completed = true; }, {});
        EXPECT_TRUE(Settle());
        return completed;
    }
    // The record "reef_FindIt" as the store holds it.
    static std::shared_ptr<Map::MapMainLevelData> Record() {
        return NativeDataManager::GetNativeData<Map::MapMainLevelData>("reef_FindIt");
    }
};

}  // namespace ph::level_test
