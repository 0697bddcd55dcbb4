#pragma once
// The abstract base of the level objects (find-it, match, daily events, challenge). A screen
// builds a level object with the picture's map id and the paths of its three asset archives and
// hands it to the level manager, which calls LoadLevel. The base owns the load pipeline: the file
// check, clearing the previous picture (every scene but "Game", every archive), the map, adapter
// and scene archives, the picture's scene loaded beside the game scene, its map data, the tiles and
// scene items registered with the visibility culling, the touch area, then the mode's hooks. It
// also owns the unload and the one failure path of loading: a MapLevelBaseLoadError is reported,
// the level is unloaded through the level manager and, one second later, the loading view closes
// and the toast "Load Level Failed!!" shows.
//
//     auto level = std::make_shared<MapLevelFindIt>("ocean", map, adapter, scene, positions,
//                                                   true, true, true, true);
//     LevelManager::Instance()->LoadLevel(level, [] { /* loaded and shown */ }, {});
//
// Level objects are shared (made with std::make_shared): the level manager holds the current one,
// and the load and unload routines (which run on CoroutineTools) hold theirs until they end, so a
// failing level stays alive while it unloads. The archives are held here and in AssetBundleMgr's registry; the scene
// objects belong to the picture's scene (this object keeps weak handles). Main thread only.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/AssetBundle.h"
#include "engine/core/Math.h"
#include "engine/objects/Object.h"
#include "engine/objects/Routine.h"
#include "engine/objects/Transform.h"
#include "game/content/ELevelType.h"
#include "game/content/GameType.h"
#include "game/content/map/MapLevelData.h"
#include "play/level/MapLevelBaseLoadError.h"

namespace ph::Map {

class MapLevelBase : public std::enable_shared_from_this<MapLevelBase> {
public:
    using Action = std::function<void()>;
    using ErrorType = MapLevelBaseLoadError::ErrorType;

    virtual ~MapLevelBase() = default;
    MapLevelBase(const MapLevelBase&) = delete;
    MapLevelBase& operator=(const MapLevelBase&) = delete;

    // --- State (read by the modes, the HUDs and the level manager) ---

    // The picture's map archive (tile sprites, map data) once loaded.
    std::shared_ptr<engine::AssetBundle> currentMapAssetBundle;
    // The picture's scene archive.
    std::shared_ptr<engine::AssetBundle> currentSceneAssetBundle;
    // The picture's adapter archive (the mode's templates and texts).
    std::shared_ptr<engine::AssetBundle> currentAdapterAssetBundle;
    // The archive ships with the app: its file need not exist for the file check.
    bool mapAssetBundleIsPkg = false;
    bool sceneAssetBundleIsPkg = false;
    bool adapterAssetBundleIsPkg = false;
    // The scene object "Map" (one child per map tile).
    engine::Ref<engine::Transform> mapTransform;
    // The scene object "Ordinary" (the decorations).
    engine::Ref<engine::Transform> ordinaryTransform;
    // The picture's map data; shared with the culling's animation groups.
    std::shared_ptr<MapLevelData> mapLevelData;
    // Size of the whole picture: (SpriteW x mapPosW, SpriteH x mapPosH), world units.
    engine::Vector2 fullSize;
    // Set by a mode when its level has been passed.
    bool isPassMap = false;
    // Width and height of a map tile (the last tile's sprite bounds), world units.
    float SpriteW = 0;
    float SpriteH = 0;
    // Set when LoadLevel starts; a level object is loaded once.
    bool isLoaded = false;
    // Run when the load has completed.
    Action loadedCompleteAction;
    // Run after a failed load has been unloaded.
    Action loadedFailAction;
    // Run when an unload has completed.
    Action unloadCompleteAction;

    // --- The mode's slots, in order ---

    virtual ELevelType LevelType() const = 0;
    virtual GameType Type() const = 0;
    virtual const std::string& MapID() const = 0;
    virtual void SetMapID(const std::string& value) = 0;
    virtual const std::string& MapAssetBundlePath() const = 0;
    virtual void SetMapAssetBundlePath(const std::string& value) = 0;
    virtual const std::string& SceneAssetBundlePath() const = 0;
    virtual void SetSceneAssetBundlePath(const std::string& value) = 0;
    virtual const std::string& AdapterAssetBundlePath() const = 0;
    virtual void SetAdapterAssetBundlePath(const std::string& value) = 0;
    // Starts the load: a second call fails with Other ("加载过的不应该在加载"), keeping the first
    // call's actions (its failure action runs after the unload); otherwise stores the actions, sets
    // isLoaded and runs LoadLevelBefore, whose failure fails the load with Other.
    virtual void LoadLevel(Action completeAction, Action failAction);
    // The mode builds its level once scene and map are in place.
    virtual void OnSceneLoaded() = 0;
    // Before the decorations are registered; empty here.
    virtual void EstOrdinaryBefore() {}
    // Starts the archive routine; modes that read their item data first override it and then
    // call this one.
    virtual void LoadLevelBefore();
    virtual void OnUnLoadLevelBefore() = 0;
    virtual void OnUnLoadLeveled() = 0;
    // The display name of an item kind.
    virtual std::string GetItemName(const std::string& itemName) = 0;
    // The player found this item.
    virtual void FindItem(engine::Transform* _transform) = 0;
    // Every item has been found.
    virtual void OnPassMap() = 0;
    // The magnifier hint was used.
    virtual void MagnifierFindItem() = 0;
    // Whether this level continues earlier progress (reported with the level start).
    virtual bool IsContinue() = 0;
    // The 1-based position of MapID in the catalogue of LevelType; 0 when it is not there or the
    // type has no catalogue.
    virtual int GetCurrentMapLevel();

    // --- Operations ---

    // Sets MapID and the three archive paths through the setters (the modes' constructors).
    void InitData(const std::string& mapID, const std::string& mapABPath, const std::string& levelABPath,
                  const std::string& mapLevelScenePath);
    // Keeps the completion, runs OnUnLoadLevelBefore (a failure is reported and the unload goes
    // on), then the unload routine on CoroutineTools: touch and culling stopped, the touch shield
    // cleared, every scene but "Game" unloaded in turn, every archive unloaded, OnUnLoadLeveled
    // (guarded), unused assets released, the completion (guarded). With only "Game" loaded it
    // ends before returning. Called through the level manager.
    void UnLoadLevel(Action completeAction);
    // The details: "LevelType", "mapID", "MapABPath", "MapLevelScenePath", "LevelABPath", and
    // "other" when given.
    MapLevelBaseLoadError::Details GetInformation(std::optional<std::string> other = std::nullopt) const;
    // Renumbers the sorting orders of every sprite renderer under `transform` (itself included)
    // to orderStart + order - r, where r is the running minimum over the orders in tree order,
    // starting at 0, in which a running value of 0 is replaced by the next order.
    static void SetOrder(engine::Transform* transform, int orderStart);
    // True only when the level manager's analytics record has hasPassed and isNewMap: isNewMap is
    // then cleared and the record saved.
    bool IsReplay();
    // Whether the load has started and neither completed nor failed yet.
    bool IsLoading() const { return loading_; }

protected:
    MapLevelBase() = default;

    // The map data ("<MapID>_MapData", from the map archive, else the adapter archive) into
    // mapLevelData; throws MapLevelBaseLoadError (AssetBundleLoadAssetNull when absent, after
    // deleting a downloaded map archive; PipelineError "Serialize fail" when it does not parse).
    void LoadSceneData();
    // Finds "Map" and "Ordinary", rebuilds the culling's animation groups and registers the
    // decorations with the culling.
    void EstOrdinary();
    // Shows each "Map" child's sprite (by the child's name, from the map archive), registers the
    // tiles, computes fullSize and starts the culling.
    void LoadMap(int mapPosW, int mapPosH);
    // The steps after the archives and the scene: map data, decorations and tiles, touch area,
    // OnSceneLoaded, LoadComplete; the first failure ends in LoadFail.
    void LoadScene();
    // Runs the completion and reports the level start (not for challenge and events levels); a
    // failure ends in LoadFail.
    void LoadComplete();
    // The failure path: the crash report, the unload of this level through the level manager
    // (then loadedFailAction), and the delayed close.
    void LoadFail(const MapLevelBaseLoadError& error);
    // A failure of LoadLevelBefore (also when a mode's own reading fails later): the error log
    // gets it, the crash-report log "LoadLevelBefore fail : " + its text, and the load fails with
    // Other "LoadLevelBefore fail :".
    void FailLoadLevelBefore(std::exception_ptr error);
    // Deletes a level archive that failed so it is fetched again: only a downloaded file (below
    // "<data>/AllLevelAssets/") that does not ship with the app; any other is logged and kept.
    void DropArchive(const std::string& path, bool isPkg) const;

private:
    // The archive routine: file check, clearing, the three archives, the scene, then LoadScene.
    static engine::Routine LoadAssetBundlesRoutine(std::shared_ptr<MapLevelBase> self);
    // The unload routine after OnUnLoadLevelBefore.
    static engine::Routine UnloadRoutine(std::shared_ptr<MapLevelBase> self);
    // The one-second delayed close after a failure.
    static engine::Routine DelayedCloseRoutine();
    // Marks the load as over (completed or failed) and tells the level manager.
    void EndLoading();

    // Between the start of LoadLevel and its completion or failure.
    bool loading_ = false;
};

}  // namespace ph::Map
