/*
 * Runs one find-it picture: it reads the level data and the player's saved record, places the
 * items not yet found, turns each find into saved progress and feedback, and completes the picture
 * when the count reaches the total. LoadLevelBefore() has to parse the data before OnSceneLoaded()
 * can build the picture from it. remoteLevelData holds what the picture contains,
 * currentLeveUserData what the player has done in it. Both kinds of find end in OnFindItem(),
 * which prepares successAction for the HUD, and OnUnLoadLeveled() saves the record and lets go of
 * everything.
 */
#include "play/modes/MapLevelFindIt.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/TextAsset.h"
#include "engine/core/Guard.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/To.h"
#include "engine/tween/TransformTweens.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/config/GameConfig.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/ui/RectTransformTool.h"
#include "framework/views/ViewMgr.h"
#include "game/content/ContentFileError.h"
#include "game/chest/ChestSystem.h"
#include "game/config/GameRateConfig.h"
#include "game/content/LevelConfiguration.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/content/ResourceSubstitutionManager.h"
#include "game/state/GameDefine.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"
#include "game/state/PlayerDataMgr.h"
#include "game/state/SimpleRedData.h"
#include "game/startup/GameManager.h"
#include "play/feedback/EliminateManager.h"
#include "play/feedback/ClickedSuccessLabel.h"
#include "play/hud/LevelViewBase.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelGameRoot.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelPopSort.h"
#include "play/level/LevelPopupView.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/UnlockAreaManager.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map {
namespace {

// Throws instead of returning null, so callers can use the result unchecked.
engine::Transform* SceneObject(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (found == nullptr) throw std::runtime_error(std::string("the picture's scene has no object \"") + name + "\"");
    return found->transform();
}

// The clock is added at load and removed at unload. Both go through here, so that the two calls
// name the same object and method.
CoroutineTools::Action LevelClock(LevelManager* levels) {
    return {levels, &LevelManager::UpdateLevelTime};
}

const LevelData& EmptyLevelData() {
    static const LevelData empty;
    return empty;
}

}  // namespace

MapLevelFindIt::MapLevelFindIt(std::string mapID, std::string mapABPath, std::string levelABPath,
                               std::string mapLevelScenePath, std::string dataPath, bool mapIsPkg,
                               bool sceneIsPkg, bool adapterIsPkg, bool dataIsPkg)
    : textIsPkg(dataIsPkg), treasuresDataPath(std::move(dataPath)) {
    mapAssetBundleIsPkg = mapIsPkg;
    sceneAssetBundleIsPkg = sceneIsPkg;
    adapterAssetBundleIsPkg = adapterIsPkg;
    InitData(mapID, mapABPath, levelABPath, mapLevelScenePath);
}

// The shared empty data stands in before a parse and after an unload, so the reference is valid at
// any time.
const LevelData& MapLevelFindIt::levelData() const {
    return remoteLevelData ? *remoteLevelData : EmptyLevelData();
}

// --- Loading ---

void MapLevelFindIt::LoadLevelBefore() {
    // A packaged text is read by a routine, so this returns before the data exists and the base
    // step runs inside the routine. A local file is read and parsed on the spot, and a failure
    // there is thrown to the caller.
    if (textIsPkg) {
        // The routine holds a shared pointer, which keeps the level alive until the read has
        // ended.
        CoroutineTools::Instance()->StartCoroutine(
            ReadPackagedLevelData(std::static_pointer_cast<MapLevelFindIt>(shared_from_this())));
        return;
    }
    ParseLevelData(FileTools::ReadTextFile(treasuresDataPath));
    MapLevelBase::LoadLevelBefore();
}

engine::Routine MapLevelFindIt::ReadPackagedLevelData(std::shared_ptr<MapLevelFindIt> self) {
    // Every way this can go wrong ends the load through the base's failure path.
    std::exception_ptr failure;
    try {
        engine::AssetPtr<engine::TextAsset> text =
            co_await GameAssetMgr::Instance()->LoadAssetAsync<engine::TextAsset>(self->treasuresDataPath);
        if (!text) throw std::runtime_error("there is no level data text " + self->treasuresDataPath);
        self->ParseLevelData(text->text());
        // Has to follow the parse: the base step carries the load on, and OnSceneLoaded() throws
        // when there is no level data.
        self->MapLevelBase::LoadLevelBefore();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) self->FailLoadLevelBefore(failure);
}

// Parses the text into remoteLevelData. The old data is cleared first, so a failed parse leaves
// none behind instead of an earlier picture's. A ContentFileError is reported, the file is dropped
// and a runtime_error goes to the caller; other exceptions pass through as they are.
void MapLevelFindIt::ParseLevelData(std::string_view text) {
    remoteLevelData.reset();
    try {
        remoteLevelData = LevelData::Parse(text, treasuresDataPath);
    } catch (const ContentFileError& error) {
        // The two reports are told apart by the error's wording. Changing the phrase "holds
        // nothing" where the error is made would move that case to the second branch.
        const bool isNull = std::string_view(error.what()).find("holds nothing") != std::string_view::npos;
        if (isNull) {
            FirebaseUtil::CrashReportLog("remoteLevelData is null , Serialize data is : " + std::string(text));
            FirebaseUtil::LogException(std::runtime_error("remoteLevelData ==null"));
        } else {
            FirebaseUtil::CrashReportLog("Serialize fail: " + std::string(text));
            FirebaseUtil::LogException(error);
        }
        // Done before the throw, so that a later load does not read the same downloaded text
        // again.
        DropLevelDataFile();
        throw std::runtime_error("remoteLevelData is null: " + std::string(error.what()));
    }
}

void MapLevelFindIt::DropLevelDataFile() const {
    // A packaged text is never touched; a local file only when it lies under the picture folders.
    if (textIsPkg) return;
    if (AssetBundleMgr::IsDownloadedFile(treasuresDataPath)) {
        FileTools::DeleteFile(treasuresDataPath);
    } else {
        GAME_LOG("the level data " + treasuresDataPath + " is kept: it is not a downloaded file");
    }
}

// Builds the picture once its scene is loaded. The order matters: the containers are found before
// items are placed under them, and the player's record is read before the loaders use it to leave
// out what was found.
void MapLevelFindIt::OnSceneLoaded() {
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr) {
        Analytics::LevelLoading(GameType::FindIt, MapID(),
                                static_cast<float>(engine::Time::unscaledTime()) - levels->LoadingTime());
    }
    LevelStatisticsData::Reset();
    treasuresTransform = SceneObject("Treasures");
    randomTransform = SceneObject("RandomTreasures");
    treasuresOnWhatAnimation = SceneObject("TreasuresOnWhatAnimation");
    // Checked here because the loaders below use remoteLevelData without a test of their own.
    if (!remoteLevelData) throw std::runtime_error("the level data of " + MapID() + " was not read");

    // Passing false keeps the saved record, so earlier finds stay found and random items stay
    // where they were first drawn.
    GetLevelData(MapID(), GameType::FindIt, false);
    InitCamera();
    InitAreaRects();
    LoadFindItem();
    LoadRandomItem();
    LoadAnimationTreasures();

    if (levels != nullptr) CoroutineTools::Instance()->AddUpdateFunction(LevelClock(levels));
    // The interstitial timer, unless the lives feature is on.
    if (levels != nullptr && !LevelGameRoot::IsOpenNewInsertScreen()) levels->ADStart();
    // A picture passed before is played with every area open.
    if (levels == nullptr || !levels->mapAnalyticsData.hasPassed) InitMapArea();
    Analytics::SetUserProperty("picture", MapID());
    // Completed but the completion was not saved: pass at once.
    if (PassCount() == remoteLevelData->AllCount() && PassCount() > 0) OnPassMap();
}

// Fetches the player's record and makes it current. With isNewData false the saved finds are kept
// and random places are drawn only when the record has none. With true, as after a pass, the found
// ids and random items are emptied and new places are drawn.
void MapLevelFindIt::GetLevelData(const std::string& mapID, GameType /*levelType*/, bool isNewData) {
    const std::string name = MapMainLevelData::RecordName(mapID);
    if (!isNewData) {
        std::shared_ptr<MapMainLevelData> record = NativeDataManager::GetNativeData<MapMainLevelData>(name, false);
        currentLeveUserData = record;
        // The draw is saved with the record, so entering the picture again shows the items in the
        // same spots. A picture without random items comes through here each time and places
        // nothing.
        if (record->randomItem.empty()) PlaceRandomItems();
        record->Save(true);
        return;
    }
    std::shared_ptr<MapMainLevelData> record = NativeDataManager::GetNativeData<MapMainLevelData>(name, true);
    record->findItemID.clear();
    record->randomItem.clear();
    // Must be set before PlaceRandomItems(), which writes into currentLeveUserData and returns
    // without a word when it is null.
    currentLeveUserData = record;
    PlaceRandomItems();
    record->Save(true);
}

// Gives each random item a place of its own by drawing without putting back. With places A, B and
// C and two items, a first index of 1 takes B and leaves A and C; a second index of 1 then takes
// C.
void MapLevelFindIt::PlaceRandomItems() {
    if (!remoteLevelData || !currentLeveUserData) return;
    std::vector<LevelItemData> placed = remoteLevelData->randomItem;
    // A copy each time: the loaded places are never used up, so a placement after a pass draws
    // from all of them like the first.
    std::vector<Vector2AndInt> places = remoteLevelData->randomPosAndOder;
    if (places.size() < placed.size()) {
        // Tested before the first draw, because the loop would otherwise run out of places and
        // index an empty list.
        throw MapLevelBaseLoadError(MapLevelBaseLoadError::ErrorType::Other,
                                    "the picture " + MapID() + " has " + std::to_string(places.size()) +
                                        " random places for " + std::to_string(placed.size()) + " random items",
                                    GetInformation(), nullptr);
    }
    for (LevelItemData& item : placed) {
        // The index goes straight into places, so this relies on Range leaving out its upper
        // bound: three places give 0, 1 or 2.
        const int index = engine::Random::Range(0, static_cast<int>(places.size()));
        item.pos = places[static_cast<std::size_t>(index)].key;
        item.sortingOrder = places[static_cast<std::size_t>(index)].value;
        places.erase(places.begin() + index);
    }
    // Stored only when all items have a place, so the throw above leaves the record's items as
    // they were.
    currentLeveUserData->randomItem = std::move(placed);
}

// Sets the opening zoom and position, then moves the camera so that the view does not start beyond
// the picture's edge. Without a touch manager there are no limits to compare with, and the
// configured position stands.
void MapLevelFindIt::InitCamera() {
    GameTouchManager* touch = GameTouchManager::Instance();
    engine::Camera* camera =
        touch != nullptr && touch->mainCamera ? touch->mainCamera.get() : engine::Camera::main();
    if (touch != nullptr) touch->minScale = LevelConfiguration::minScale;
    if (camera == nullptr) return;
    camera->orthographicSize = levelData().OpeningCameraSize();
    camera->transform()->SetPosition({levelData().cameraPos.x, levelData().cameraPos.y, -10});
    if (touch == nullptr) return;
    // Read after the size and position are set, since both decide where the view's corners fall.
    const engine::Vector3 viewBottomLeft = camera->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 viewTopRight = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
    const engine::Vector2 shift = CameraShift(viewBottomLeft.xy(), viewTopRight.xy(),
                                              touch->WorldPointLeftBottom(), touch->WorldPointTopRight());
    const engine::Vector3 at = camera->transform()->position();
    // The shift says how far the view sticks out, so it is subtracted; z is left alone.
    camera->transform()->SetPosition({at.x - shift.x, at.y - shift.y, at.z});
}

// Returns how far the view sticks out of the area on each axis, with its sign. A view from x -6 to
// 4 over an area from -5 to 9 gives -1; the caller subtracts it, and the view becomes -5 to 5. A
// view that lies inside gives 0.
engine::Vector2 MapLevelFindIt::CameraShift(engine::Vector2 viewBottomLeft, engine::Vector2 viewTopRight,
                                            engine::Vector2 areaBottomLeft, engine::Vector2 areaTopRight) {
    engine::Vector2 shift;
    if (areaBottomLeft.y >= viewBottomLeft.y) shift.y = viewBottomLeft.y - areaBottomLeft.y;
    if (areaBottomLeft.x >= viewBottomLeft.x) shift.x = viewBottomLeft.x - areaBottomLeft.x;
    // The top and right tests look at the view as already shifted by the first two. When the view
    // is larger than the area both tests hold and this later one decides: view -6 to 6 over area
    // -5 to 5 gives 1, which lines up the right edges.
    if (areaTopRight.y <= viewTopRight.y - shift.y) shift.y = viewTopRight.y - areaTopRight.y;
    if (areaTopRight.x <= viewTopRight.x - shift.x) shift.x = viewTopRight.x - areaTopRight.x;
    return shift;
}

// Creates one item and registers it in the three places that need it: the dictionary that
// FindItem() searches, the areas and the culling. worldPosition says how item.pos is meant, as a
// world position for random items or relative to the parent for fixed ones. A missing archive or
// template throws.
void MapLevelFindIt::PlaceItem(const LevelItemData& item, engine::Transform* parent, bool worldPosition) {
    auto prefab = currentAdapterAssetBundle ? currentAdapterAssetBundle->LoadAsset<engine::Prefab>(item.prefabName)
                                            : nullptr;
    if (!prefab) throw std::runtime_error("the adapter archive has no template " + item.prefabName);
    engine::GameObject* placed = engine::Instantiate(*prefab, parent);
    if (worldPosition) {
        placed->transform()->SetPosition({item.pos.x, item.pos.y, 0});
    } else {
        placed->transform()->SetLocalPosition({item.pos.x, item.pos.y, 0});
    }
    SetOrder(placed->transform(), item.sortingOrder);
    // Keyed by the copy's transform, so a tapped object leads straight to its data even when
    // several items share one template.
    allFindItemDictionary[placed->transform()] = item;
    AddAreaFindItem(placed->transform(), item);
    if (EliminateManager* culling = EliminateManager::Instance()) culling->AddLevelItemSprite(placed->transform(), true);
}

void MapLevelFindIt::LoadFindItem() {
    const std::vector<std::string>& found = currentLeveUserData->findItemID;
    for (const LevelItemData& item : remoteLevelData->findItem) {
        // Compared by ID and not by template name, since items with the same template are found
        // one by one.
        if (std::find(found.begin(), found.end(), item.ID) != found.end()) continue;
        PlaceItem(item, treasuresTransform.get(), false);
    }
}

void MapLevelFindIt::LoadRandomItem() {
    const std::vector<std::string>& found = currentLeveUserData->findItemID;
    // Taken from the player's record and not from the level data, because the record holds the
    // places that were drawn.
    for (const LevelItemData& item : currentLeveUserData->randomItem) {
        if (std::find(found.begin(), found.end(), item.ID) != found.end()) continue;
        PlaceItem(item, randomTransform.get(), true);
    }
}

// Animated treasures already stand in the loaded scene, so found ones are destroyed here instead
// of being left out. The first loop gives each carrier's treasure an id, the second removes those
// the record lists as found, and the third hands the rest to the areas.
void MapLevelFindIt::LoadAnimationTreasures() {
    engine::Transform* carriers = treasuresOnWhatAnimation.get();
    for (int i = 0; i < carriers->childCount(); ++i) {
        engine::Transform* child = carriers->GetChild(i);
        auto* interaction = child->gameObject()->GetComponentInChildren<InteractionItem>(true);
        if (interaction == nullptr) continue;
        engine::Transform* treasure = interaction->transform();
        AnimationTreasuresItem entry;
        entry.pos = child->position().xy();
        // Built from the carrier's name and position. It has to come out the same at each load,
        // since the record stores these ids and the second loop looks them up.
        entry.ID = AnimationTreasuresItem::MakeID(child->name(), entry.pos.x, entry.pos.y);
        if (animationTreasuresItems.contains(entry.ID)) {
            GameLog::LogError("the animated treasure id " + entry.ID + " is taken; this one becomes " + entry.ID +
                              "#" + std::to_string(i));
            // A second carrier with the same id, standing at child index 4, gets "#4" added. The
            // suffix follows the order of the children, so reordering them in the scene would
            // change saved ids.
            entry.ID += "#" + std::to_string(i);
        }
        entry.prefabName = child->name();
        entry.treasuresName = treasure->name();
        entry.PrefabTransform = child;
        entry.TreasuresTransform = treasure;
        if (auto* renderer = treasure->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            // Without a thumbnail the treasure keeps the sprite it has in the scene.
            if (engine::SpritePtr sprite = GetCurrentLevelThumbnailSprite(entry.treasuresName)) renderer->sprite = sprite;
        }
        animationTreasuresItems[entry.ID] = std::move(entry);
    }
    for (const std::string& id : currentLeveUserData->findAnimationTreasures) {
        auto it = animationTreasuresItems.find(id);
        if (it == animationTreasuresItems.end()) {
            // A saved id that no carrier has is logged and skipped; the record keeps it.
            GameLog::LogError("数据异常");
            continue;
        }
        if (it->second.TreasuresTransform) engine::Destroy(it->second.TreasuresTransform->gameObject());
        animationTreasuresItems.erase(id);
    }
    for (auto& [id, entry] : animationTreasuresItems) {
        engine::Transform* treasure = entry.TreasuresTransform.get();
        if (treasure == nullptr) continue;
        AddAreaFindItem(treasure, LevelItemData("", entry.treasuresName, treasure->position().x, treasure->position().y));
    }
}

// --- Unloading ---

void MapLevelFindIt::OnUnLoadLevelBefore() {
    if (LevelManager* levels = LevelManager::Instance(); levels != nullptr && levels->UseMagnifier)
        levels->UseMagnifier->ResetPos();
}

// Saves the record, then lets go of the picture. UnloadRoutine() calls this after the scenes are
// gone and before UnloadUnusedAssets(), so the atlas and sprites released here no longer keep
// their assets in use.
void MapLevelFindIt::OnUnLoadLeveled() {
    currentLeveSpriteAtlas.reset();
    if (UnlockAreaManager* covers = UnlockAreaManager::Find()) covers->ClearUnlockArea();
    // Has to come before the reset further down, after which there is no record to save.
    if (currentLeveUserData) currentLeveUserData->Save(true);
    animationTreasuresItems.clear();
    currentLeveSprites.clear();
    findAreaItems.clear();
    filedArea_.clear();
    // Its keys are objects of the scene that has been unloaded, so they must not outlast it.
    allFindItemDictionary.clear();
    if (LevelManager* levels = LevelManager::Instance()) {
        CoroutineTools::Instance()->RemoveUpdateFunction(LevelClock(levels));
        // Whatever the lives switch says now: stopping a timer that never started changes nothing,
        // and one started while the switch could not be read yet must not outlive the picture.
        levels->ADClose();
    }
    remoteLevelData.reset();
    currentLeveUserData.reset();
    treasuresTransform = nullptr;
    randomTransform = nullptr;
    treasuresOnWhatAnimation = nullptr;
}

// --- Play ---

std::string MapLevelFindIt::GetItemName(const std::string& itemName) {
    if (!remoteLevelData) return itemName;
    auto it = remoteLevelData->ILDatas.find(itemName);
    if (it == remoteLevelData->ILDatas.end()) return itemName;
    std::string text = it->second.GetData();
    return text.empty() ? itemName : text;
}

bool MapLevelFindIt::IsContinue() {
    return PassCount() > 0;
}

engine::SpritePtr MapLevelFindIt::GetCurrentLevelThumbnailSprite(const std::string& prefabName) {
    auto cached = currentLeveSprites.find(prefabName);
    if (cached != currentLeveSprites.end()) return cached->second;
    // The atlas is loaded at the first request and kept until the unload.
    if (!currentLeveSpriteAtlas && currentAdapterAssetBundle &&
        currentAdapterAssetBundle->Contains("ThumbnailSpriteAtlas"))
        currentLeveSpriteAtlas = currentAdapterAssetBundle->LoadAsset<engine::SpriteAtlas>("ThumbnailSpriteAtlas");
    engine::SpritePtr sprite = currentLeveSpriteAtlas ? currentLeveSpriteAtlas->GetSprite(prefabName) : nullptr;
    // A miss is stored as well, so a name without a thumbnail is looked up once and stays null
    // until the unload clears the cache.
    currentLeveSprites[prefabName] = sprite;
    return sprite;
}

// Handles the find of a placed item: it leaves the areas, the culling and the dictionary, its
// object is destroyed, and the find is recorded and passed on. A transform that is not in the
// dictionary, as on a second call for the same item, is logged and counts for nothing.
void MapLevelFindIt::FindItem(engine::Transform* _transform) {
    if (_transform == nullptr) return;
    auto placed = allFindItemDictionary.find(_transform);
    if (placed == allFindItemDictionary.end()) {
        GameLog::LogError("不存在这个宝藏：" + _transform->name());
        return;
    }
    // Fixed items are placed at local positions: the feedback starts where the item is seen, taken
    // before it goes.
    LevelItemData item = placed->second;
    item.pos = _transform->position().xy();
    RemoveAreaFindItem(_transform);
    if (EliminateManager* culling = EliminateManager::Instance()) culling->ReMoveItem(_transform);
    // From here on the iterator is invalid; the lines below work on the copy.
    allFindItemDictionary.erase(placed);
    Found(_transform, item.prefabName);
    if (currentLeveUserData) {
        // Recorded before OnFindItem() runs, because that compares PassCount() with the total.
        currentLeveUserData->findItemID.push_back(item.ID);
        currentLeveUserData->findItemAndCount[item.prefabName] += 1;
        currentLeveUserData->Save();
    }
    OnFindItem(item);
}

// Handles the find of an animated treasure. transform1 is the treasure itself and prefabTransform
// its carrier, which leads to the id that the record stores.
void MapLevelFindIt::FindAnimationItem(engine::Transform* transform1, const std::string& name,
                                       engine::Transform* prefabTransform) {
    if (transform1 == nullptr) return;
    // Taken first, while the treasure still exists, as the start of the feedback.
    const engine::Vector2 pos = transform1->position().xy();
    std::string id;
    for (const auto& [entryId, entry] : animationTreasuresItems) {
        if (prefabTransform != nullptr && entry.PrefabTransform.get() == prefabTransform) {
            id = entryId;
            break;
        }
    }
    if (currentLeveUserData && !id.empty()) {
        std::vector<std::string>& found = currentLeveUserData->findAnimationTreasures;
        // A second tap before the deferred destroy: counted once only, or the pass count would
        // run past AllCount and the picture would never pass.
        if (std::find(found.begin(), found.end(), id) != found.end()) return;
        found.push_back(id);
    }
    // The test allows for a treasure that no area lists.
    if (filedArea_.contains(transform1)) RemoveAreaFindItem(transform1);
    Found(transform1, name);
    if (currentLeveUserData) {
        currentLeveUserData->findItemAndCount[name] += 1;
        currentLeveUserData->Save();
    }
    OnFindItem(LevelItemData("", name, pos.x, pos.y));
}

void MapLevelFindIt::Found(engine::Transform* item, const std::string& name) {
    GAME_LOG("found " + name);
    foundItems_.push_back(name);
    // The object goes a little later, so a further tap can still arrive; both callers check for
    // one.
    engine::Destroy(item->gameObject());
}

// -1 stands for not known yet. Without a catalogue it stays -1, and the next call asks again.
int MapLevelFindIt::MapIndex() {
    if (mapIndex == -1) {
        auto catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Find_It);
        if (catalogue) mapIndex = catalogue->GetLevelIndex(MapID());
    }
    return mapIndex;
}

// The common end of both kinds of find, called with the find already in the record. It reports the
// find, lets covered areas open, sets successAction and then shows the feedback. successAction has
// to be set before ShowFindFeedback(), which hands it to the HUD.
void MapLevelFindIt::OnFindItem(const LevelItemData& masg) {
    const int passCount = PassCount();
    if (MusicManager::InstanceExists()) MusicManager::Instance()->PlayEffectMusic(GameDefine::Sound_Treasure_Click);
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr) levels->isFindTreasure = true;
    Analytics::TreasureFind(GameType::FindIt, MapID(), masg.prefabName);

    // A picture passed before is played with its areas open, so there is no stage to check.
    if (levels == nullptr || !levels->mapAnalyticsData.hasPassed) {
        const std::shared_ptr<GameRateConfig> rate = GameConfig::GetConfig<GameRateConfig>();
        const int treasuresNo = rate ? rate->treasures_no : GameRateConfig().treasures_no;
        // Asks for a rating in the first picture of the catalogue, on exactly one count: with
        // treasures_no at 5 the fifth find asks and the sixth does not. The area check then waits
        // for the pop-up, so that the two do not overlap.
        if (levels != nullptr && passCount == treasuresNo && MapIndex() == 0 &&
            !GameGlobalData::LocalData().HaveSeeInterAD()) {
            // The pop-up may still be waiting when the level is gone, so it holds the level
            // weakly.
            std::weak_ptr<MapLevelBase> weak = weak_from_this();
            levels->AddPopupView(LevelPopSort::Rate,
                                 LevelPopupView("RateView",
                                                [weak, passCount](LevelPopupView::Continuation next) {
                                                    if (auto self = std::static_pointer_cast<MapLevelFindIt>(weak.lock()))
                                                        self->CheckUnlockStage(passCount);
                                                    // Called with or without the level, so that the
                                                    // pop-ups after this one get their turn.
                                                    next();
                                                },
                                                {true}));
        } else {
            CheckUnlockStage(passCount);
        }
    }

    LevelViewBase* hud = GameManager::InstanceExists() ? GameManager::Instance()->LevelViewBase.get() : nullptr;
    if (remoteLevelData && passCount == remoteLevelData->AllCount()) {
        // The last find: no more taps on the HUD until it is shown again; the pass runs when the
        // last icon lands.
        if (hud != nullptr) {
            if (engine::CanvasGroup* group = hud->ViewCanvasGroup()) group->blocksRaycasts = false;
        }
        // successAction is a member of this level; a shared pointer inside it would make the level
        // keep itself alive.
        std::weak_ptr<MapLevelBase> weak = weak_from_this();
        successAction = [weak] {
            if (auto self = weak.lock()) self->OnPassMap();
        };
    } else {
        // Clears an earlier action, so that a find short of the total does not complete the
        // picture.
        successAction = nullptr;
    }
    ShowFindFeedback(masg.prefabName, {masg.pos.x, masg.pos.y, 0});
    ChestSystem::Instance().AddFindCount(1);
}

// Sends the found item's icon on its way in the HUD and shows the label with the counts for its
// kind. An exception is logged and goes no further, since the find itself is already recorded.
void MapLevelFindIt::ShowFindFeedback(const std::string& kind, engine::Vector3 pos) {
    // Without a HUD (a level played headless) there is nothing to show.
    LevelViewBase* hud = GameManager::InstanceExists() ? GameManager::Instance()->LevelViewBase.get() : nullptr;
    if (hud == nullptr) return;
    try {
        // Two steps: the level camera turns the world position into a screen point, which is then
        // turned into a point on the HUD's own rectangle.
        const engine::Vector3 screen = RectTransformTool::GetWorldToScreenPoint(pos, LevelCamera());
        const engine::Vector3 point = RectTransformTool::GetScreenPointToWorldPoint(hud->rectTransform(), screen.xy());
        hud->RefreshItems(kind, point.xy(), successAction, true);
        if (ClickedSuccessLabel* label = hud->ClickedSuccessLabel()) {
            // at() throws on an unknown kind, so both counts are tested first and fall back to 0.
            const int total = remoteLevelData && remoteLevelData->findItemAndCount.contains(kind)
                                  ? remoteLevelData->findItemAndCount.at(kind)
                                  : 0;
            const int found = currentLeveUserData && currentLeveUserData->findItemAndCount.contains(kind)
                                  ? currentLeveUserData->findItemAndCount.at(kind)
                                  : 0;
            label->ShowLabel(GetCurrentLevelThumbnailSprite(kind), {point.x, point.y + 1.2f, point.z}, total, found, kind);
        }
        hud->SetCompletemapText();
    } catch (const std::exception& e) {
        GameLog::LogError(std::string("找到物品后的一些数据获取失败") + e.what());
    }
}

// The touch manager's camera comes first, because that is the one the player moves; the main
// camera is the fallback.
engine::Camera* MapLevelFindIt::LevelCamera() {
    if (GameTouchManager* touch = GameTouchManager::Instance(); touch != nullptr && touch->mainCamera)
        return touch->mainCamera.get();
    return engine::Camera::main();
}

// Completes the picture: progress, report, success pop-up, the saved passed mark and last a new
// record for another round. It is reached from the last find's successAction, or from
// OnSceneLoaded() when a saved record already has the full count.
void MapLevelFindIt::OnPassMap() {
    isPassMap = true;
    // A picture outside the catalogue has no progress entry to complete.
    if (MapIndex() >= 0) PlayerDataMgr::Instance().CompleteLevel(ELevelType::Find_It, MapIndex(), false);
    Analytics::LevelEnd(MapID(), GameType::FindIt, GetCurrentMapLevel(), true, LevelStatisticsData::mapTime);
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr) {
        levels->AddPopupView(LevelPopSort::LevelSuccess,
                             LevelPopupView(LevelPopupView::kNewPictureView,
                                            [](LevelPopupView::Continuation next) { next(); },
                                            {MapID(), ELevelType::Find_It}));
    }
    ResourceSubstitutionManager::Instance().GetStagingFile(ELevelType::Find_It, MapID());
    if (levels != nullptr) {
        // From now on OnFindItem() skips the area check, and a later load leaves out the covers.
        levels->mapAnalyticsData.hasPassed = true;
        levels->mapAnalyticsData.isNewMap = true;
        levels->mapAnalyticsData.SaveData();
    }
    // Follows the saving of the pass. While the saved record still has the full count, a load of
    // the picture calls OnPassMap() again, so stopping before this point does not lose the
    // completion.
    GetLevelData(MapID(), GameType::FindIt, true);
    if (currentLeveUserData) currentLeveUserData->Save(true);
    SimpleRedData::SetIsShowMatchRed(true);
}

// Shows the player an item still to be found: within one second the camera moves to it and zooms
// in to the smallest allowed size, and the circle marks it.
void MapLevelFindIt::MagnifierFindItem() {
    // No target, no hint: nothing is counted or reported (the HUD spends no magnifier then).
    const std::optional<AreaItem> target = GetAreaItem();
    if (!target || !target->Transform) return;
    LevelStatisticsData::useHintNum += 1;
    Analytics::LevelHintSuccess(GameType::FindIt, MapID(), GetCurrentMapLevel());
    engine::Transform* item = target->Transform.get();
    GameTouchManager* touch = GameTouchManager::Instance();
    if (engine::Camera* camera = LevelCamera()) {
        const float size = touch != nullptr ? touch->minScale : LevelConfiguration::minScale;
        // The tween runs for a second, in which the camera may be destroyed. The handle is then
        // empty, the getter gives 0 and the setter does nothing.
        engine::Ref<engine::Camera> cam(camera);
        engine::tween::To([cam] { return cam ? cam->orthographicSize : 0.0f; },
                          [cam](float v) {
                              if (cam) cam->orthographicSize = v;
                          },
                          size, 1)
            .SetTarget(camera);
        const engine::Vector3 at = item->position();
        // The touch manager may correct the end point near the picture's edge; without one the
        // camera goes straight to the item.
        const engine::Vector3 end = touch != nullptr ? touch->JudgeWhetherCameraIsOut({at.x, at.y, -10})
                                                     : engine::Vector3{at.x, at.y, -10};
        engine::tween::Move(camera->transform(), end, 1);
    }
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr && levels->UseMagnifier) levels->UseMagnifier->ShowCircle(item);
    if (auto* interaction = item->gameObject()->GetComponent<InteractionItem>()) {
        // Tapping the item hides the circle. The level manager is looked up again at the tap,
        // since the one from now may be gone by then.
        interaction->SetClickedAction([] {
            LevelManager* current = LevelManager::Instance();
            if (current != nullptr && current->UseMagnifier) current->UseMagnifier->ResetPos();
        });
    }
}

// Moves the camera to an unfound item in half a second and runs moveArrowAction on arrival. The
// returned function shows the item's effect whenever the caller chooses to run it. With no item
// left, moveArrowAction is not run and the returned function does nothing.
std::function<void()> MapLevelFindIt::MoveToFirstItem(std::function<void()> moveArrowAction) {
    const std::optional<AreaItem> first = GetAreaItem();
    if (!first || !first->Transform) return [] {};
    engine::Transform* item = first->Transform.get();
    engine::Ref<InteractionItem> interaction(item->gameObject()->GetComponent<InteractionItem>());
    if (interaction) interaction->SetClickedAction([] {});
    if (engine::Camera* camera = LevelCamera()) {
        GameTouchManager* touch = GameTouchManager::Instance();
        const engine::Vector3 at = item->position();
        const engine::Vector3 end = touch != nullptr ? touch->JudgeWhetherCameraIsOut({at.x, at.y, -10})
                                                     : engine::Vector3{at.x, at.y, -10};
        engine::tween::Move(camera->transform(), end, 0.5f).OnComplete([moveArrowAction] {
            if (moveArrowAction) moveArrowAction();
        });
    } else if (moveArrowAction) {
        // Without a camera there is no move to wait for, so the action runs before this method
        // returns.
        moveArrowAction();
    }
    // Holds a handle and not a pointer: if the item has been found and destroyed by the time this
    // is called, nothing happens.
    return [interaction] {
        if (interaction) interaction->ShowEffect();
    };
}

}  // namespace ph::Map
