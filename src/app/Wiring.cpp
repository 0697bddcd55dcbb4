#include "app/Wiring.h"

#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "framework/config/GameConfig.h"
#include "framework/core/FrameworkComponents.h"
#include "framework/core/GameLaunch.h"
#include "framework/views/ViewRegistry.h"

namespace ph::app {

void Wire(engine::Runtime& /*runtime*/, engine::Player& /*player*/) {
    RegisterFrameworkComponents();
    RegisterViews();
    // Remote-configuration sections exist with their defaults before any scene loads.
    GameConfig::InitGameConfig();
    GameLaunch::Launch();
}

}  // namespace ph::app
