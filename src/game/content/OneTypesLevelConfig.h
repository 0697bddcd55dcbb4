#pragma once
// The catalogue of the find-it or the match levels: the levels in play order and where their files
// lie in the content store.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentFileError.h"
#include "game/content/LevelData.h"
#include "game/content/TypesLevelConfigBase.h"

namespace ph {

class OneTypesLevelConfig : public TypesLevelConfigBase {
public:
    // Reads a catalogue text (the engine's JSON convention). An entry whose map id or thumbnail
    // is not a safe file name keeps its place, since progress counts levels by position, but is
    // marked unusable (LevelData::IsUsable) and logged by its position; the rest loads. Text that
    // is not a catalogue throws ContentFileError naming `fileName`.
    static OneTypesLevelConfig Parse(std::string_view text, const std::string& fileName);
    // The same for a catalogue of `levelsTypeWhenMissing`: a text without a usable "levelsType"
    // gives a catalogue of that type.
    static OneTypesLevelConfig Parse(std::string_view text, const std::string& fileName,
                                     ELevelType levelsTypeWhenMissing);

    std::string url_base;
    std::string base_map_dir;
    std::string base_scene_dir;
    std::string adapter_dir;
    std::string treasure_pos_dir;
    std::string thumbnail_dir;
    std::vector<LevelData> level_datas;

    // url_base + "/" + the folder (every "{platform}" → "android") + "/" + the file with its generation.
    std::string GetMapUrl(const LevelData& entry) const;
    std::string GetSceneUrl(const LevelData& entry) const;
    std::string GetAdapterUrl(const LevelData& entry) const;
    std::string GetTreasurePosUrl(const LevelData& entry) const;
    // url_base + "/" + thumbnail_dir + "/" + thumbnail + ".png" (no placeholder, no query).
    std::string GetThumbnailUrl(const LevelData& entry) const;

    int LevelCount() const { return static_cast<int>(level_datas.size()); }
    // Index of the first usable entry of that picture, -1 when none.
    int GetLevelIndex(const std::string& mapID) const;
    // Index of that very entry, -1 when it is not in this catalogue.
    int GetLevelIndex(const LevelData& entry) const;
    // The first usable entry of that picture; null when none.
    const LevelData* GetLevelData(const std::string& mapID) const;
    // The entry at `index`, usable or not; null outside 0 .. count-1.
    const LevelData* GetLevelData(int index) const;
    // "Level {n}" with the display number counted from 1.
    std::string GetLevelIndexText(const LevelData& entry) const;
    std::string GetLevelNameText(const LevelData& entry) const { return entry.GetLevelName(); }
    std::string GetLevelNameText(const std::string& mapId) const;

    template <typename V>
    void Fields(V& v) {
        v("levelsType", levelsType);
        v("url_base", url_base);
        v("base_map_dir", base_map_dir);
        v("base_scene_dir", base_scene_dir);
        v("adapter_dir", adapter_dir);
        v("treasure_pos_dir", treasure_pos_dir);
        v("thumbnail_dir", thumbnail_dir);
        v("level_datas", level_datas);
    }
};

}  // namespace ph
