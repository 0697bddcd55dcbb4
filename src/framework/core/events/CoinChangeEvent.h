#pragma once
// Event: the coin count was set.

#include "framework/core/GameEvent.h"

namespace ph {

class CoinChangeEvent : public GameEvent {};

}  // namespace ph
