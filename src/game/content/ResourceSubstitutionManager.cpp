/*
 * Logs one line for the update check and does nothing for a picture, so call order is irrelevant.
 */
#include "game/content/ResourceSubstitutionManager.h"

#include "framework/core/GameLog.h"

namespace ph {

void ResourceSubstitutionManager::UpdateResource() {
    GAME_LOG("ResourceSubstitutionManager: no resource updates are checked yet");
}

void ResourceSubstitutionManager::GetStagingFile(ELevelType /*levelType*/, const std::string& /*mapId*/) {}

}  // namespace ph
