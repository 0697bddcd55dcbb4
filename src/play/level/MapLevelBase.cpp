/*
 * Takes a picture level from LoadLevel to a playable scene or to one shared failure path.
 * LoadLevel stores the caller's actions and starts a routine that works on archives and the scene;
 * LoadScene then runs the later steps in a fixed order, each relying on what the step before left
 * in the object's members. A step fails by throwing, and the exception is logged, wrapped as the
 * cause of a MapLevelBaseLoadError and given to LoadFail. The loading_ flag marks a load in
 * progress and is cleared on both outcomes. UnLoadLevel serves failed levels as well as ordinary
 * unloads.
 */
#include "play/level/MapLevelBase.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/content/TextAsset.h"
#include "engine/core/Guard.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "play/feedback/EliminateManager.h"
#include "play/input/GameTouchManager.h"
#include "play/level/LevelManager.h"
#include "services/analytics/Analytics.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph::Map {
namespace {

// The text of the failure being handled.
std::string CurrentText() {
    // Must be called inside a catch block, since std::current_exception is null anywhere else.
    return engine::ExceptionText(std::current_exception());
}

}  // namespace

void MapLevelBase::LoadLevel(Action completeAction, Action failAction) {
    if (isLoaded) {
        FirebaseUtil::LogMessage("加载过的不应该在加载");
        LoadFail(MapLevelBaseLoadError(ErrorType::Other, "加载过的不应该在加载", GetInformation()));
        return;
    }
    loadedCompleteAction = std::move(completeAction);
    loadedFailAction = std::move(failAction);
    // Both flags are set before LoadLevelBefore because it can fail at once: LoadFail clears
    // loading_, and setting it afterwards would leave a dead load marked as running.
    isLoaded = true;
    loading_ = true;
    try {
        LoadLevelBefore();
    } catch (...) {
        FailLoadLevelBefore(std::current_exception());
    }
}

// Takes the exception as a pointer so that a caller may pass on a failure it kept from earlier,
// outside any catch block. The text is read first because the pointer is moved into the error at
// the end.
void MapLevelBase::FailLoadLevelBefore(std::exception_ptr error) {
    const std::string text = engine::ExceptionText(error);
    GameLog::LogError(text);
    FirebaseUtil::CrashReportLog("LoadLevelBefore fail : " + text);
    LoadFail(MapLevelBaseLoadError(ErrorType::Other, "LoadLevelBefore fail :", GetInformation(),
                                   std::move(error)));
}

void MapLevelBase::LoadLevelBefore() {
    // The routine gets its own shared pointer, so the level outlives a caller that lets go of it.
    // This needs an object already owned by a shared_ptr; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    CoroutineTools::Instance()->StartCoroutine(LoadAssetBundlesRoutine(shared_from_this()));
}

int MapLevelBase::GetCurrentMapLevel() {
    const ELevelType type = LevelType();
    // Only the find-it and match catalogues are read as OneTypesLevelConfig.
    if (type != ELevelType::Find_It && type != ELevelType::Match) return 0;
    std::shared_ptr<OneTypesLevelConfig> config =
        GameGlobalData::Instance().GetLevelConfig<OneTypesLevelConfig>(type);
    // Turns the zero-based index into a position: index 4 gives 5. A missing catalogue also gives
    // 0.
    return config ? config->GetLevelIndex(MapID()) + 1 : 0;
}

void MapLevelBase::InitData(const std::string& mapID, const std::string& mapABPath,
                            const std::string& levelABPath, const std::string& mapLevelScenePath) {
    // These setters are virtual and pure here, so a call from a mode's constructor reaches the
    // overrides of the class being constructed, not those of a class derived from it.
    SetMapID(mapID);
    SetMapAssetBundlePath(mapABPath);
    SetAdapterAssetBundlePath(levelABPath);
    SetSceneAssetBundlePath(mapLevelScenePath);
}

MapLevelBaseLoadError::Details MapLevelBase::GetInformation(std::optional<std::string> other) const {
    MapLevelBaseLoadError::Details details;
    details.insert_or_assign("LevelType", ToString(LevelType()));
    details.insert_or_assign("mapID", MapID());
    details.insert_or_assign("MapABPath", MapAssetBundlePath());
    details.insert_or_assign("MapLevelScenePath", SceneAssetBundlePath());
    details.insert_or_assign("LevelABPath", AdapterAssetBundlePath());
    // An empty string still counts as given and adds the key; only nullopt leaves it out.
    if (other) details.insert_or_assign("other", *other);
    return details;
}

void MapLevelBase::SetOrder(engine::Transform* transform, int orderStart) {
    if (transform == nullptr) return;
    const std::vector<engine::SpriteRenderer*> renderers =
        transform->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>();
    // Two passes, because the reference is known only after all renderers were read. With orders
    // 5, 3, 8 and orderStart 100 the reference ends at 3 and the new orders are 102, 100, 105, so
    // the gaps between the sprites are kept.
    int reference = 0;
    for (const engine::SpriteRenderer* renderer : renderers) {
        if (reference == 0 || renderer->sortingOrder < reference) reference = renderer->sortingOrder;
    }
    for (engine::SpriteRenderer* renderer : renderers)
        renderer->sortingOrder = orderStart + renderer->sortingOrder - reference;
}

// Asking uses up the answer: after a true result the next call returns false until isNewMap is set
// again. Call it once per level start.
bool MapLevelBase::IsReplay() {
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) return false;
    AnalyticsData& record = levels->mapAnalyticsData;
    if (!record.hasPassed || !record.isNewMap) return false;
    record.isNewMap = false;
    record.SaveData();
    return true;
}

void MapLevelBase::DropArchive(const std::string& path, bool isPkg) const {
    std::error_code ec;
    // The error_code overload does not throw on a file system error; such a path counts as absent
    // and nothing is deleted.
    if (!std::filesystem::exists(path, ec)) return;
    if (isPkg || !AssetBundleMgr::IsDownloadedFile(path)) {
        GAME_LOG_WARNING("MapLevelBase", "kept the level file " + path + ": it is not a downloaded file");
        return;
    }
    FileTools::DeleteFile(path);
}

// --- After the archives: the picture's data, items, tiles and the mode ---

void MapLevelBase::LoadSceneData() {
    const std::string name = MapID() + "_MapData";
    engine::AssetPtr<engine::TextAsset> text;
    // The map archive wins; the adapter archive is tried when the first is not loaded, lacks the
    // name or yields no text. For map id "ocean" the name is "ocean_MapData".
    if (currentMapAssetBundle && currentMapAssetBundle->Contains(name)) {
        text = currentMapAssetBundle->LoadAsset<engine::TextAsset>(name);
    }
    if (!text && currentAdapterAssetBundle && currentAdapterAssetBundle->Contains(name)) {
        text = currentAdapterAssetBundle->LoadAsset<engine::TextAsset>(name);
    }
    if (!text) {
        DropArchive(MapAssetBundlePath(), mapAssetBundleIsPkg);
        // LoadScene catches this and reports its own PipelineError, so the more exact type set
        // here survives only in the nested cause.
        throw MapLevelBaseLoadError(ErrorType::AssetBundleLoadAssetNull, "not find MapID_MapData",
                                    GetInformation());
    }
    try {
        mapLevelData = std::make_shared<MapLevelData>(
            SerializeTools::JsonConvertStringToObj<MapLevelData>(text->text()));
    } catch (...) {
        GameLog::LogError(CurrentText());
        throw MapLevelBaseLoadError(ErrorType::PipelineError, "Serialize fail", GetInformation(),
                                    std::current_exception());
    }
}

void MapLevelBase::EstOrdinary() {
    engine::GameObject* map = engine::GameObject::Find("Map");
    engine::GameObject* ordinary = engine::GameObject::Find("Ordinary");
    if (map == nullptr) throw std::runtime_error("the picture's scene has no object \"Map\"");
    if (ordinary == nullptr) throw std::runtime_error("the picture's scene has no object \"Ordinary\"");
    mapTransform = map->transform();
    ordinaryTransform = ordinary->transform();

    EliminateManager* culling = EliminateManager::Instance();
    if (culling == nullptr) throw std::runtime_error("there is no EliminateManager");
    // An aliasing pointer: it points at the needSyncAnimation member but shares ownership of the
    // whole MapLevelData, so the groups stay valid while the culling holds it, without a copy.
    culling->ReInitEliminate(
        std::shared_ptr<const EliminateManager::NameGroups>(mapLevelData, &mapLevelData->needSyncAnimation));
    const std::vector<std::string>& ownAnimations = mapLevelData->NotNeedCommonAnimation();
    engine::Transform* decorations = ordinary->transform();
    for (int i = 0; i < decorations->childCount(); ++i) {
        engine::Transform* child = decorations->GetChild(i);
        // The match is on the exact object name. Listed children are also offered to the animation
        // batches under that name.
        if (std::find(ownAnimations.begin(), ownAnimations.end(), child->name()) != ownAnimations.end()) {
            culling->AddLevelItemSprite(child, false);
            culling->TryAddAnimationBatchItem(child, child->name());
        } else {
            culling->AddLevelItemSprite(child, true);
        }
    }
}

void MapLevelBase::LoadMap(int mapPosW, int mapPosH) {
    EliminateManager* culling = EliminateManager::Instance();
    if (culling == nullptr) throw std::runtime_error("there is no EliminateManager");
    // EstOrdinary sets this handle, so it has to run first. The handle is weak and reads null once
    // the scene object is destroyed.
    engine::Transform* tiles = mapTransform.get();
    if (tiles == nullptr) throw std::runtime_error("the picture's \"Map\" object is gone");
    for (int i = 0; i < tiles->childCount(); ++i) {
        engine::Transform* child = tiles->GetChild(i);
        engine::SpritePtr sprite;
        if (currentMapAssetBundle && currentMapAssetBundle->Contains(child->name())) {
            sprite = currentMapAssetBundle->LoadAsset<engine::Sprite>(child->name());
        }
        if (!sprite) {
            // Thrown and caught on the spot so that an exception is being handled when
            // throw_with_nested runs; without one the outer error would carry no cause.
            try {
                throw std::runtime_error("data is null");
            } catch (const std::exception& e) {
                GameLog::LogError(e.what());
                FirebaseUtil::LogException(std::runtime_error("将 object 转换为 sprite 失败"), {});
                std::throw_with_nested(std::runtime_error("将 object 转换为 sprite 失败"));
            }
        }
        auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        if (renderer == nullptr)
            throw std::runtime_error("the map tile " + child->name() + " has no SpriteRenderer");
        // Each tile is registered with its own size, while the members keep the last one for the
        // sums after the loop.
        SpriteW = sprite->size().x;
        SpriteH = sprite->size().y;
        renderer->sprite = sprite;
        culling->AddMap(child->position().xy(), SpriteW, SpriteH, renderer);
    }
    // With a last tile of 10 x 8 and a 4 x 3 grid the picture is 40 x 24. A "Map" without children
    // leaves the tile size as it was, 0 on a fresh level.
    fullSize = {SpriteW * static_cast<float>(mapPosW), SpriteH * static_cast<float>(mapPosH)};
    culling->StartEliminate(SpriteW, SpriteH, fullSize, engine::Camera::main());
}

void MapLevelBase::LoadScene() {
    // One step of the table: a failure is logged and ends the load with `type` and `message`.
    auto step = [this](auto&& run, const char* crashPrefix, ErrorType type, const char* message) {
        try {
            run();
            return true;
        } catch (...) {
            const std::string text = CurrentText();
            GameLog::LogError(text);
            FirebaseUtil::CrashReportLog(std::string(crashPrefix) + text);
            LoadFail(MapLevelBaseLoadError(type, message, GetInformation(), std::current_exception()));
            return false;
        }
    };
    if (!step([this] { LoadSceneData(); }, "LoadSceneData fail : ", ErrorType::PipelineError,
              "LoadSceneData fail")) {
        return;
    }
    if (!step([this] { EstOrdinaryBefore(); }, "EstOrdinaryBefore fail : ", ErrorType::Other,
              "EstOrdinaryBefore fail")) {
        return;
    }
    if (!step(
            [this] {
                EstOrdinary();
                // Comes second because it walks the mapTransform found by EstOrdinary; the grid
                // size comes from the data read in the first step.
                LoadMap(mapLevelData->mapPosW, mapLevelData->mapPosH);
            },
            "", ErrorType::PipelineError, "LoadMap or EstOrdinary fail")) {
        return;
    }
    // Placed after LoadMap, which computes fullSize. Without a touch manager the load simply goes
    // on.
    if (GameTouchManager* touch = GameTouchManager::Instance()) touch->StartTouch({0, 0}, fullSize);
    if (!step([this] { OnSceneLoaded(); }, "OnSceneLoaded fail : ", ErrorType::Other, "OnSceneLoaded fail"))
        return;
    LoadComplete();
}

void MapLevelBase::LoadComplete() {
    try {
        // An exception from the caller's completion counts as a failed load, so the level is
        // unloaded even though its scene was already built.
        if (loadedCompleteAction) loadedCompleteAction();
        // IsReplay is evaluated only inside this branch, so challenge and events levels leave the
        // isNewMap mark untouched.
        if (Type() != GameType::Challenge && Type() != GameType::Events) {
            Analytics::LevelStart(MapID(), Type(), GetCurrentMapLevel(), IsReplay(), IsContinue());
        }
    } catch (...) {
        const std::string text = CurrentText();
        GameLog::LogError(text);
        FirebaseUtil::CrashReportLog("LoadComplete fail : " + text);
        LoadFail(MapLevelBaseLoadError(ErrorType::Other, "LoadComplete fail ", GetInformation(),
                                       std::current_exception()));
        return;
    }
    EndLoading();
}

// --- The failure path and the unload ---

void MapLevelBase::LoadFail(const MapLevelBaseLoadError& error) {
    FirebaseUtil::LogException(error);
    // The load is over; the level manager is told together with the unload it puts first.
    loading_ = false;
    // Captures a copy of the action instead of this, so it does not depend on the level object
    // when it runs.
    Action unloaded = [failAction = loadedFailAction] {
        if (failAction) GameLog::Guarded("loadedFailAction", failAction);
    };
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->UnLoadFailedLevel(shared_from_this(), std::move(unloaded));
    } else {
        UnLoadLevel(std::move(unloaded));
    }
    // Started without waiting for the unload to finish; the routine is given no reference to the
    // level.
    CoroutineTools::Instance()->StartCoroutine(DelayedCloseRoutine());
}

void MapLevelBase::EndLoading() {
    // Does nothing if LoadFail already ended the load, so the manager is not told of a completion
    // then. The flag is cleared before the call, so IsLoading is already false when the manager
    // hears of it.
    if (!loading_) return;
    loading_ = false;
    if (LevelManager* levels = LevelManager::Instance()) levels->OnLevelLoadEnded(this);
}

void MapLevelBase::UnLoadLevel(Action completeAction) {
    // Kept in a member because the unload routine receives only the level.
    unloadCompleteAction = std::move(completeAction);
    // An exception escaping from the mode's hook would skip the routine below, leaving the scenes
    // and archives loaded and the completion waiting.
    try {
        OnUnLoadLevelBefore();
    } catch (...) {
        const std::string text = CurrentText();
        FirebaseUtil::CrashReportLog("OnUnLoadLevelBefore fail: " + text);
        FirebaseUtil::LogException(std::runtime_error("OnUnLoadLevelBefore exception"));
        GameLog::LogError(text);
    }
    CoroutineTools::Instance()->StartCoroutine(UnloadRoutine(shared_from_this()));
}

}  // namespace ph::Map
