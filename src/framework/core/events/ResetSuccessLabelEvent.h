#pragma once
// Event: the touch manager asks the success labels (ClickedSuccessLabel) to reset.

#include "framework/core/GameEvent.h"

namespace ph {

class ResetSuccessLabelEvent : public GameEvent {};

}  // namespace ph
