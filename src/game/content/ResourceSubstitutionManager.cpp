#include "game/content/ResourceSubstitutionManager.h"

#include "framework/core/GameLog.h"

namespace ph {

void ResourceSubstitutionManager::UpdateResource() {
    GAME_LOG("ResourceSubstitutionManager: no resource updates are checked yet");
}

}  // namespace ph
