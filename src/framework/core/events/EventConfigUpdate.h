#pragma once
// Event: the level configuration of one level type was updated; the level list reloads it.

#include "framework/core/GameEvent.h"
#include "game/content/ELevelType.h"

namespace ph {

class EventConfigUpdate : public GameEvent {
public:
    explicit EventConfigUpdate(ELevelType type) : levelType(type) {}

    ELevelType levelType;  // the level type whose configuration changed
};

}  // namespace ph
