#pragma once
// Event: the challenge energy maximum changed.

#include "framework/core/GameEvent.h"

namespace ph {

class EventChallengeMaxEnergyChange : public GameEvent {};

}  // namespace ph
