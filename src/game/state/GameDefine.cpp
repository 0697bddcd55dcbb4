/*
 * Builds paths and stored-setting keys afresh on each call and hands out the shared pool, keeping
 * no state of its own. The time stamp getter and setter build their key with the same helper, so a
 * stamp written for a type and id is found again.
 */
#include "game/state/GameDefine.h"

#include "engine/core/Application.h"
#include "engine/core/StoredSettings.h"
#include "engine/pool/ObjectPool.h"
#include "framework/core/CommonPool.h"

namespace ph {

std::string GameDefine::GameGlobalLocalData() {
    return engine::Application::persistentDataPath() + "/GameGlobalData/LocalData.json";
}

engine::ObjectPool& GameDefine::CommonPool() {
    engine::ObjectPool& pool = engine::ObjectPool::Get(PoolName_Common);
    // Tested on each call, so a CommonPool object that appears later is still picked up.
    if (ph::CommonPool::InstanceExists()) pool.SetRoot(ph::CommonPool::Instance()->transform());
    return pool;
}

std::string GameDefine::GameConfigDir() {
    return engine::Application::persistentDataPath() + "/GameConfig/";
}

std::string GameDefine::LevelResourcesKey(ELevelType levelType, std::string_view id) {
    // For id "ocean" the key ends in "_ocean_timestamp".
    return ToString(levelType) + "_" + std::string(id) + "_timestamp";
}

int GameDefine::GetLevelResourcesLastTimeStamp(ELevelType levelType, std::string_view id) {
    return engine::StoredSettings::GetInt(LevelResourcesKey(levelType, id), kUnsetTimeStamp);
}

void GameDefine::SetLevelResourcesLastTimeStamp(ELevelType levelType, std::string_view id, int stamp) {
    engine::StoredSettings::SetInt(LevelResourcesKey(levelType, id), stamp);
}

}  // namespace ph
