#pragma once
// One entry of a level catalogue: the picture's id, its files and its display name.

#include <string>

#include "framework/assets/AssetConfig.h"
#include "framework/localization/Multilingual.h"

namespace ph {

class LevelData {
public:
    std::string map_id;
    AssetConfig base_map;
    AssetConfig base_scene;
    AssetConfig adapter;
    AssetConfig treasure_pos;
    std::string thumbnail;  // file name without ".png"
    Multilingual multilingual;

    const std::string& MapID() const { return map_id; }
    // The files' URL tails with their generation query.
    std::string BaseMap() const { return base_map.GetAssetUrl(); }
    std::string BaseScene() const { return base_scene.GetAssetUrl(); }
    std::string Adapter() const { return adapter.GetAssetUrl(); }
    std::string TreasurePos() const { return treasure_pos.GetAssetUrl(); }
    const std::string& Thumbnail() const { return thumbnail; }
    const Multilingual& GetMultilingual() const { return multilingual; }

    // The current language's name, else the English name, else the map id.
    std::string GetLevelName() const;
    // The English name when there is one, else the map id.
    std::string GetEnglishId() const;

    template <typename V>
    void Fields(V& v) {
        v("map_id", map_id);
        v("base_map", base_map);
        v("base_scene", base_scene);
        v("adapter", adapter);
        v("treasure_pos", treasure_pos);
        v("thumbnail", thumbnail);
        v("multilingual", multilingual);
    }
};

}  // namespace ph
