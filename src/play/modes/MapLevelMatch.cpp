/*
 * Runs the mode in which the player taps two equal objects to clear them as a pair. Loading parses
 * the pair-position text first and then lets the base class continue; once the scene is there, a
 * saved or newly shuffled record decides which pairs are placed. Taps go through FindItem, which
 * selects an object or hands two of a kind to Match, and the last pair leads to OnPassMap. The
 * record in curLevelTreasuresData carries progress between openings, while allItemTransform links
 * each kind to its two objects in the scene. Both must be filled before taps or hints can work.
 */
#include "play/modes/MapLevelMatch.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/content/TextAsset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/To.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/audio/MusicManager.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/ui/RectTransformTool.h"
#include "game/chest/ChestSystem.h"
#include "game/content/ContentFileError.h"
#include "game/content/LevelConfiguration.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/content/ResourceSubstitutionManager.h"
#include "game/startup/GameManager.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "play/feedback/ClickedSuccessLabel.h"
#include "play/hud/LevelViewBase.h"
#include "play/feedback/EliminateManager.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelGameRoot.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelPopSort.h"
#include "play/level/LevelPopupView.h"
#include "play/level/LevelStatisticsData.h"
#include "play/modes/MapLevelFindIt.h"
#include "play/modes/TreasureWhiteBackground.h"
#include "play/props/UseMagnifier.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map {
namespace {

// A missing object throws rather than returning null, so the callers can use the transform without
// a check.
engine::Transform* SceneObject(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (found == nullptr) throw std::runtime_error(std::string("the picture's scene has no object \"") + name + "\"");
    return found->transform();
}

// Adding and removing the clock both go through here, so the two calls describe the same object
// and method and the removal matches what was added.
CoroutineTools::Action LevelClock(LevelManager* levels) {
    return {levels, &LevelManager::UpdateLevelTime};
}

// The HUD shown last, when it is still there.
ph::LevelViewBase* CurrentHud() {
    GameManager* root = GameManager::InstanceExists() ? GameManager::Instance() : nullptr;
    return root != nullptr ? root->LevelViewBase.get() : nullptr;
}

ph::TreasureWhiteBackground* Backdrop() {
    LevelManager* levels = LevelManager::Instance();
    return levels != nullptr ? levels->TreasureWhiteBackground.get() : nullptr;
}

}  // namespace

// The random source takes an inclusive lower and an exclusive upper bound; whatever replaces it
// has to keep that, because MagnifierFindItem uses the result directly as an index.
MapLevelMatch::MapLevelMatch(std::string mapID, std::string mapABPath, std::string mapLevelScenePath,
                             std::string treasuresABPath, std::string treasuresDataPath, bool mapIsPkg,
                             bool sceneIsPkg, bool adapterIsPkg, bool isPkg)
    : textIsPkg(isPkg), TreasurePosAssetMatchPath_(std::move(treasuresDataPath)), random_(
          [](int minInclusive, int maxExclusive) { return engine::Random::Range(minInclusive, maxExclusive); }) {
    mapAssetBundleIsPkg = mapIsPkg;
    sceneAssetBundleIsPkg = sceneIsPkg;
    adapterAssetBundleIsPkg = adapterIsPkg;
    InitData(mapID, mapABPath, treasuresABPath, mapLevelScenePath);
}

// Kinds are counted, not objects: a pair adds one here and one to allPassCount, so the two numbers
// can be compared directly.
int MapLevelMatch::allNeedFindCount() const {
    return curLevelTreasuresData ? static_cast<int>(curLevelTreasuresData->treasuresStateList.size()) : 0;
}

int MapLevelMatch::allPassCount() const {
    return curLevelTreasuresData ? static_cast<int>(curLevelTreasuresData->treasuresHaveFoundList.size()) : 0;
}

ph::UseMagnifier* MapLevelMatch::UseMagnifier() const {
    LevelManager* levels = LevelManager::Instance();
    return levels != nullptr ? levels->UseMagnifier.get() : nullptr;
}

// --- Loading ---

void MapLevelMatch::LoadLevelBefore() {
    // A packaged text is read asynchronously, so this route returns before anything is parsed, and
    // the coroutine calls the base's LoadLevelBefore itself. Calling it here as well would start
    // the base load twice, the first time without pair data.
    if (textIsPkg) {
        CoroutineTools::Instance()->StartCoroutine(
            ReadPackagedMatchData(std::static_pointer_cast<MapLevelMatch>(shared_from_this())));
        return;
    }
    // On this route failures are thrown straight to the caller, and the base load starts only
    // after a successful parse.
    if (!std::filesystem::is_regular_file(TreasurePosAssetMatchPath_))
        throw std::runtime_error("file not found: " + TreasurePosAssetMatchPath_);
    std::string text;
    try {
        text = FileTools::ReadTextFile(TreasurePosAssetMatchPath_);
    } catch (const std::exception& error) {
        FirebaseUtil::CrashReportLog(std::string("Match Read File Fail : ") + error.what());
        throw;
    }
    ParseMatchData(text);
    MapLevelBase::LoadLevelBefore();
}

// The level is taken as a shared pointer by value, so the coroutine's own frame keeps it alive
// across the wait even if it is unloaded meanwhile.
engine::Routine MapLevelMatch::ReadPackagedMatchData(std::shared_ptr<MapLevelMatch> self) {
    // Every way this can go wrong, an answer of none included, ends the load through the base's
    // failure path: the load never waits for an answer that will not come.
    std::exception_ptr failure;
    try {
        engine::AssetPtr<engine::TextAsset> text = co_await GameAssetMgr::Instance()->LoadAssetAsync<engine::TextAsset>(
            self->TreasurePosAssetMatchPath_);
        if (!text) throw std::runtime_error("there is no pair-position text " + self->TreasurePosAssetMatchPath_);
        self->ParseMatchData(text->text());
    } catch (const std::exception& error) {
        const std::string line = std::string("isPkg JsonConvertStringToObj fail : ") + error.what();
        GameLog::LogError(line);
        FirebaseUtil::CrashReportLog(line);
        failure = std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Returning here keeps the base load from starting on a level whose pair data is missing.
        self->FailLoadLevelBefore(failure);
        co_return;
    }
    // The base load has its own try block, so that its errors are not logged as a failed text
    // conversion.
    try {
        self->MapLevelBase::LoadLevelBefore();
    } catch (...) {
        self->FailLoadLevelBefore(std::current_exception());
    }
}

// The old data is dropped before parsing, so after a failure the pointer is null and not left over
// from an earlier text. The other methods test that pointer to see whether there is pair data.
void MapLevelMatch::ParseMatchData(std::string_view text) {
    TreasurePosAssetMatchData_.reset();
    try {
        TreasurePosAssetMatchData_ = MatchLevelData::Parse(text, TreasurePosAssetMatchPath_);
    } catch (const std::exception& error) {
        // ReadPackagedMatchData reports the error itself, and a packaged text is not a file to
        // delete, so the exception is passed on untouched.
        if (textIsPkg) throw;
        FirebaseUtil::CrashReportLog(std::string("Match Read File Fail : ") + error.what());
        // Deleted so that it is fetched again; only a downloaded file is ever touched.
        if (AssetBundleMgr::IsDownloadedFile(TreasurePosAssetMatchPath_)) {
            FileTools::DeleteFile(TreasurePosAssetMatchPath_);
        } else {
            GAME_LOG("the pair-position file " + TreasurePosAssetMatchPath_ + " is kept: it is not a downloaded file");
        }
        GameLog::LogError(std::string("match宝藏坐标文件反序列化失败") + error.what());
        throw;
    }
}

void MapLevelMatch::OnSceneLoaded() {
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr) {
        // LoadingTime is subtracted from the unscaled clock, so the reported duration is not
        // affected by a changed time scale.
        Analytics::LevelLoading(GameType::Match, MapID(),
                                static_cast<float>(engine::Time::unscaledTime()) - levels->LoadingTime());
    }
    // The statistics are cleared before the clock is registered, so that the time counted belongs
    // to this picture alone.
    LevelStatisticsData::Reset();
    if (levels != nullptr) {
        CoroutineTools::Instance()->AddUpdateFunction(LevelClock(levels));
        // The interstitial timer, unless the lives feature is on.
        if (!LevelGameRoot::IsOpenNewInsertScreen()) levels->ADStart();
    }
    randomTransform = SceneObject("RandomTreasures");
    treasuresTransform = SceneObject("Treasures");
    treasuresOnWhatAnimation = SceneObject("TreasuresOnWhatAnimation");

    // The record has to be in place before the first PlacePairs, which reads its list of found
    // kinds without a null check.
    GetLevelTreasuresData(MapID(), false);
    InitCamera();
    // Random pairs come from the record, so that they stand in the same places when the picture is
    // reopened; fixed pairs come from the position data each time.
    PlacePairs(curLevelTreasuresData->curRandomTreasuresAndPos, randomTransform.get());
    if (TreasurePosAssetMatchData_) {
        PlacePairs(TreasurePosAssetMatchData_->fixedTreasureAndPos, treasuresTransform.get());
    } else {
        GameLog::LogError("宝藏坐标数据文件是空的");
    }
    // Taps cannot hit the animated objects in this mode.
    for (auto* collider :
         treasuresOnWhatAnimation->gameObject()->GetComponentsInChildren<engine::BoxCollider2D>(true))
        collider->SetEnabled(false);
}

// Sets curLevelTreasuresData, either to the saved record or to a rebuilt one. OnSceneLoaded passes
// false to continue where the player left off, and OnPassMap passes true to force a new
// arrangement.
void MapLevelMatch::GetLevelTreasuresData(const std::string& mapId, bool isRefreshData) {
    const std::string name = MatchTreasuresData::RecordName(mapId);
    std::shared_ptr<MatchTreasuresData> record = NativeDataManager::GetNativeData<MatchTreasuresData>(name, false);
    const auto& states = record->treasuresStateList;
    // A record with every kind found is a pass cut short before the fresh record was saved: the
    // picture is never opened empty.
    const bool allFound = std::all_of(states.begin(), states.end(), [](const auto& s) { return s.haveFind; });
    if (isRefreshData || states.empty() || allFound) {
        record = NativeDataManager::GetNativeData<MatchTreasuresData>(name, true);
        std::optional<engine::OrderedMap<std::string, MatchAPairPosData>> arrangement = GetTreasuresAndPosDic();
        // Without pair data the arrangement and the state list both stay empty. Such a record does
        // no lasting harm to progress, since an empty state list causes a rebuild at the next
        // opening.
        record->curRandomTreasuresAndPos = arrangement ? std::move(*arrangement) : decltype(record->curRandomTreasuresAndPos){};
        record->treasuresStateList.clear();
        record->treasuresHaveFoundList.clear();
        if (TreasurePosAssetMatchData_) {
            // Only kinds that stand somewhere are listed: one that is never placed could never be
            // found, and the picture could then never be passed.
            for (const auto& [kind, names] : TreasurePosAssetMatchData_->nameAndILData) {
                const bool placed = record->curRandomTreasuresAndPos.contains(kind) ||
                                    TreasurePosAssetMatchData_->fixedTreasureAndPos.contains(kind);
                const auto& random = TreasurePosAssetMatchData_->randomTreasure;
                // This only decides about the log line: an unplaced kind is left out of the record
                // whether it is random or not.
                const bool isRandom = std::find(random.begin(), random.end(), kind) != random.end();
                if (placed) {
                    // The length of this list is the number of finds needed for the pass, so each
                    // entry must be a kind that can really be found.
                    record->treasuresStateList.push_back({kind, false});
                } else if (!isRandom) {
                    // A random kind left without a pair was reported with the arrangement.
                    GameLog::LogError("the match kind " + kind + " of " + mapId +
                                      " has no places and is left out of the record");
                }
            }
        }
        // Saved right after the shuffle, so that leaving before the first find does not change the
        // arrangement.
        record->Save(true);
    }
    curLevelTreasuresData = record;
}

// The position pairs are shuffled and then handed to the random kinds in the order these are
// listed. With three kinds and two pairs, the first two kinds get places, the third is left out
// and the shortage is logged; with more pairs than kinds, the surplus stays unused and the places
// vary from one arrangement to the next.
std::optional<engine::OrderedMap<std::string, MatchAPairPosData>> MapLevelMatch::GetTreasuresAndPosDic() {
    if (!TreasurePosAssetMatchData_) return std::nullopt;
    const std::vector<MatchAPairPosData> pairs = RandomSortList(TreasurePosAssetMatchData_->posRandomDatas, random_);
    engine::OrderedMap<std::string, MatchAPairPosData> arrangement;
    const std::vector<std::string>& ids = TreasurePosAssetMatchData_->randomTreasure;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i >= pairs.size()) {
            GameLog::LogError("坐标对数和宝藏数量不对");
            break;
        }
        arrangement.insert_or_assign(ids[i], pairs[i]);
    }
    return arrangement;
}

// The size and position are set first and the overhang is corrected afterwards. The zoom limit is
// set even when there is no pair data, while the correction needs the touch manager's playable
// rectangle and is skipped without it.
void MapLevelMatch::InitCamera() {
    GameTouchManager* touch = GameTouchManager::Instance();
    engine::Camera* camera =
        touch != nullptr && touch->mainCamera ? touch->mainCamera.get() : engine::Camera::main();
    if (touch != nullptr) touch->minScale = LevelConfiguration::minScale;
    if (camera == nullptr || !TreasurePosAssetMatchData_) return;
    const MatchLevelData& data = *TreasurePosAssetMatchData_;
    // A size of 0 counts as not given and is replaced by 9.
    camera->orthographicSize = data.orthographic_size == 0 ? 9 : data.orthographic_size;
    camera->transform()->SetPosition({data.cameraPos.x, data.cameraPos.y, -10});
    if (touch == nullptr) return;
    // The visible corners depend on the camera's size and position, so they can be measured only
    // after both are set.
    const engine::Vector3 viewBottomLeft = camera->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 viewTopRight = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
    // The same rule as the find-it camera: bottom and left first, then top and right, which win
    // when the view is larger than the playable rectangle.
    const engine::Vector2 shift = MapLevelFindIt::CameraShift(viewBottomLeft.xy(), viewTopRight.xy(),
                                                              touch->WorldPointLeftBottom(), touch->WorldPointTopRight());
    const engine::Vector3 at = camera->transform()->position();
    // The shift is subtracted: a camera at x = 3 with a shift of 0.5 ends at 2.5. The depth is
    // kept.
    camera->transform()->SetPosition({at.x - shift.x, at.y - shift.y, at.z});
}

// Called once for the random and once for the fixed pairs; both calls fill the same
// allItemTransform, so a kind has to be unique across the two sets or the later pair replaces the
// earlier one there.
void MapLevelMatch::PlacePairs(const engine::OrderedMap<std::string, MatchAPairPosData>& pairs,
                               engine::Transform* parent) {
    const std::vector<std::string>& found = curLevelTreasuresData->treasuresHaveFoundList;
    for (const auto& [id, pair] : pairs) {
        // Pairs found in an earlier session are not placed again. They are then absent from
        // allItemTransform too, so neither taps nor hints can reach them.
        if (std::find(found.begin(), found.end(), id) != found.end()) continue;
        auto prefab = currentAdapterAssetBundle ? currentAdapterAssetBundle->LoadAsset<engine::Prefab>(id) : nullptr;
        // Skipping a kind without a template would leave it in the state list with nothing to tap,
        // and the pass could not be reached. An adapter archive that is not loaded ends here as
        // well.
        if (!prefab) throw std::runtime_error("the adapter archive has no template " + id);
        engine::Transform* first = PlaceOne(*prefab, parent, pair.pos1);
        engine::Transform* second = PlaceOne(*prefab, parent, pair.pos2);
        // The key has to equal the template's name, because FindItem gets back to it from the name
        // of the tapped object.
        allItemTransform.insert_or_assign(id, ItemDatas(first, second));
        if (EliminateManager* culling = EliminateManager::Instance()) {
            culling->AddLevelItemSprite(first, true);
            culling->AddLevelItemSprite(second, true);
        }
    }
}

// The position is local to the parent, so the saved coordinates are relative to the scene object
// that holds the group. An object without an InteractionItem is still placed.
engine::Transform* MapLevelMatch::PlaceOne(const engine::Prefab& prefab, engine::Transform* parent,
                                           const MatchPosData& at) {
    engine::GameObject* placed = engine::Instantiate(prefab, parent);
    if (auto* interaction = placed->GetComponent<InteractionItem>())
        interaction->SetInteractionEffect(InteractionEffect::Match);
    placed->transform()->SetLocalPosition({at.pos.x, at.pos.y, 0});
    SetOrder(placed->transform(), at.sortingOrder);
    return placed->transform();
}

// --- Unloading ---

void MapLevelMatch::OnUnLoadLevelBefore() {
    // The magnifier and the backdrop belong to the level manager, not to this picture, so they are
    // reset before the scene's objects go away.
    if (ph::UseMagnifier* magnifier = UseMagnifier()) magnifier->ResetPos();
    if (ph::TreasureWhiteBackground* backdrop = Backdrop()) backdrop->ResetPos();
}

// The clock goes first, so that it stops counting, and the record is saved before the pointer to
// it is released further down. The remaining lines drop references into the scene and the archive.
void MapLevelMatch::OnUnLoadLeveled() {
    if (LevelManager* levels = LevelManager::Instance()) {
        CoroutineTools::Instance()->RemoveUpdateFunction(LevelClock(levels));
        // Whatever the lives switch says now: stopping a timer that never started changes nothing.
        levels->ADClose();
    }
    if (curLevelTreasuresData) curLevelTreasuresData->Save(true);
    TreasurePosAssetMatchData_.reset();
    findTran = nullptr;
    oneFindItem = ItemData{};
    lastTransform = nullptr;
    allItemTransform.clear();
    currentTreasureSpriteAtlas.reset();
    currentLeveSprites.clear();
    curLevelTreasuresData.reset();
    randomTransform = nullptr;
    treasuresTransform = nullptr;
    treasuresOnWhatAnimation = nullptr;
}

// --- Play ---

std::string MapLevelMatch::GetItemName(const std::string& itemName) {
    if (!TreasurePosAssetMatchData_) return itemName;
    auto it = TreasurePosAssetMatchData_->nameAndILData.find(itemName);
    if (it == TreasurePosAssetMatchData_->nameAndILData.end()) return itemName;
    std::string text = it->second.GetData();
    return text.empty() ? itemName : text;
}

// The atlas is loaded on the first request and sprites are cached by name. A failure is logged and
// answered with null, and it is not cached, so the next request tries again.
engine::SpritePtr MapLevelMatch::GetThumbnailSprite(const std::string& itemName) {
    auto cached = currentLeveSprites.find(itemName);
    if (cached != currentLeveSprites.end()) return cached->second;
    try {
        if (!currentTreasureSpriteAtlas) {
            if (!currentAdapterAssetBundle) throw std::runtime_error("the adapter archive is not loaded");
            currentTreasureSpriteAtlas = currentAdapterAssetBundle->LoadAsset<engine::SpriteAtlas>("TreasuresAtlas");
            if (!currentTreasureSpriteAtlas) throw std::runtime_error("the adapter archive has no TreasuresAtlas");
        }
        engine::SpritePtr sprite = currentTreasureSpriteAtlas->GetSprite(itemName);
        if (!sprite) throw std::runtime_error("TreasuresAtlas has no sprite " + itemName);
        currentLeveSprites[itemName] = sprite;
        return sprite;
    } catch (const std::exception& error) {
        const std::string line = std::string("获取宝藏缩略图失败") + error.what();
        GameLog::LogError(line);
        FirebaseUtil::CrashReportLog(line);
        return nullptr;
    }
}

// --- Selecting and matching ---

void MapLevelMatch::FindItem(engine::Transform* _transform) {
    if (_transform == nullptr) return;
    std::string id = _transform->name();
    // Instantiated objects carry this seven-character suffix, so "cup(Clone)" becomes "cup". The
    // loop removes repeated suffixes as well.
    for (std::size_t at = id.find("(Clone)"); at != std::string::npos; at = id.find("(Clone)")) id.erase(at, 7);
    auto pair = allItemTransform.find(id);
    // The name alone is not enough: the object must also be one of the two placed for that kind,
    // compared by identity.
    if (pair == allItemTransform.end() ||
        (pair->second._transform1.get() != _transform && pair->second._transform2.get() != _transform)) {
        GameLog::LogError("不存在这个宝藏：" + _transform->name());
        return;
    }
    engine::Transform* selected = oneFindItem._transform.get();
    if (selected != nullptr && oneFindItem.itemName == id) {
        if (selected == _transform) return;
        Match(id, selected, _transform);
        return;
    }
    // The earlier selection is simply overwritten here; TreasureScale puts its look back, using
    // its own note of the last object.
    oneFindItem = ItemData{id, _transform};
    TreasureScale(_transform);
    if (ph::LevelViewBase* hud = CurrentHud()) hud->MoveItemBanner(id, true);
    if (ph::TreasureWhiteBackground* backdrop = Backdrop()) backdrop->SetParentTranform(_transform);
    if (MusicManager* music = MusicManager::Instance()) music->Vibrate(sdk::HapticTypes::MediumImpact);
}

// Expects two different live objects of one kind, which FindItem has checked. The objects go
// first, then the record is updated, and only then is it decided whether this was the last pair.
void MapLevelMatch::Match(const std::string& id, engine::Transform* selected, engine::Transform* tapped) {
    if (MusicManager* music = MusicManager::Instance()) music->Vibrate(sdk::HapticTypes::MediumImpact);
    // The feedback starts where the two objects stood in the picture: read before they go.
    const engine::Vector3 pos1 = selected->position();
    const engine::Vector3 pos2 = tapped->position();
    // The culling list and the backdrop let go of the objects before these are destroyed.
    if (EliminateManager* culling = EliminateManager::Instance()) {
        culling->ReMoveItem(selected);
        culling->ReMoveItem(tapped);
    }
    if (ph::TreasureWhiteBackground* backdrop = Backdrop()) backdrop->ResetPos();
    engine::Destroy(selected->gameObject());
    engine::Destroy(tapped->gameObject());
    ph::LevelViewBase* hud = CurrentHud();
    if (hud != nullptr) hud->PauseItemBarZoom();

    curLevelTreasuresData->treasuresHaveFoundList.push_back(id);
    // One pair is two found objects for the chest, although it is a single find in the record.
    ChestSystem::Instance().AddFindCount(2);
    for (TreasuresWhetherToFound& state : curLevelTreasuresData->treasuresStateList) {
        if (state.treasureName == id) state.haveFind = true;
    }
    if (LevelManager* levels = LevelManager::Instance()) levels->isFindTreasure = true;
    Analytics::TreasureFind(GameType::Match, MapID(), id);

    // The new kind is already in the found list, so this pair is counted: with ten kinds, the
    // tenth find compares 10 with 10 and goes to the pass.
    if (allPassCount() < allNeedFindCount()) {
        FindItemAnim(id, pos1, pos2, {});
        curLevelTreasuresData->Save(false);
    } else {
        // The flight may outlast the level, so the callback holds it weakly and does nothing once
        // it is gone.
        std::weak_ptr<MapLevelBase> weak = weak_from_this();
        FindItemAnim(id, pos1, pos2, [weak] {
            if (auto self = weak.lock()) self->OnPassMap();
        });
        // Input to the HUD is blocked while the last pair is still on its way and the pass has not
        // run yet.
        if (hud != nullptr) hud->SetViewClickable(false);
    }
    // Both objects are gone, so the next tap has to begin a new selection.
    oneFindItem = ItemData{};
}

// Keeps one object highlighted at a time: the previous one gets back its order and size before the
// new one is raised and starts to pulse.
void MapLevelMatch::TreasureScale(engine::Transform* item) {
    if (ph::LevelViewBase* hud = CurrentHud()) hud->PauseItemBarZoom();
    // After a match the last object is destroyed or about to be, and there is nothing to restore
    // on it.
    if (engine::Transform* last = lastTransform.get(); last != nullptr && !last->gameObject()->isDestroying()) {
        Modify_Layer(last, lastLayer);
        // The tween is stopped before the scale is reset, because a running pulse would overwrite
        // the size again.
        engine::TweenManager::Kill(last);
        last->SetLocalScale({1, 1, 1});
    }
    lastTransform = item;
    // The order has to be read before Modify_Layer raises the object; read afterwards, it would be
    // the selected order and the object would stay in front for good.
    lastLayer = GetLayer(item);
    Modify_Layer(item, kSelectedOrder);
    engine::TweenManager::Kill(item);
    Pulse(item, DischargeValue, true);
}

// Each finished half starts the opposite one, so the pulse goes on until the tween is killed or
// the object disappears. The weak reference is checked because the object may be gone when a half
// ends.
void MapLevelMatch::Pulse(engine::Transform* item, engine::Vector3 large, bool enlarge) {
    const engine::Vector3 to = enlarge ? large : engine::Vector3{1, 1, 1};
    engine::tween::Scale(item, to, kPulseSeconds)
        .OnComplete([ref = engine::Ref<engine::Transform>(item), large, enlarge] {
            if (engine::Transform* t = ref.get()) Pulse(t, large, !enlarge);
        });
}

// Moves the whole object to a new order while keeping its parts in sequence. Orders 5, 7 and 4
// moved to layer 100 become 100, 102 and 99, since the first renderer is the base and the others
// keep their distance from it.
void MapLevelMatch::Modify_Layer(engine::Transform* obj, int layer) {
    if (obj == nullptr) return;
    const auto renderers = obj->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    if (renderers.empty()) return;
    // Copied before the loop, which changes the first renderer's order as well.
    const int base = renderers.front()->sortingOrder;
    for (engine::SpriteRenderer* r : renderers) {
        // The magnifier's circle may hang below the object while a hint is shown, and it keeps its
        // own order.
        if (r->transform()->name() == kMagnifierCircle) continue;
        r->sortingOrder = layer + (r->sortingOrder - base);
    }
}

// Reads the same first renderer that Modify_Layer takes as its base, so passing this value back
// later restores every part: 100, 102 and 99 return to 5, 7 and 4.
int MapLevelMatch::GetLayer(engine::Transform* obj) {
    if (obj == nullptr) return kNoRendererOrder;
    const auto renderers = obj->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
    return renderers.empty() ? kNoRendererOrder : renderers.front()->sortingOrder;
}

// Takes positions rather than objects, because Match has already destroyed the two by the time
// this runs.
void MapLevelMatch::FindItemAnim(const std::string& id, engine::Vector3 pos1, engine::Vector3 pos2,
                                 std::function<void()> successAction) {
    ph::LevelViewBase* hud = CurrentHud();
    if (hud == nullptr) {
        // No bar to fly into: the pass must not wait for a flight that never comes.
        if (successAction) successAction();
        return;
    }
    try {
        // The picture and the HUD are different spaces, so a world point goes to the screen first
        // and from there onto the HUD's rectangle.
        auto toHud = [hud](engine::Vector3 world) {
            const engine::Vector3 screen = RectTransformTool::GetWorldToScreenPoint(world, RectTransformTool::mianCamera());
            return RectTransformTool::GetScreenPointToWorldPoint(hud->rectTransform(), screen.xy());
        };
        const engine::Vector3 first = toHud(pos1);
        const engine::Vector3 second = toHud(pos2);
        // Both flights carry the same action, which is why OnPassMap has to tolerate a second
        // call.
        hud->RefreshItems(id, first.xy(), successAction, false);
        hud->RefreshItems(id, second.xy(), successAction, true);
        if (ph::ClickedSuccessLabel* label = hud->ClickedSuccessLabel())
            label->ShowLabel(GetThumbnailSprite(id), second + engine::Vector3{0, 1.2f, 0}, 2, 2, id);
        hud->SetCompletemapText();
    } catch (const std::exception& error) {
        // The error stays here because Match still has to save the record and clear the selection
        // after this call.
        GameLog::LogError(std::string("找到物品后的一些数据获取失败") + error.what());
    }
}

// Solves one pair per call through two ordinary taps, so it takes the same path as play, the pass
// included. Matched kinds stay in allItemTransform, so the found list is what filters them out.
void MapLevelMatch::DebugFindItem() {
    if (!curLevelTreasuresData) return;
    const auto& found = curLevelTreasuresData->treasuresHaveFoundList;
    for (const auto& [id, items] : allItemTransform) {
        if (std::find(found.begin(), found.end(), id) != found.end()) continue;
        engine::Transform* first = items._transform1.get();
        engine::Transform* second = items._transform2.get();
        if (first == nullptr || second == nullptr) continue;
        FindItem(first);
        FindItem(second);
        return;
    }
}

// --- The hint ---

engine::Transform* MapLevelMatch::Twin(const ItemData& selection) const {
    auto pair = allItemTransform.find(selection.itemName);
    if (pair == allItemTransform.end()) return nullptr;
    engine::Transform* first = pair->second._transform1.get();
    return first != selection._transform.get() ? first : pair->second._transform2.get();
}

std::vector<std::string> MapLevelMatch::HintKinds() const {
    std::vector<std::string> kinds;
    if (!curLevelTreasuresData) return kinds;
    for (const TreasuresWhetherToFound& state : curLevelTreasuresData->treasuresStateList) {
        if (state.haveFind) continue;
        auto pair = allItemTransform.find(state.treasureName);
        // A kind counts only while its first object exists, since that is the one
        // MagnifierFindItem points to.
        if (pair != allItemTransform.end() && pair->second._transform1) kinds.push_back(state.treasureName);
    }
    return kinds;
}

// Follows the same two cases as MagnifierFindItem, the selected object's twin or any kind not yet
// found. A change to one has to be made in the other, or a hint could be offered without a target.
bool MapLevelMatch::HasHintTarget() const {
    if (oneFindItem._transform) return Twin(oneFindItem) != nullptr;
    return !HintKinds().empty();
}

// The use is counted and reported before a target is looked for, so HasHintTarget is the question
// to ask before calling this. With a selection the hint shows its twin, otherwise the first object
// of a randomly chosen kind.
void MapLevelMatch::MagnifierFindItem() {
    ++LevelStatisticsData::useHintNum;
    Analytics::LevelHintSuccess(GameType::Match, MapID(), GetCurrentMapLevel());
    engine::Transform* target = nullptr;
    if (oneFindItem._transform) {
        target = Twin(oneFindItem);
    } else if (const std::vector<std::string> kinds = HintKinds(); !kinds.empty()) {
        // The upper bound is exclusive: three kinds give 0, 1 or 2, all valid indexes.
        const int pick = random_(0, static_cast<int>(kinds.size()));
        target = allItemTransform.at(kinds[static_cast<std::size_t>(pick)])._transform1.get();
    }
    if (target == nullptr) return;
    findTran = target;

    GameTouchManager* touch = GameTouchManager::Instance();
    engine::Camera* camera =
        touch != nullptr && touch->mainCamera ? touch->mainCamera.get() : engine::Camera::main();
    if (camera != nullptr) {
        // The zoom goes to the limit set by InitCamera; without a touch manager the size stays as
        // it is.
        const float size = touch != nullptr ? touch->minScale : camera->orthographicSize;
        engine::Ref<engine::Camera> ref(camera);
        // The tween runs on after this method returns, so both functions check that the camera
        // still exists.
        engine::tween::To([ref] { return ref ? ref->orthographicSize : 0.0f; },
                          [ref](float v) {
                              if (ref) ref->orthographicSize = v;
                          },
                          size, 1)
            .SetTarget(camera);
        engine::Vector3 to{target->position().x, target->position().y, -10};
        // Looking straight at a target near the edge could show what lies beyond the picture, so
        // the goal is passed through the touch manager first.
        if (touch != nullptr) to = touch->JudgeWhetherCameraIsOut(to);
        engine::tween::Move(camera->transform(), to, 1);
    }
    ph::UseMagnifier* magnifier = UseMagnifier();
    if (magnifier != nullptr) magnifier->ShowCircle(findTran.get());
    findTran = nullptr;
    // Tapping the hinted object puts the magnifier away. The action looks the level manager up
    // again when it runs, so it holds no pointer that could have gone stale.
    if (auto* interaction = target->gameObject()->GetComponent<InteractionItem>()) {
        interaction->SetClickedAction([] {
            LevelManager* levels = LevelManager::Instance();
            if (levels != nullptr && levels->UseMagnifier) levels->UseMagnifier->ResetPos();
        });
    }
}

// --- The pass ---

void MapLevelMatch::OnPassMap() {
    // A picture is passed once: the last pair's flight and a debug pass never both count.
    if (isPassMap) return;
    // Set before any of the work below, so a second call arriving during that work is turned away
    // too.
    isPassMap = true;
    const auto catalogue = GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(ELevelType::Match);
    // Without a catalogue the index is -1, and the level is still reported as completed with that
    // value.
    const int index = catalogue ? catalogue->GetLevelIndex(MapID()) : -1;
    PlayerDataMgr::Instance().CompleteLevel(ELevelType::Match, index, false);
    Analytics::LevelEnd(MapID(), GameType::Match, GetCurrentMapLevel(), true, LevelStatisticsData::mapTime);
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr) {
        levels->AddPopupView(LevelPopSort::LevelSuccess,
                             LevelPopupView("NewPictureView",
                                            [](LevelPopupView::Continuation next) {
                                                if (next) next();
                                            },
                                            {MapID(), ELevelType::Match}));
        levels->mapAnalyticsData.PassMap();
    }
    Analytics::SetUserProperty(Analytics::PropertyPlay,
                               std::to_string(PlayerDataMgr::Instance().playerData.PlayedLevelCount));
    ResourceSubstitutionManager::Instance().GetStagingFile(ELevelType::Match, MapID());
    // Done last: the finished record is replaced with a fresh arrangement, so the next opening
    // starts from the beginning. From here on curLevelTreasuresData is the new record, its found
    // count is 0, and unloading saves that one.
    GetLevelTreasuresData(MapID(), true);
}

}  // namespace ph::Map
