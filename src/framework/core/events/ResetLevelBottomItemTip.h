#pragma once
// Event: a touch began; the item bar resets its tip.

#include "framework/core/GameEvent.h"

namespace ph {

class ResetLevelBottomItemTip : public GameEvent {};

}  // namespace ph
