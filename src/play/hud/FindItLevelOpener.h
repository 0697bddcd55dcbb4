#pragma once
// Opens a find-it picture from its catalogue entry and its files, the way the first launch and the
// home screen's card do: under the loading overlay (which the caller shows first), the find-it
// level built from the picture's local paths (and whether each file ships with the app), the level
// manager's load, then the find-it HUD LevelView as the game root's current HUD with the overlay
// closed. A load that fails ends on the home screen, once (the level loader's own fall-back may
// open it too).
//
//     FindItLevelOpener::ShowLoading();
//     if (FindItLevelOpener::CanOpen(*files)) FindItLevelOpener::Load(*entry, *files, [home] {
//     home->CloseSelf(); });
//
// Owns nothing; the level manager owns the level from the load on. Main thread only.

#include <functional>
#include <memory>

#include "game/content/LevelData.h"
#include "game/content/MapAsset.h"

namespace ph {

namespace Map {
class MapLevelFindIt;
}

class FindItLevelOpener {
public:
    // The find-it level of the picture: its map id, the paths of its map, adapter and scene
    // archives and positions file, and whether each ships with the app.
    static std::shared_ptr<Map::MapLevelFindIt> Build(const LevelData& entry, const MapAsset& files);
    // Whether all of the picture's files are on the device (or in the app).
    static bool CanOpen(const MapAsset& files) { return files.IsAllAssetSave2Local(); }
    // Loads the level built from the picture (CanOpen must hold). Once it has loaded: LevelView
    // opens, becomes GameManager::LevelViewBase, the overlay closes, then `afterShown` (may be
    // empty) runs. A failed load opens the home screen unless it is shown.
    static void Load(const LevelData& entry, const MapAsset& files, std::function<void()> afterShown = {});
    // The same for a level already built (by Build).
    static void Load(std::shared_ptr<Map::MapLevelFindIt> level, std::function<void()> afterShown = {});
    // Shows the loading overlay; closes it when it is shown.
    static void ShowLoading();
    static void CloseLoading();
};

}  // namespace ph
