#pragma once
// Event: the game language changed; views re-read their translated texts.

#include "framework/core/GameEvent.h"

namespace ph {

class EventChangeLanguage : public GameEvent {};

}  // namespace ph
