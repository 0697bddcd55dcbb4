// A level catalogue (content/levelconfigs/*.json, or the content store's level_config/) through
// OneTypesLevelConfig::Parse, then what the game derives from it: the files' URLs (and their
// rewrite onto the content store's hosts), names, indexes and the player's progress entries.
// Rules checked: Parse fails only with ContentFileError; every entry has its index and its
// progress entry.

#include <string>

#include "FuzzSupport.h"
#include "framework/assets/CDNConfig.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/PlayerLevelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Init("catalogue");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ph::OneTypesLevelConfig config;
    try {
        config = ph::OneTypesLevelConfig::Parse(fuzz::Text(data, size), "Find_It.json");
    } catch (const ph::ContentFileError&) {
        return 0;
    }
    const ph::CDNConfig cdn;
    for (const ph::LevelData& entry : config.level_datas) {
        for (const std::string& url :
             {config.GetMapUrl(entry), config.GetSceneUrl(entry), config.GetAdapterUrl(entry),
              config.GetTreasurePosUrl(entry), config.GetThumbnailUrl(entry)}) {
            (void)cdn.GetUrl(url, false);
            (void)cdn.GetUrl(url, true);
        }
        (void)config.GetLevelIndexText(entry);
        (void)config.GetLevelNameText(entry);
        (void)entry.GetEnglishId();
        if (config.GetLevelIndex(entry) < 0) fuzz::Fail("a level has an index");
        (void)config.GetLevelNameText(entry.map_id);
    }
    (void)config.GetLevelData(-1);
    (void)config.GetLevelData(config.LevelCount());
    ph::PlayerThisTypeLevelData progress(config.levelsType);
    progress.InitPlayerThisTypeLevelData(&config);
    if (progress.LevelCount() != config.LevelCount()) fuzz::Fail("the progress has one entry per level");
    return 0;
}
