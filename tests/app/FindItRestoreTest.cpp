// The find-it progress record through the whole app: a new player's first launch opens "ocean",
// saves "ocean_FindIt" with each random item on a place of its own and covers areas 2 to 4; a
// data folder that already holds a record of 55 finds starts into "ocean" with those items gone,
// the random items where the record put them, only area 4 covered and the camera free over areas 1
// to 3.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "StartUpFixture.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/map/MapMainLevelData.h"
#include "play/input/GameTouchManager.h"
#include "play/modes/MapLevelFindIt.h"
#include "play/modes/UnlockAreaManager.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using ph::startup_test::StartUpFixture;

constexpr float kPictureW = 42, kPictureH = 69.6f;

class FindItRestoreTest : public StartUpFixture {
protected:
    // ocean's packaged level data.
    static nlohmann::json OceanData() {
        return nlohmann::json::parse(
            test_support::ReadTextFile(fs::path(PH_SOURCE_DIR) / "content/levelresources/ocean_TreasurePosAsset.json"));
    }
    static std::pair<float, float> Pos(const nlohmann::json& v) { return {v.at("x").get<float>(), v.at("y").get<float>()}; }

    void StartIntoOcean() {
        Start();
        ASSERT_TRUE(RunUntil([] { return OceanLoaded(); }, 900));
    }
    static Map::MapLevelFindIt* Ocean() { return Map::LevelManager::Instance()->MapLevelFindIt(); }
    // The areas with a cover in place.
    static std::vector<int> CoveredAreas() {
        std::vector<int> areas;
        if (auto* covers = Map::UnlockAreaManager::Find())
            for (const auto& [area, cover] : covers->allWaveAnimationsMap)
                if (cover) areas.push_back(area);
        return areas;
    }
    // The placed random items (under "RandomTreasures"): ID → world position.
    static std::map<std::string, std::pair<float, float>> PlacedRandomItems() {
        std::map<std::string, std::pair<float, float>> placed;
        for (const auto& [transform, item] : Ocean()->FindItems()) {
            if (transform->parent() == nullptr || transform->parent()->name() != "RandomTreasures") continue;
            placed[item.ID] = {transform->position().x, transform->position().y};
        }
        return placed;
    }
};

TEST_F(FindItRestoreTest, AFirstLaunchSavesEachRandomItemOnAPlaceOfItsOwnAndCoversAreasTwoToFour) {
    const nlohmann::json data = OceanData();
    StartIntoOcean();

    const nlohmann::json saved =
        nlohmann::json::parse(test_support::ReadTextFile(Data("NativeData/ocean_FindIt.json")));
    std::set<std::pair<float, float>> places;
    for (const auto& p : data["randomPosAndOder"]) places.insert(Pos(p["key"]));
    std::set<std::pair<float, float>> used;
    ASSERT_EQ(saved["randomItem"].size(), data["randomItem"].size());
    for (const auto& item : saved["randomItem"]) {
        const auto pos = Pos(item["pos"]);
        EXPECT_TRUE(places.count(pos)) << item.dump();
        EXPECT_TRUE(used.insert(pos).second) << "a place used twice: " << item.dump();
    }
    EXPECT_TRUE(saved["findItemID"].empty());
    // What is placed is what was saved.
    const auto placed = PlacedRandomItems();
    EXPECT_EQ(placed.size(), data["randomItem"].size());
    for (const auto& item : saved["randomItem"]) {
        ASSERT_TRUE(placed.count(item["ID"])) << item["ID"];
        EXPECT_EQ(placed.at(item["ID"]), Pos(item["pos"]));
    }
    EXPECT_EQ(Ocean()->FindItems().size(), data["findItem"].size() + data["randomItem"].size());

    EXPECT_EQ(CoveredAreas(), (std::vector<int>{2, 3, 4}));
    GameTouchManager* touch = GameTouchManager::Instance();
    EXPECT_EQ(touch->WorldPointTopRight(), engine::Vector2(kPictureW / 2, kPictureH / 2));
}

TEST_F(FindItRestoreTest, ARecordOfFiftyFiveFindsStartsWithThoseItemsGoneItsPlacesAndOnlyAreaFourCovered) {
    const nlohmann::json data = OceanData();
    // 49 fixed items, 5 random items and one animated treasure found; the random items stand on
    // the places counted from the end of the list, which a new placement would not give.
    Map::MapMainLevelData record;
    std::set<std::string> found;
    auto tally = [&record](const std::string& kind) { record.findItemAndCount[kind] += 1; };
    for (int i = 0; i < 49; ++i) {
        const auto& item = data["findItem"][static_cast<std::size_t>(i * 2)];
        record.findItemID.push_back(item["ID"]);
        found.insert(item["ID"]);
        tally(item["prefabName"]);
    }
    const auto& places = data["randomPosAndOder"];
    std::map<std::string, std::pair<float, float>> expectedPlaces;
    for (std::size_t i = 0; i < data["randomItem"].size(); ++i) {
        const auto& item = data["randomItem"][i];
        const auto& place = places[places.size() - 1 - i];
        record.randomItem.emplace_back(item["ID"].get<std::string>(), item["prefabName"].get<std::string>(),
                                       place["key"]["x"].get<float>(), place["key"]["y"].get<float>(),
                                       place["value"].get<int>());
        if (i < 5) {
            record.findItemID.push_back(item["ID"]);
            found.insert(item["ID"]);
            tally(item["prefabName"]);
        } else {
            expectedPlaces[item["ID"]] = Pos(place["key"]);
        }
    }
    const auto& carrier = data["animationItem"][0];
    record.findAnimationTreasures.push_back(carrier["ID"]);
    tally(carrier["treasuresName"].get<std::string>());
    ASSERT_EQ(record.FindAllCount(), 55);
    test_support::WriteTextFile(Data("NativeData/ocean_FindIt.json"), SerializeTools::JsonConvertObjToString(record));

    StartIntoOcean();
    Map::MapLevelFindIt* ocean = Ocean();
    ASSERT_NE(ocean, nullptr);
    EXPECT_EQ(ocean->PassCount(), 55);
    for (const auto& [transform, item] : ocean->FindItems()) EXPECT_FALSE(found.count(item.ID)) << item.ID;
    EXPECT_EQ(ocean->FindItems().size(), data["findItem"].size() + data["randomItem"].size() - 54);
    EXPECT_EQ(PlacedRandomItems(), expectedPlaces);
    EXPECT_FALSE(ocean->AnimationTreasures().contains(carrier["ID"].get<std::string>()));
    EXPECT_EQ(ocean->AnimationTreasures().size(), data["animationItem"].size() - 1);

    EXPECT_EQ(CoveredAreas(), (std::vector<int>{4}));
    GameTouchManager* touch = GameTouchManager::Instance();
    EXPECT_EQ(touch->WorldPointTopRight(), engine::Vector2(kPictureW, kPictureH));
    // The restored record is saved back as it was.
    const nlohmann::json saved =
        nlohmann::json::parse(test_support::ReadTextFile(Data("NativeData/ocean_FindIt.json")));
    EXPECT_EQ(saved["findItemID"].size(), 54u);
    EXPECT_EQ(saved["randomItem"].size(), data["randomItem"].size());
}

}  // namespace
