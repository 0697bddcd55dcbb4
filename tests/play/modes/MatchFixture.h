#pragma once
// The level fixture with a small match picture, "reef" (2 x 1 tiles of 2 x 1 units): four kinds,
// "shell", "star" and "bell" placed at random among the pair positions of the file, "cup" at a
// fixed pair. Each kind's template has a sprite renderer (order 4, a 16 x 16 pixel sprite of the
// adapter's "TreasuresAtlas"), a child "shine" (order 6), a box collider and an InteractionItem
// (left out for one kind when asked). The level draws from a seeded random source; the
// local-record store starts over.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "framework/storage/NativeDataManager.h"
#include "play/level/LevelFixture.h"
#include "play/modes/MapLevelMatch.h"

namespace ph::level_test {

class MatchFixture : public LevelFixture {
protected:
    MatchFixture() { NativeDataManager::ResetForTests(); }
    ~MatchFixture() override { NativeDataManager::ResetForTests(); }

    static inline const std::vector<std::string> kKinds{"cup", "shell", "star", "bell"};

    // The pair-position file: `randomPairs` pair positions (pair i: (0.5 + i, 0.3) at order
    // 30 + 10i and (0.5 + i, 0.7) at 35 + 10i), the random ids shell, star, bell (plus `moreRandom`),
    // cup fixed at (3.5, 0.2) order 80 and (3.8, 0.8) order 90, and names for the four kinds (plus
    // `moreNames`).
    static nlohmann::ordered_json Data(int randomPairs = 3, std::vector<std::string> moreRandom = {},
                               std::vector<std::string> moreNames = {}) {
        // Ordered: the file's key order is the record's order.
        nlohmann::ordered_json data = {{"cameraPos", {{"x", 2}, {"y", 0.5}}},
                               {"gameType", 2},
                               {"orthographic_size", 0},
                               {"posRandomDatas", nlohmann::ordered_json::array()},
                               {"randomTreasure", {"shell", "star", "bell"}},
                               {"fixedTreasureAndPos",
                                {{"cup",
                                  {{"pos1", {{"pos", {{"x", 3.5}, {"y", 0.2}}}, {"sortingOrder", 80}}},
                                   {"pos2", {{"pos", {{"x", 3.8}, {"y", 0.8}}}, {"sortingOrder", 90}}}}}}},
                               {"nameAndILData", nlohmann::ordered_json::object()}};
        for (int i = 0; i < randomPairs; ++i) {
            const float x = 0.5f + static_cast<float>(i);
            data["posRandomDatas"].push_back(
                {{"pos1", {{"pos", {{"x", x}, {"y", 0.3}}}, {"sortingOrder", 30 + 10 * i}}},
                 {"pos2", {{"pos", {{"x", x}, {"y", 0.7}}}, {"sortingOrder", 35 + 10 * i}}}});
        }
        for (const auto& id : moreRandom) data["randomTreasure"].push_back(id);
        std::vector<std::string> names = kKinds;
        names.insert(names.end(), moreNames.begin(), moreNames.end());
        for (const auto& id : names) data["nameAndILData"][id] = {{"en", "The " + id}};
        return data;
    }

    // The picture with `data` as its pair-position file; `withoutInteraction` names a kind whose
    // template has no InteractionItem.
    PictureFiles Reef(const nlohmann::ordered_json& data = Data(), const std::string& withoutInteraction = "") {
        PictureFiles files = WritePicture(Downloads(), "reef");
        test_support::WriteTextFile(files.positions, data.dump());
        nlohmann::json assets = nlohmann::json::array(
            {{{"name", "TreasuresAtlas"}, {"type", "SpriteAtlas"}, {"path", "atlas/treasures.json"}}});
        nlohmann::json sprites = nlohmann::json::array();
        std::vector<std::pair<std::string, std::string>> entries;
        const std::vector<std::string> kinds = {"cup", "shell", "star", "bell", "ghost", "pearl"};
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const std::string& kind = kinds[i];
            assets.push_back({{"name", kind}, {"type", "Prefab"}, {"path", kind + ".json"}});
            sprites.push_back({{"name", kind}, {"x", 16 * static_cast<int>(i)}, {"y", 0}, {"w", 16}, {"h", 16}});
            nlohmann::json components = {
                {{"type", "SpriteRenderer"}, {"sprite", "reef_adapter/TreasuresAtlas/" + kind}, {"sortingOrder", 4}},
                {{"type", "BoxCollider2D"}, {"size", {{"x", 0.16}, {"y", 0.16}}}}};
            if (kind != withoutInteraction)
                components.push_back({{"type", "InteractionItem"}, {"itemName", kind}});
            const nlohmann::json item = {
                {"name", kind},
                {"components", components},
                {"children",
                 {{{"name", "shine"},
                   {"components",
                    {{{"type", "SpriteRenderer"}, {"sprite", "reef_adapter/TreasuresAtlas/" + kind},
                      {"sortingOrder", 6}}}}}}}};
            entries.push_back({kind + ".json", item.dump()});
        }
        entries.push_back({"manifest.json", nlohmann::json{{"name", "reef_adapter"}, {"assets", assets}}.dump()});
        entries.push_back({"atlas/treasures.json",
                           nlohmann::json{{"texture", "treasures.png"}, {"sprites", sprites}}.dump()});
        entries.push_back({"atlas/treasures.png",
                           test_support::PngBytes({240, 200, 40, 255}, 96, 16, dataDir.path() / "scratch")});
        test_support::WriteZip(files.adapter, entries);
        return files;
    }

    // A seeded draw in [min, max).
    static Map::MapLevelMatch::RandomSource Seeded(unsigned seed) {
        auto gen = std::make_shared<std::mt19937>(seed);
        return [gen](int minInclusive, int maxExclusive) {
            if (maxExclusive <= minInclusive) return minInclusive;
            return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(*gen);
        };
    }

    std::shared_ptr<Map::MapLevelMatch> Match(const PictureFiles& files, unsigned seed = 7) {
        auto level = std::make_shared<Map::MapLevelMatch>(files.id, files.map.string(), files.scene.string(),
                                                          files.adapter.string(), files.positions.string(),
                                                          false, false, false, false);
        level->SetRandomSource(Seeded(seed));
        return level;
    }
    bool Load(const std::shared_ptr<Map::MapLevelMatch>& level) {
        bool completed = false;
        levels->LoadLevel(level, [&completed] { completed = true; }, {});
        EXPECT_TRUE(Settle());
        return completed;
    }
    bool Unload() {
        bool done = false;
        levels->UnLoadCurrentLevel([&done] { done = true; });
        EXPECT_TRUE(Settle());
        return done;
    }

    // The record "reef_Match" as the store holds it.
    static std::shared_ptr<MatchTreasuresData> Record() {
        return NativeDataManager::GetNativeData<MatchTreasuresData>("reef_Match");
    }
    // The orders of the sprite renderers on and under `item`, in tree order.
    static std::vector<int> Orders(engine::Transform* item) {
        std::vector<int> orders;
        for (auto* r : item->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
            orders.push_back(r->sortingOrder);
        return orders;
    }
};

}  // namespace ph::level_test
