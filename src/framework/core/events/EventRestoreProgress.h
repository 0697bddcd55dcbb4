#pragma once
// Event: saved progress was restored; the level list refreshes.

#include "framework/core/GameEvent.h"

namespace ph {

class EventRestoreProgress : public GameEvent {};

}  // namespace ph
