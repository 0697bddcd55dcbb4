/*
 * Turns a catalogue entry and its files into a loaded level with its HUD on screen. Control passes
 * through callbacks: the level manager's success callback shows LevelView, and the callback given
 * to that show then records the HUD, closes the overlay and runs the caller's action.
 */
#include "play/hud/FindItLevelOpener.h"

#include "framework/views/LoadingView.h"
#include "framework/views/ViewMgr.h"
#include "game/startup/GameManager.h"
#include "play/hud/LevelView.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"

namespace ph {

std::shared_ptr<Map::MapLevelFindIt> FindItLevelOpener::Build(const LevelData& entry, const MapAsset& files) {
    // Each of the four current assets must be present, as they are dereferenced here.
    return std::make_shared<Map::MapLevelFindIt>(
        entry.map_id, files.localPathMapAssetPath(), files.localPathAdapterAssetPath(),
        files.localPathSceneAssetPath(), files.localPathTreasurePosAssetPath(),
        files.currentMapAsset()->IsPackageAsset(), files.currentSceneAsset()->IsPackageAsset(),
        files.currentAdapterAsset()->IsPackageAsset(), files.currentTreasurePosAsset()->IsPackageAsset());
}

void FindItLevelOpener::ShowLoading() {
    if (ViewMgr* views = ViewMgr::Instance()) views->ShowView<LoadingView>();
}

void FindItLevelOpener::CloseLoading() {
    ViewMgr* views = ViewMgr::Instance();
    // The overlay is asked for only while it is shown, so a second close does nothing.
    if (views != nullptr && views->IsViewShow<LoadingView>()) views->GetView<LoadingView>()->CloseLoading();
}

void FindItLevelOpener::Load(const LevelData& entry, const MapAsset& files,
                             std::function<void()> afterShown) {
    Load(Build(entry, files), std::move(afterShown));
}

void FindItLevelOpener::Load(std::shared_ptr<Map::MapLevelFindIt> level, std::function<void()> afterShown) {
    Map::LevelManager::Instance()->LoadLevel(
        std::move(level),
        [afterShown = std::move(afterShown)] {
            ViewMgr* views = ViewMgr::Instance();
            // With no view manager the HUD is not opened and afterShown does not run.
            if (views == nullptr) return;
            views->ShowView<LevelView>(std::function<void(LevelView*)>([afterShown](LevelView* hud) {
                // Set before the overlay closes, so afterShown already finds the new HUD through
                // the game root.
                if (GameManager* root = GameManager::Instance()) root->LevelViewBase = hud;
                CloseLoading();
                if (afterShown) afterShown();
            }));
        },
        [] { GameManager::ShowHomeOnce(); });
}

}  // namespace ph
