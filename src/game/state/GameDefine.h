#pragma once
// The game's fixed names: paths under the persistent data folder, stored-setting keys, pool, tag and
// sound names, and the per-level resource time stamps kept in the stored settings. Stateless; the
// paths follow the data folder as it is set when they are asked for.

#include <string>
#include <string_view>

#include "game/content/ELevelType.h"

namespace engine {
class ObjectPool;
}

namespace ph {

class GameDefine {
public:
    // "<data>/GameGlobalData/LocalData.json": the local flags.
    static std::string GameGlobalLocalData();
    // "<data>/GameConfig/": the downloaded catalogues, "<type name>.json" each.
    static std::string GameConfigDir();

    static constexpr std::string_view Match = "match_mode";
    static constexpr std::string_view PoolName_Common = "common";
    // The common pool (PoolName_Common); its idle objects wait under the scene's CommonPool object
    // when there is one, else under the pool's own root.
    static engine::ObjectPool& CommonPool();
    static constexpr std::string_view PoolPrefab_LevelChestWidget = "LevelChestWidget";
    static constexpr std::string_view PoolPrefab_PropsItemWidget = "PropsItemWidget";
    static constexpr std::string_view BgClip = "bg";
    static constexpr std::string_view Sound_BtnClick = "btn_click";
    static constexpr std::string_view Sound_Hint = "hint";
    static constexpr std::string_view Sound_Success = "success";
    static constexpr std::string_view Sound_Treasure_Collect = "treasure_collect";
    static constexpr std::string_view Sound_Treasure_Click = "treasure_click";
    static constexpr std::string_view Sound_Treasure_Click_Error = "click_error";
    static constexpr std::string_view Sound_Balloon = "balloon";
    static constexpr std::string_view Sound_CountDown = "count_down";
    static constexpr std::string_view Sound_CountDownFail = "count_down_fail";
    static constexpr std::string_view Sound_ChestOpen = "chest_open";
    static constexpr std::string_view Sound_CoinCollect = "coin_collect";
    static constexpr std::string_view LOG_TAG_UPLOAD = "Upload";
    static constexpr std::string_view TAG_CLOUDMASK = "CloudMask";
    static constexpr std::string_view MusicSettingDataFile = "MusicSettingData";
    static constexpr std::string_view LastUpdateResourcesTimeTimeStamp = "ResourcesTimeStamp";

    // What an unset resource time stamp reads as: the smallest 32-bit integer.
    static constexpr int kUnsetTimeStamp = -2147483647 - 1;

    // The version time of a level's files on the device, stored under "<type name>_<id>_timestamp";
    // kUnsetTimeStamp when none is stored.
    static int GetLevelResourcesLastTimeStamp(ELevelType levelType, std::string_view id);
    static void SetLevelResourcesLastTimeStamp(ELevelType levelType, std::string_view id, int stamp);

private:
    static std::string LevelResourcesKey(ELevelType levelType, std::string_view id);
};

}  // namespace ph
