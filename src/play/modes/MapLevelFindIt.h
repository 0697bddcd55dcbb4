#pragma once
// The find-it level object. Placeholder until the find-it mode exists: it loads a picture the way
// the mode will (its positions file first, then the base's pipeline), places the fixed items from
// the adapter archive, registers them and the animated carriers with the culling, sets the camera,
// and records finds in memory. Progress records, random items, areas, the HUD and the end of a
// picture come with the find-it mode, which replaces this class behind the same constructor.
//
//     auto level = std::make_shared<Map::MapLevelFindIt>(
//         "ocean", mapPath, adapterPath, scenePath, "LevelResources/ocean_TreasurePosAsset",
//         true, true, true, true);
//     LevelManager::Instance()->LoadLevel(level, onLoaded, {});
//
// Shared like every level object; the placed items belong to the picture's scene. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "game/content/map/LevelData.h"
#include "play/level/MapLevelBase.h"

namespace ph::Map {

class MapLevelFindIt : public MapLevelBase {
public:
    // The picture's map id, the paths of its map, adapter and scene archives and of its positions
    // file (an address of a text asset when textIsPkg, else a file), and whether each archive ships
    // with the app.
    MapLevelFindIt(std::string mapID, std::string mapABPath, std::string levelABPath,
                   std::string mapLevelScenePath, std::string treasuresDataPath, bool mapAssetBundleIsPkg,
                   bool sceneAssetBundleIsPkg, bool adapterAssetBundleIsPkg, bool textIsPkg);

    ELevelType LevelType() const override { return ELevelType::Find_It; }
    GameType Type() const override { return GameType::FindIt; }
    const std::string& MapID() const override { return mapID_; }
    void SetMapID(const std::string& value) override { mapID_ = value; }
    const std::string& MapAssetBundlePath() const override { return mapABPath_; }
    void SetMapAssetBundlePath(const std::string& value) override { mapABPath_ = value; }
    const std::string& SceneAssetBundlePath() const override { return sceneABPath_; }
    void SetSceneAssetBundlePath(const std::string& value) override { sceneABPath_ = value; }
    const std::string& AdapterAssetBundlePath() const override { return adapterABPath_; }
    void SetAdapterAssetBundlePath(const std::string& value) override { adapterABPath_ = value; }

    // Reports the load duration, resets the level statistics, starts the level clock and (unless
    // the lives feature is on) the interstitial timer, places and registers the fixed items,
    // registers the carriers, and sets the camera.
    void OnSceneLoaded() override;
    // Reads the positions file (the text asset when packaged, else the file), then runs the base.
    void LoadLevelBefore() override;
    // Nothing is saved yet.
    void OnUnLoadLevelBefore() override {}
    // Stops the level clock and the interstitial timer.
    void OnUnLoadLeveled() override;
    // The current language's text of the positions file's "ILDatas"[itemName]; the name itself
    // when there is none.
    std::string GetItemName(const std::string& itemName) override;
    // A placed fixed item: logs "found <kind>", records the find (and tells the interstitial timer
    // that something was found), takes the item out of the culling and destroys it. Any other
    // object: the error "不存在这个宝藏：" + its name, nothing else.
    void FindItem(engine::Transform* _transform) override;
    // An item on an animated object: logged, recorded and destroyed; the carrier stays registered.
    void FindAnimationItem(engine::Transform* transform1, const std::string& name,
                           engine::Transform* prefabTransform);
    // Nothing yet (the end of a picture comes with the mode).
    void OnPassMap() override {}
    // Nothing yet (the hint comes with the mode).
    void MagnifierFindItem() override {}
    // Progress is not kept yet: never a continuation.
    bool IsContinue() override { return false; }

    // The camera: size "cameraSize" (6 when that is 5 or less), position ("cameraPos", -10) kept
    // inside the picture; the touch manager's smallest size becomes 3.
    void InitCamera();

    // The positions file, once read.
    const LevelData& levelData() const { return levelData_; }
    // The names of the items found so far, in order.
    const std::vector<std::string>& FoundItems() const { return foundItems_; }
    const std::string& TreasuresDataPath() const { return treasuresDataPath_; }
    bool TextIsPkg() const { return textIsPkg_; }

private:
    // Reads the packaged positions text, then runs the base's LoadLevelBefore.
    static engine::Routine ReadPackagedPositions(std::shared_ptr<MapLevelFindIt> self);
    // Parses the positions text.
    void ReadPositions(std::string_view text);
    // Logs and records a find and destroys the item.
    void Found(engine::Transform* item, const std::string& name);

    // The picture's map id.
    std::string mapID_;
    // The map archive's path.
    std::string mapABPath_;
    // The adapter archive's path.
    std::string adapterABPath_;
    // The scene archive's path.
    std::string sceneABPath_;
    // The positions file: a text asset's address when textIsPkg_, else a file path.
    std::string treasuresDataPath_;
    // The positions file ships with the app.
    bool textIsPkg_ = false;
    // The positions file, once read.
    LevelData levelData_;
    // The names of the items found, in order.
    std::vector<std::string> foundItems_;
    // A fixed item placed in the picture and its kind.
    struct PlacedItem {
        engine::Ref<engine::Transform> item;
        std::string kind;
    };
    // The fixed items placed and not found yet.
    std::vector<PlacedItem> placedItems_;
};

}  // namespace ph::Map
