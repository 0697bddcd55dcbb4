#include "play/level/LevelGameRoot.h"

#include "engine/objects/Runtime.h"
#include "game/startup/GameManager.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map::LevelGameRoot {

bool IsOpenNewInsertScreen() {
    if (!FirebaseUtil::HasFirebaseInit()) return false;
    // Instance() would report a missing game root as an error.
    if (!GameManager::InstanceExists() && engine::FindObjectOfType<GameManager>() == nullptr) return false;
    return GameManager::Instance()->GetIsOpenNewInsertScreen();
}

}  // namespace ph::Map::LevelGameRoot
