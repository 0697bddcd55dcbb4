/*
 * Turns a catalogue's JSON text into a list of levels and derives download URLs, display names and
 * level numbers from it. Parse flags entries with unsafe names as unusable but leaves them in the
 * list, and the lookups depend on those flags and on the unchanged order. Looking up by id passes
 * over unusable entries, while looking up by position or by entry still reaches them. The URL
 * builders join strings and don't look at the flag.
 */
#include "engine/core/DataPath.h"
#include "engine/data/JsonUtility.h"
#include "framework/core/GameLog.h"
#include "framework/assets/CDNConst.h"
#include "framework/localization/ILUtil.h"
#include "game/content/LevelData.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/content/TypesLevelConfigBase.h"
#include "game/state/GameDefine.h"

namespace ph {

// No separator is added between the folder and the type's name, so the two strings are joined
// exactly as they come.
std::string TypesLevelConfigBase::GetPath(ELevelType levelType) {
    return GameDefine::GameConfigDir() + ToString(levelType) + ".json";
}

std::string LevelData::GetEnglishId() const { return multilingual.en.empty() ? map_id : multilingual.en; }

std::string LevelData::GetLevelName() const {
    const std::string& name = multilingual.Get(ILUtil::CurrentLanguage());
    return name.empty() ? GetEnglishId() : name;
}

namespace {

// After each hit the search goes on behind the inserted text, so a replacement is not scanned
// again and the loop ends whatever the constant holds. A folder without the placeholder comes back
// unchanged.
std::string ReplacePlatform(std::string dir) {
    const std::string placeholder = "{platform}";
    for (std::size_t pos = dir.find(placeholder); pos != std::string::npos; pos = dir.find(placeholder, pos)) {
        dir.replace(pos, placeholder.size(), CDNConst::Android);
        pos += CDNConst::Android.size();
    }
    return dir;
}

}  // namespace

// BaseMap() comes last because it carries the generation query, which has to end the URL.
std::string OneTypesLevelConfig::GetMapUrl(const LevelData& e) const {
    return url_base + "/" + ReplacePlatform(base_map_dir) + "/" + e.BaseMap();
}

std::string OneTypesLevelConfig::GetSceneUrl(const LevelData& e) const {
    return url_base + "/" + ReplacePlatform(base_scene_dir) + "/" + e.BaseScene();
}

std::string OneTypesLevelConfig::GetAdapterUrl(const LevelData& e) const {
    return url_base + "/" + ReplacePlatform(adapter_dir) + "/" + e.Adapter();
}

std::string OneTypesLevelConfig::GetTreasurePosUrl(const LevelData& e) const {
    return url_base + "/" + ReplacePlatform(treasure_pos_dir) + "/" + e.TreasurePos();
}

// Unlike the other files, the thumbnail gets no generation query, and its folder is used as
// written, without the platform replacement.
std::string OneTypesLevelConfig::GetThumbnailUrl(const LevelData& e) const {
    return url_base + "/" + thumbnail_dir + "/" + e.thumbnail + ".png";
}

OneTypesLevelConfig OneTypesLevelConfig::Parse(std::string_view text, const std::string& fileName) {
    return Parse(text, fileName, OneTypesLevelConfig().levelsType);
}

OneTypesLevelConfig OneTypesLevelConfig::Parse(std::string_view text, const std::string& fileName,
                                               ELevelType levelsTypeWhenMissing) {
    std::optional<OneTypesLevelConfig> parsed;
    try {
        if (std::optional<engine::json::Json> json = engine::JsonUtility::Parse(text)) {
            parsed.emplace();
            // Set before Read, so that a type given in the text can replace it.
            parsed->levelsType = levelsTypeWhenMissing;
            engine::json::Read(*json, *parsed, engine::JsonUtility::options());
        }
    } catch (const std::exception& e) {
        throw ContentFileError(fileName, e.what());
    }
    // Text that yields no JSON value raises nothing above, so it is turned into the same kind of
    // error here.
    if (!parsed) throw ContentFileError(fileName, "the catalogue is empty");
    // Progress refers to a level by its position, so an unsafe entry stays where it is. The log
    // names its position, not the name, which comes from outside.
    for (std::size_t i = 0; i < parsed->level_datas.size(); ++i) {
        LevelData& entry = parsed->level_datas[i];
        // Checked with its suffix, as GetThumbnailUrl uses it; an empty name passes.
        const bool thumbnailOk = entry.thumbnail.empty() || engine::DataPath::IsSafeName(entry.thumbnail + ".png");
        if (engine::DataPath::IsSafeName(entry.map_id) && thumbnailOk) continue;
        entry.MarkUnusable();
        GameLog::LogError(fileName + ": level " + std::to_string(i + 1) +
                          " is unusable, its map id or thumbnail is not a safe file name");
    }
    // parsed is an optional, so without the move its content would be copied.
    return std::move(*parsed);
}

// When an id occurs twice, the first usable entry wins.
int OneTypesLevelConfig::GetLevelIndex(const std::string& mapID) const {
    for (std::size_t i = 0; i < level_datas.size(); ++i) {
        if (level_datas[i].IsUsable() && level_datas[i].map_id == mapID) return static_cast<int>(i);
    }
    return -1;
}

// Compares addresses, not ids: entry has to be a reference into this level_datas, such as
// GetLevelData hands out. A copy gives -1 even when its id matches.
int OneTypesLevelConfig::GetLevelIndex(const LevelData& entry) const {
    for (std::size_t i = 0; i < level_datas.size(); ++i) {
        if (&level_datas[i] == &entry) return static_cast<int>(i);
    }
    return -1;
}

const LevelData* OneTypesLevelConfig::GetLevelData(const std::string& mapID) const {
    const int i = GetLevelIndex(mapID);
    return i < 0 ? nullptr : &level_datas[static_cast<std::size_t>(i)];
}

// Can return an unusable entry, so check IsUsable before opening its files.
const LevelData* OneTypesLevelConfig::GetLevelData(int index) const {
    if (index < 0 || index >= LevelCount()) return nullptr;
    return &level_datas[static_cast<std::size_t>(index)];
}

// The third entry gives "Level 3", with unusable entries counted; an entry from outside the list
// gives "Level 0".
std::string OneTypesLevelConfig::GetLevelIndexText(const LevelData& entry) const {
    return "Level " + std::to_string(GetLevelIndex(entry) + 1);
}

std::string OneTypesLevelConfig::GetLevelNameText(const std::string& mapId) const {
    const LevelData* entry = GetLevelData(mapId);
    return entry ? entry->GetLevelName() : std::string();
}

}  // namespace ph
