#include "app/Wiring.h"

#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"

namespace ph::app {

void Wire(engine::Runtime& /*runtime*/, engine::Player& /*player*/) {
    // Nothing to wire yet: the game's layers will register and start here.
}

}  // namespace ph::app
