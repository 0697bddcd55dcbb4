#include "app/Wiring.h"

#include "engine/content/ArchiveSprites.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "framework/FrameworkComponents.h"
#include "framework/config/GameConfig.h"
#include "framework/core/GameLaunch.h"
#include "play/feedback/EffecrManager.h"
#include "play/input/GameTouchManager.h"
#include "play/level/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "screens/home/BackgroundView.h"

namespace ph::app {

void Wire(engine::Runtime& /*runtime*/, engine::Player& /*player*/) {
    RegisterFrameworkComponents();
    Map::InteractionItem::Register();
    Map::LevelManager::Register();
    GameTouchManager::Register();
    EffecrManager::Register();
    BackgroundView::Register();
    // Templates and scenes inside the pictures' archives name their sprites by archive.
    engine::ArchiveSprites::Install();
    // Remote-configuration sections exist with their defaults before any scene loads.
    GameConfig::InitGameConfig();
    GameLaunch::Launch();
}

}  // namespace ph::app
