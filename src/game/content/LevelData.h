#pragma once
// One entry of a level catalogue: the picture's id, its files and its display name, and whether
// the catalogue's reader found it usable.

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

    // False for an entry whose map id or thumbnail is not a safe file name: it keeps its place
    // in the catalogue, so the levels after it keep their numbers, but no file of it is opened.
    bool IsUsable() const { return usable_; }
    void MarkUnusable() { usable_ = false; }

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

private:
    bool usable_ = true;  // set by the catalogue's reader; never read from or written to the file
};

}  // namespace ph
