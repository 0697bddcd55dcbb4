#include "play/modes/MapLevelFindIt.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/TextAsset.h"
#include "engine/core/Time.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameLog.h"
#include "framework/storage/FileTools.h"
#include "game/content/LevelConfiguration.h"
#include "play/feedback/EliminateManager.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelGameRoot.h"
#include "play/level/LevelManager.h"
#include "play/level/LevelStatisticsData.h"
#include "services/analytics/Analytics.h"

namespace ph::Map {
namespace {

engine::Transform* SceneObject(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    return found ? found->transform() : nullptr;
}

CoroutineTools::Action LevelClock(LevelManager* levels) {
    return {levels, &LevelManager::UpdateLevelTime};
}

}  // namespace

MapLevelFindIt::MapLevelFindIt(std::string mapID, std::string mapABPath, std::string levelABPath,
                               std::string mapLevelScenePath, std::string treasuresDataPath, bool mapIsPkg,
                               bool sceneIsPkg, bool adapterIsPkg, bool textIsPkg)
    : treasuresDataPath_(std::move(treasuresDataPath)), textIsPkg_(textIsPkg) {
    InitData(mapID, mapABPath, levelABPath, mapLevelScenePath);
    mapAssetBundleIsPkg = mapIsPkg;
    sceneAssetBundleIsPkg = sceneIsPkg;
    adapterAssetBundleIsPkg = adapterIsPkg;
}

// --- Loading ---

void MapLevelFindIt::LoadLevelBefore() {
    if (textIsPkg_) {
        CoroutineTools::Instance()->StartCoroutine(
            ReadPackagedPositions(std::static_pointer_cast<MapLevelFindIt>(shared_from_this())));
        return;
    }
    ReadPositions(FileTools::ReadTextFile(treasuresDataPath_));
    MapLevelBase::LoadLevelBefore();
}

engine::Routine MapLevelFindIt::ReadPackagedPositions(std::shared_ptr<MapLevelFindIt> self) {
    std::exception_ptr failure;
    try {
        engine::AssetPtr<engine::TextAsset> text =
            co_await GameAssetMgr::Instance()->LoadAssetAsync<engine::TextAsset>(self->treasuresDataPath_);
        if (!text) throw std::runtime_error("there is no positions text " + self->treasuresDataPath_);
        self->ReadPositions(text->text());
        self->MapLevelBase::LoadLevelBefore();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) self->FailLoadLevelBefore(failure);
}

void MapLevelFindIt::ReadPositions(std::string_view text) {
    levelData_ = LevelData::Parse(text, treasuresDataPath_);
}

void MapLevelFindIt::OnSceneLoaded() {
    LevelManager* levels = LevelManager::Instance();
    if (levels != nullptr) {
        Analytics::LevelLoading(GameType::FindIt, MapID(),
                                static_cast<float>(engine::Time::unscaledTime()) - levels->LoadingTime());
    }
    LevelStatisticsData::Reset();
    if (levels != nullptr) CoroutineTools::Instance()->AddUpdateFunction(LevelClock(levels));
    // The interstitial timer, unless the lives feature is on.
    if (levels != nullptr && !LevelGameRoot::IsOpenNewInsertScreen()) levels->ADStart();

    EliminateManager* culling = EliminateManager::Instance();
    if (culling == nullptr) throw std::runtime_error("there is no EliminateManager");
    engine::Transform* treasures = SceneObject("Treasures");
    if (treasures == nullptr) throw std::runtime_error("the picture's scene has no object \"Treasures\"");
    for (const LevelItemData& item : levelData_.findItem) {
        auto prefab = currentAdapterAssetBundle
                          ? currentAdapterAssetBundle->LoadAsset<engine::Prefab>(item.prefabName)
                          : nullptr;
        if (!prefab) throw std::runtime_error("the adapter archive has no template " + item.prefabName);
        engine::GameObject* placed = engine::Instantiate(*prefab, treasures);
        placed->transform()->SetLocalPosition({item.pos.x, item.pos.y, 0});
        SetOrder(placed->transform(), item.sortingOrder);
        culling->AddLevelItemSprite(placed->transform(), true);
        placedItems_.push_back({placed->transform(), item.prefabName});
    }
    if (engine::Transform* carriers = SceneObject("TreasuresOnWhatAnimation")) {
        for (int i = 0; i < carriers->childCount(); ++i)
            culling->AddLevelItemSprite(carriers->GetChild(i), true);
    }
    InitCamera();
}

void MapLevelFindIt::InitCamera() {
    GameTouchManager* touch = GameTouchManager::Instance();
    engine::Camera* camera =
        touch != nullptr && touch->mainCamera ? touch->mainCamera.get() : engine::Camera::main();
    if (touch != nullptr) touch->minScale = LevelConfiguration::minScale;
    if (camera == nullptr) return;
    camera->orthographicSize = levelData_.OpeningCameraSize();
    camera->transform()->SetPosition({levelData_.cameraPos.x, levelData_.cameraPos.y, -10});
    if (touch == nullptr) return;

    // Pull the view inside the touch area; when the view is larger, the top and right edges win.
    const engine::Vector3 viewBottomLeft = camera->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 viewTopRight = camera->ScreenToWorldPoint(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
    const engine::Vector2 areaBottomLeft = touch->WorldPointLeftBottom();
    const engine::Vector2 areaTopRight = touch->WorldPointTopRight();
    engine::Vector2 shift;
    if (areaBottomLeft.y >= viewBottomLeft.y) shift.y = viewBottomLeft.y - areaBottomLeft.y;
    if (areaBottomLeft.x >= viewBottomLeft.x) shift.x = viewBottomLeft.x - areaBottomLeft.x;
    if (areaTopRight.y <= viewTopRight.y - shift.y) shift.y = viewTopRight.y - areaTopRight.y;
    if (areaTopRight.x <= viewTopRight.x - shift.x) shift.x = viewTopRight.x - areaTopRight.x;
    const engine::Vector3 at = camera->transform()->position();
    camera->transform()->SetPosition({at.x - shift.x, at.y - shift.y, at.z});
}

// --- Play ---

std::string MapLevelFindIt::GetItemName(const std::string& itemName) {
    auto it = levelData_.ILDatas.find(itemName);
    if (it == levelData_.ILDatas.end()) return itemName;
    std::string text = it->second.GetData();
    return text.empty() ? itemName : text;
}

void MapLevelFindIt::FindItem(engine::Transform* _transform) {
    if (_transform == nullptr) return;
    auto placed = std::find_if(placedItems_.begin(), placedItems_.end(),
                               [_transform](const PlacedItem& p) { return p.item.get() == _transform; });
    if (placed == placedItems_.end()) {
        GameLog::LogError("不存在这个宝藏：" + _transform->name());
        return;
    }
    const std::string kind = placed->kind;
    placedItems_.erase(placed);
    if (EliminateManager* culling = EliminateManager::Instance()) culling->ReMoveItem(_transform);
    Found(_transform, kind);
}

void MapLevelFindIt::FindAnimationItem(engine::Transform* transform1, const std::string& name,
                                       engine::Transform* /*prefabTransform*/) {
    // The carrier stays registered with the culling; only the treasure on it goes.
    if (transform1 != nullptr) Found(transform1, name);
}

void MapLevelFindIt::Found(engine::Transform* item, const std::string& name) {
    GAME_LOG("found " + name);
    foundItems_.push_back(name);
    if (LevelManager* levels = LevelManager::Instance()) levels->isFindTreasure = true;
    engine::Destroy(item->gameObject());
}

// --- Unloading ---

void MapLevelFindIt::OnUnLoadLeveled() {
    placedItems_.clear();
    if (LevelManager* levels = LevelManager::Instance()) {
        CoroutineTools::Instance()->RemoveUpdateFunction(LevelClock(levels));
        // Whatever the lives switch says now: stopping a timer that never started changes nothing,
        // and one started while the switch could not be read yet must not outlive the picture.
        levels->ADClose();
    }
}

}  // namespace ph::Map
