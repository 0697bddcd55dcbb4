#pragma once
// The find-it level object: one large picture whose items are found across four areas. It reads
// the picture's level data (the packaged text asset, else a local file), loads through the base's
// pipeline, restores or creates the progress record "<mapID>_FindIt", places the random items,
// sets the camera, lays out the fixed, random and animated items (filed by area and registered
// for culling), covers the closed areas of a picture never passed, and releases all of it at
// unload. The areas open as the pass count reaches 20, 50 and 100 (queued new-area popup).
//
// The find road: a tapped item is recorded in the progress record (saved, batched) and destroyed;
// then the common step plays the find sound, reports it, queues the rate prompt or runs the unlock
// check, hands the current HUD the item's flight (with the pass of the picture when it was the
// last find), shows the find label, refreshes the progress and counts one find for the chest. The
// HUD runs the pass when the last icon lands; passing records the completion, queues the
// level-complete popup and starts the record over. The magnifier hint points the camera and the
// circle at the first item of the first open area.
//
//     auto level = std::make_shared<Map::MapLevelFindIt>(
//         "ocean", mapPath, adapterPath, scenePath, "LevelResources/ocean_TreasurePosAsset",
//         true, true, true, true);
//     LevelManager::Instance()->LoadLevel(level, onLoaded, {});
//
// Shared like every level object. The level owns its tables and the parsed level data; the
// progress record is shared with the local-record store, which writes it; the placed items belong
// to the picture's scene (held here by weak handles). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/OrderedMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "game/content/map/LevelData.h"
#include "game/content/map/MapMainLevelData.h"
#include "play/level/MapLevelBase.h"
#include "play/level/MyRect.h"

namespace ph::Map {

// An item still to find, filed under an area: its object and its record.
struct AreaItem {
    engine::Ref<engine::Transform> Transform;
    Map::LevelItemData LevelItemData;
};

class MapLevelFindIt : public MapLevelBase {
public:
    using CameraAction = std::function<void(std::function<void()>)>;

    // The picture's map id, the paths of its map, adapter and scene archives and of its level data
    // (an address of a text asset when textIsPkg, else a file), and whether each ships with the app.
    MapLevelFindIt(std::string mapID, std::string mapABPath, std::string levelABPath,
                   std::string mapLevelScenePath, std::string treasuresDataPath, bool mapAssetBundleIsPkg,
                   bool sceneAssetBundleIsPkg, bool adapterAssetBundleIsPkg, bool textIsPkg);

    ELevelType LevelType() const override { return ELevelType::Find_It; }
    GameType Type() const override { return GameType::FindIt; }
    const std::string& MapID() const override { return MapID_; }
    void SetMapID(const std::string& value) override { MapID_ = value; }
    const std::string& MapAssetBundlePath() const override { return MapAssetBundlePath_; }
    void SetMapAssetBundlePath(const std::string& value) override { MapAssetBundlePath_ = value; }
    const std::string& SceneAssetBundlePath() const override { return SceneAssetBundlePath_; }
    void SetSceneAssetBundlePath(const std::string& value) override { SceneAssetBundlePath_ = value; }
    const std::string& AdapterAssetBundlePath() const override { return AdapterAssetBundlePath_; }
    void SetAdapterAssetBundlePath(const std::string& value) override { AdapterAssetBundlePath_ = value; }

    // --- Loading ---

    // Reads and parses the level data (the text asset when packaged, else the file), then runs the
    // base's LoadLevelBefore. Data that is missing, null or not a level data file ends the load
    // through the base's failure path.
    void LoadLevelBefore() override;
    // Parses `text` into the level data. On failure: the crash log gets "Serialize fail: " + text
    // (or "remoteLevelData is null , Serialize data is : " + text for a JSON null), the file is
    // deleted when it is a local file under the picture folders, and it throws.
    void ParseLevelData(std::string_view text);
    // Sets the level up: load time reported, statistics reset, the three parent objects, the
    // record, the camera, the areas, the fixed, random and animated items, the level clock, the
    // interstitial timer, the covers (a picture never passed), the "picture" user property, and a
    // pass at once when the record is complete.
    void OnSceneLoaded() override;
    // Restores (isNewData false) or creates the record "<mapID>_FindIt"; places the random items
    // when the record has none; saves it at once and makes it current.
    void GetLevelData(const std::string& mapID, GameType levelType, bool isNewData);
    // Draws a place for each random item from a copy of the level data's places (never one place
    // twice); the record's randomItem becomes that placement. Fewer places than items throws a
    // MapLevelBaseLoadError naming the picture.
    void PlaceRandomItems();
    // The camera: size "cameraSize" (6 when that is 5 or less), position ("cameraPos", -10) pulled
    // inside the touch area; the touch manager's smallest size becomes 3.
    void InitCamera();
    // How far the view (bottom-left, top-right) must move back to lie inside the area: bottom and
    // left first, then top and right measured against the shifted view, so those win when the
    // view is taller or wider than the area. The camera moves by minus the result.
    static engine::Vector2 CameraShift(engine::Vector2 viewBottomLeft, engine::Vector2 viewTopRight,
                                       engine::Vector2 areaBottomLeft, engine::Vector2 areaTopRight);
    // The fixed items not found yet, under "Treasures" at their local places.
    void LoadFindItem();
    // The record's random items not found yet, under "RandomTreasures" at their world places.
    void LoadRandomItem();
    // The animated treasures of "TreasuresOnWhatAnimation": the table by ID, found ones
    // destroyed, the rest filed by area.
    void LoadAnimationTreasures();

    // --- Unloading ---

    // Hides the magnifier circle.
    void OnUnLoadLevelBefore() override;
    // Releases the level: atlas, covers, record saved, tables emptied, clock and timer stopped.
    void OnUnLoadLeveled() override;

    // --- Play ---

    // The current language's text of "ILDatas"[itemName]; the name itself when there is none.
    std::string GetItemName(const std::string& itemName) override;
    // A placed fixed or random item: taken out of its area, the culling and the table, destroyed,
    // its ID and kind recorded (saved, batched), then OnFindItem with its world position as it
    // was before it went. Any other object: the error "不存在这个宝藏：" + its name, nothing else.
    void FindItem(engine::Transform* _transform) override;
    // An item riding on an animated object (`prefabTransform`, the carrier under
    // "TreasuresOnWhatAnimation"): the carrier's entry ID recorded, the kind counted, the item
    // taken out of its area and destroyed, then OnFindItem. A carrier whose ID the record already
    // holds (a second tap before the deferred destroy) counts nothing; one without an entry is
    // counted without an ID.
    void FindAnimationItem(engine::Transform* transform1, const std::string& name,
                           engine::Transform* prefabTransform);
    // The step after every find (`masg`: the kind in prefabName, the world position in pos):
    // "treasure_click", isFindTreasure, TreasureFind; on a picture never passed the rate prompt
    // (first catalogue picture, pass count treasures_no, no interstitial seen; the unlock check
    // runs when it closes) or else the unlock check; at the last find the HUD stops taking taps
    // and gets OnPassMap as the flight's action; the HUD's flight, find label and progress
    // (guarded: a failure is logged as "找到物品后的一些数据获取失败" and play goes on); one chest find.
    void OnFindItem(const LevelItemData& masg);
    // Passing the picture: isPassMap, the completion recorded, LevelEnd, the level-complete popup
    // queued, staged files swapped in, the picture marked passed, a fresh record saved at once,
    // and the match tab's red dot.
    void OnPassMap() override;
    // The magnifier hint: with a target (GetAreaItem) the hint is counted and reported, the camera
    // zooms to the touch manager's closest size and moves onto the target in 1 s, the circle
    // shows on it, and tapping it hides the circle. Without a target nothing happens.
    void MagnifierFindItem() override;
    // Whether a magnifier hint has a target now (the HUD spends a magnifier only then).
    bool HasHintTarget() const { return GetAreaItem().has_value(); }
    // The new-user guide's first item: its tap action does nothing, the camera moves onto it in
    // 0.5 s, then `moveArrowAction` runs. Returns the action that finds it (its ShowEffect);
    // without an item the camera stays and the returned action does nothing.
    std::function<void()> MoveToFirstItem(std::function<void()> moveArrowAction);
    // True when the pass count is above 0.
    bool IsContinue() override;
    // The thumbnail of a kind (or "area2".."area4") from the adapter archive's
    // "ThumbnailSpriteAtlas", cached per name (a missing one as none).
    engine::SpritePtr GetCurrentLevelThumbnailSprite(const std::string& prefabName);

    // --- Areas ---

    // The four area rectangles from the tile size (SpriteW x SpriteH): each 2 x 2 tiles.
    void InitAreaRects();
    // The area of a world point: 1 to 3 when that area's rectangle holds it, else 4.
    int GetAreaNum(engine::Vector2 pos) const;
    // The areas still closed: unlockArea[1] below 20 finds, [2] below 50, [3] below 100.
    std::vector<int> GetLockAreaNum() const;
    // [1, 2, 3, 4] without the closed areas.
    std::vector<int> GetUnLockAreaNum() const;
    // The HUD's target: 20, 50 or 100 while below it, then AllCount.
    int GetUnlockAreaItemCount();
    // Covers the closed areas and holds the pan region to the open ones.
    void InitMapArea();
    // At exactly 20, 50 or 100 finds: OnUnlockStage of unlockArea[1], [2] or [3].
    void CheckUnlockStage(int passCount);
    // Queues the new-area popup (no close callback) with the area, the map id, the unlock action
    // and the camera action.
    void OnUnlockStage(int unlockAreaNum);
    // Glides the camera in 1 s to the centre of an area (1 to 4), then runs `callback`. Another
    // number is logged and runs `callback` at once.
    void MoveCamera(int toMoveArea, std::function<void()> callback);
    // Files an item under the area of its world position and remembers that area for it.
    void AddAreaFindItem(engine::Transform* transform, const LevelItemData& levelItemData);
    // Removes an item from the area it was filed under. One not filed is logged.
    void RemoveAreaFindItem(engine::Transform* transform);
    // The first item of the first open area (in filing order) with one; none when there is none.
    std::optional<AreaItem> GetAreaItem() const;

    // --- State ---

    const LevelData* currentLevelData() const { return remoteLevelData ? &*remoteLevelData : nullptr; }
    const std::shared_ptr<MapMainLevelData>& CurrentRecord() const { return currentLeveUserData; }
    // The pass count of the record (0 without one).
    int PassCount() const { return currentLeveUserData ? currentLeveUserData->ReturnPassCount() : 0; }
    // The level data, once read (empty before).
    const LevelData& levelData() const;
    // The kinds found so far through FindItem and FindAnimationItem, in order.
    const std::vector<std::string>& FoundItems() const { return foundItems_; }
    const engine::OrderedMap<int, std::vector<AreaItem>>& FindAreaItems() const { return findAreaItems; }
    const engine::OrderedMap<std::string, AnimationTreasuresItem>& AnimationTreasures() const {
        return animationTreasuresItems;
    }
    // The fixed and random items placed and not found, by object.
    const std::map<engine::Transform*, LevelItemData>& FindItems() const { return allFindItemDictionary; }
    const std::string& TreasuresDataPath() const { return treasuresDataPath; }
    bool TextIsPkg() const { return textIsPkg; }
    // The rectangle of area 1 to 4.
    const MyRect& Area(int n) const;

private:
    // Reads the packaged level data text, then runs the base's LoadLevelBefore.
    static engine::Routine ReadPackagedLevelData(std::shared_ptr<MapLevelFindIt> self);
    // Deletes the level data file when it is a local file under the picture folders.
    void DropLevelDataFile() const;
    // Creates one item from its template under `parent` and files and registers it.
    void PlaceItem(const LevelItemData& item, engine::Transform* parent, bool worldPosition);
    // Notes the kind and destroys the item.
    void Found(engine::Transform* item, const std::string& name);
    // The camera the level moves (the touch manager's, else the main camera); null without one.
    static engine::Camera* LevelCamera();
    // The picture's index in the find-it catalogue, looked up once (-1 when it is not listed).
    int MapIndex();
    // The HUD's flight, find label and progress for a find at world point `pos`.
    void ShowFindFeedback(const std::string& kind, engine::Vector3 pos);
    // The centre of area 1 to 4.
    engine::Vector2 AreaCenter(int area) const;

    // The picture's map id.
    std::string MapID_;
    // The map archive's path.
    std::string MapAssetBundlePath_;
    // The adapter archive's path (item templates, "ThumbnailSpriteAtlas").
    std::string AdapterAssetBundlePath_;
    // The scene archive's path.
    std::string SceneAssetBundlePath_;
    // The level data ships with the app (a text asset's address) rather than lying in a file.
    bool textIsPkg = false;
    // The level data's address or file path.
    std::string treasuresDataPath;
    // The parsed level data; none before loading and after unloading.
    std::optional<LevelData> remoteLevelData;
    // The progress record of this picture; shared with the local-record store.
    std::shared_ptr<MapMainLevelData> currentLeveUserData;
    // The fixed and random items placed and not yet found.
    std::map<engine::Transform*, LevelItemData> allFindItemDictionary;
    // The animated treasures of the scene by ID.
    engine::OrderedMap<std::string, AnimationTreasuresItem> animationTreasuresItems;
    // The thumbnails asked for so far (none when the atlas lacks one).
    std::map<std::string, engine::SpritePtr> currentLeveSprites;
    // The adapter archive's thumbnail atlas, loaded on first use.
    engine::AssetPtr<engine::SpriteAtlas> currentLeveSpriteAtlas;
    // The items still to find by area, areas in the order they first got one.
    engine::OrderedMap<int, std::vector<AreaItem>> findAreaItems;
    // The area each filed object went under (removal uses it, not the current position).
    std::map<engine::Transform*, int> filedArea_;
    // The scene's parents "Treasures", "RandomTreasures" and "TreasuresOnWhatAnimation".
    engine::Ref<engine::Transform> treasuresTransform;
    engine::Ref<engine::Transform> randomTransform;
    engine::Ref<engine::Transform> treasuresOnWhatAnimation;
    // The picture's index in the find-it catalogue; -1 until first needed.
    int mapIndex = -1;
    // Handed to the HUD with the last find of the picture.
    std::function<void()> successAction;
    // The four areas: lower left, lower right, upper left, upper right.
    MyRect area1, area2, area3, area4;
    // The kinds found, in order.
    std::vector<std::string> foundItems_;
};

}  // namespace ph::Map
