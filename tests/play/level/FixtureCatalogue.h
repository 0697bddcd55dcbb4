// A small level catalogue for tests: pictures by id, their files named after them, put in the
// global data's cache as the catalogue of their type. The content store's address is a closed
// port, so nothing is fetched; each picture's English name is its id capitalised ("reef" → "Reef").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"

namespace test_support {

inline std::shared_ptr<ph::OneTypesLevelConfig> CacheFixtureCatalogue(ph::ELevelType type,
                                                                   const std::vector<std::string>& ids) {
    auto catalogue = std::make_shared<ph::OneTypesLevelConfig>();
    catalogue->levelsType = type;
    catalogue->url_base = "http://127.0.0.1:9";
    catalogue->base_map_dir = "map";
    catalogue->base_scene_dir = "scene";
    catalogue->adapter_dir = "adapter";
    catalogue->treasure_pos_dir = "pos";
    catalogue->thumbnail_dir = "thumb";
    for (const std::string& id : ids) {
        ph::LevelData entry;
        entry.map_id = id;
        entry.base_map.name = id + "_map.ab";
        entry.base_scene.name = id + "_scene.ab";
        entry.adapter.name = id + "_adapter.ab";
        entry.treasure_pos.name = id + "_pos.json";
        entry.thumbnail = id;
        entry.multilingual.en = std::string(1, static_cast<char>(id[0] - 'a' + 'A')) + id.substr(1);
        catalogue->level_datas.push_back(entry);
    }
    ph::GameGlobalData::Instance().LoadAllTypesLevelConfigsDict()[type] = catalogue;
    return catalogue;
}

}  // namespace test_support
