#pragma once
// Event: the app came to the foreground: it has focus and is not paused.

#include "framework/core/GameEvent.h"

namespace ph {

class GameForegroundEvent : public GameEvent {};

}  // namespace ph
