/*
 * Runs the shared steps of an in-level view: the banner choice at set-up, then the current HUD
 * pointer and the level chest on show and close. Show and close each ask HasChest anew, so both
 * follow the level type current at that moment.
 */
#include "play/hud/LevelViewBase.h"

#include "game/chest/ChestSystem.h"
#include "game/config/InterstitialConfig.h"
#include "game/startup/GameManager.h"
#include "play/level/LevelManager.h"
#include "services/ads/ADService.h"

namespace ph {

void LevelViewBase::OnInitView() {
    ViewBase::OnInitView();
    if (InterstitialConfig::IsRemoveBanner()) {
        ADService::Instance().HideBanner();
    } else {
        ADService::Instance().DisplayBanner();
    }
}

void LevelViewBase::OnShow(const ViewArgs& datas) {
    ViewBase::OnShow(datas);
    if (GameManager* root = GameManager::Instance()) root->LevelViewBase = this;
    if (HasChest()) ChestSystem::Instance().SpawnLevelChest(Map::LevelManager::Instance()->currentGameType, transform());
}

void LevelViewBase::OnClose() {
    ViewBase::OnClose();
    if (HasChest()) ChestSystem::Instance().DespawnLevelChest();
}

bool LevelViewBase::HasChest() {
    // Tested first, so the dereferences below and in OnShow run only while a manager exists.
    if (!Map::LevelManager::InstanceExists()) return false;
    const GameType type = Map::LevelManager::Instance()->currentGameType;
    return type == GameType::FindIt || type == GameType::Match;
}

}  // namespace ph
