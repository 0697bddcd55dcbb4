#pragma once
// Event: the player pinched to zoom the picture.

#include "framework/core/GameEvent.h"

namespace ph {

class EventTouchScale : public GameEvent {};

}  // namespace ph
