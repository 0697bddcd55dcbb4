/*
 * Holds the section registry in function-local statics, built on first use, so it works whatever
 * the order of static initialisation.
 */
#include "framework/config/GameConfig.h"

#include "framework/config/RemoteConfig.h"

namespace ph {

std::unordered_map<std::type_index, std::shared_ptr<IRemoteConfig>>& GameConfig::Map() {
    static std::unordered_map<std::type_index, std::shared_ptr<IRemoteConfig>> map;
    return map;
}

std::vector<std::shared_ptr<IRemoteConfig>>& GameConfig::Subscribers() {
    static std::vector<std::shared_ptr<IRemoteConfig>> subscribers;
    return subscribers;
}

bool& GameConfig::Initialized() {
    static bool initialized = false;
    return initialized;
}

void GameConfig::InitGameConfig() {
    if (Initialized()) return;
    // Set before the sections are made, so a nested call from a section's InitConfig returns at
    // once.
    Initialized() = true;
    CreateRemoteConfigSections();
}

void GameConfig::Clear() {
    Map().clear();
    Subscribers().clear();
    Initialized() = false;
}

}  // namespace ph
