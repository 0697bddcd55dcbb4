#include "engine/core/Application.h"
#include "framework/localization/ILUtil.h"
#include "game/content/LevelData.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/content/TypesLevelConfigBase.h"

namespace ph {

std::string TypesLevelConfigBase::GetPath(ELevelType levelType) {
    return engine::Application::persistentDataPath() + "/GameConfig/" + ToString(levelType) + ".json";
}

std::string LevelData::GetEnglishId() const { return multilingual.en.empty() ? map_id : multilingual.en; }

std::string LevelData::GetLevelName() const {
    const std::string& name = multilingual.Get(ILUtil::CurrentLanguage());
    return name.empty() ? GetEnglishId() : name;
}

int OneTypesLevelConfig::GetLevelIndex(const std::string& mapID) const {
    for (std::size_t i = 0; i < level_datas.size(); ++i) {
        if (level_datas[i].map_id == mapID) return static_cast<int>(i);
    }
    return -1;
}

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

const LevelData* OneTypesLevelConfig::GetLevelData(int index) const {
    if (index < 0 || index >= LevelCount()) return nullptr;
    return &level_datas[static_cast<std::size_t>(index)];
}

std::string OneTypesLevelConfig::GetLevelIndexText(const LevelData& entry) const {
    return "Level " + std::to_string(GetLevelIndex(entry) + 1);
}

std::string OneTypesLevelConfig::GetLevelNameText(const std::string& mapId) const {
    const LevelData* entry = GetLevelData(mapId);
    return entry ? entry->GetLevelName() : std::string();
}

}  // namespace ph
