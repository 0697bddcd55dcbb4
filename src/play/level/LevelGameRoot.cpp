#include "play/level/LevelGameRoot.h"

namespace ph::Map::LevelGameRoot {

// The game root comes with the start-up; until then the lives feature is off and there is no
// consent to ask for.
bool IsOpenNewInsertScreen() {
    return false;
}

void RequestConsent() {}

}  // namespace ph::Map::LevelGameRoot
