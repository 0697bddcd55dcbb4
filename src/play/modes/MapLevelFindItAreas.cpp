// The find-it level's areas: their rectangles, which are open, the unlock stages reached by the
// finds, the camera's move onto an area, and the items filed by area for the magnifier hint.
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

// --- Areas ---

const MyRect& MapLevelFindIt::Area(int n) const {
    // Values outside 1 to 4 fall into the default and answer area4 without an error, so a caller
    // that may hold a bad number has to check it first, as MoveCamera does.
    switch (n) {
        case 1:
            return area1;
        case 2:
            return area2;
        case 3:
            return area3;
        default:
            return area4;
    }
}

// Everything that calls Area or GetAreaNum reads these four rectangles. They are derived from
// SpriteW and SpriteH, so the picture's size has to be known before this runs, and a changed size
// needs a new call.
void MapLevelFindIt::InitAreaRects() {
    area1 = UnlockAreaManager::AreaRect(1, SpriteW, SpriteH);
    area2 = UnlockAreaManager::AreaRect(2, SpriteW, SpriteH);
    area3 = UnlockAreaManager::AreaRect(3, SpriteW, SpriteH);
    area4 = UnlockAreaManager::AreaRect(4, SpriteW, SpriteH);
}

// Each rectangle owns its left and bottom edges but not its right and top ones, so a point on a
// shared border belongs to one area only: with x running from 0 to 10, x = 10 is already outside.
// Area 4 is not tested; it is the answer for whatever the first three do not contain, points off
// the picture included.
int MapLevelFindIt::GetAreaNum(engine::Vector2 pos) const {
    auto contains = [pos](const MyRect& r) {
        return r.topLeft_x <= pos.x && pos.x < r.bottomRight_X && r.bottomRight_Y <= pos.y && pos.y < r.topLeft_Y;
    };
    if (contains(area1)) return 1;
    if (contains(area2)) return 2;
    if (contains(area3)) return 3;
    return 4;
}

// Entry 0 of unlockArea is not read here, because no stage guards it; entries 1 to 3 are the areas
// opened by the three stages. A list that is too short yields 0, which matches no area from 1 to 4
// and so locks nothing.
std::vector<int> MapLevelFindIt::GetLockAreaNum() const {
    std::vector<int> locked;
    const std::vector<int>& unlock = levelData().unlockArea;
    auto at = [&unlock](std::size_t i) { return i < unlock.size() ? unlock[i] : 0; };
    const int count = PassCount();
    if (count < LevelConfiguration::unlockStage_1) locked.push_back(at(1));
    if (count < LevelConfiguration::unlockStage_2) locked.push_back(at(2));
    if (count < LevelConfiguration::unlockStage_3) locked.push_back(at(3));
    return locked;
}

// The open areas are whatever GetLockAreaNum leaves over, in ascending order. With unlockArea {2,
// 1, 3, 4} and a count past stage 1 but below the other two, the locked ones are 3 and 4, and the
// result is {1, 2}.
std::vector<int> MapLevelFindIt::GetUnLockAreaNum() const {
    const std::vector<int> locked = GetLockAreaNum();
    std::vector<int> open;
    for (int area = 1; area <= 4; ++area) {
        if (std::find(locked.begin(), locked.end(), area) == locked.end()) open.push_back(area);
    }
    return open;
}

// The answer is the total number of finds at which the next stage opens, not how many are still
// missing. Once the last stage is reached it becomes the level's full count, or 0 without level
// data.
int MapLevelFindIt::GetUnlockAreaItemCount() {
    if (!currentLeveUserData) {
        FirebaseUtil::LogException(std::runtime_error("currentLeveUserData is null"));
        return 0;
    }
    const int count = PassCount();
    if (count < LevelConfiguration::unlockStage_1) return LevelConfiguration::unlockStage_1;
    if (count < LevelConfiguration::unlockStage_2) return LevelConfiguration::unlockStage_2;
    if (count < LevelConfiguration::unlockStage_3) return LevelConfiguration::unlockStage_3;
    return remoteLevelData ? remoteLevelData->AllCount() : 0;
}

void MapLevelFindIt::InitMapArea() {
    // Without the cover manager (a scene without one) the pan region is still held to the open areas.
    MyRect open;
    // Both branches end with one rectangle around the open areas, taken either from the cover
    // manager or from adding the rectangles up here; it becomes the limit for panning.
    if (UnlockAreaManager* covers = UnlockAreaManager::Find()) {
        open = covers->UnlockMapInit(GetLockAreaNum(), SpriteW, SpriteH, area4,
                                                           MapID() != "ocean");
    } else {
        std::vector<MyRect> rects;
        for (int area : GetUnLockAreaNum()) rects.push_back(Area(area));
        open = MyRect::AddMyRect(rects);
    }
    if (GameTouchManager* touch = GameTouchManager::Instance())
        touch->SetArea(open.LeftBottom().x, open.LeftBottom().y, open.TopRight().x, open.TopRight().y);
}

// The comparison is for equality, so a stage is announced at the one count that reaches it and not
// again at later counts. The caller therefore has to pass in every new count, one find at a time.
void MapLevelFindIt::CheckUnlockStage(int passCount) {
    const std::vector<int>& unlock = levelData().unlockArea;
    auto at = [&unlock](std::size_t i) { return i < unlock.size() ? unlock[i] : 0; };
    if (passCount == LevelConfiguration::unlockStage_1) {
        OnUnlockStage(at(1));
    } else if (passCount == LevelConfiguration::unlockStage_2) {
        OnUnlockStage(at(2));
    } else if (passCount == LevelConfiguration::unlockStage_3) {
        OnUnlockStage(at(3));
        // The third stage opens the last area, so the HUD has no next one left to point to.
        if (GameManager::InstanceExists()) {
            if (ph::LevelViewBase* hud = GameManager::Instance()->LevelViewBase.get()) {
                if (engine::GameObject* marker = hud->NextArea()) marker->SetActive(false);
            }
        }
    }
}

// Nothing is unlocked here: the popup is queued with two actions, one for the covers and one for
// the camera, and it decides when they run. Both hold the level weakly, so a waiting popup does
// not keep an unloaded level alive.
void MapLevelFindIt::OnUnlockStage(int unlockAreaNum) {
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr) return;
    std::weak_ptr<MapLevelBase> weak = weak_from_this();
    std::function<void()> unlockAction = [weak] {
        auto self = std::static_pointer_cast<MapLevelFindIt>(weak.lock());
        UnlockAreaManager* covers = UnlockAreaManager::Find();
        if (!self || covers == nullptr) return;
        // The open areas are worked out when the action runs, not when the popup was queued, so
        // finds made in between are included.
        covers->UnlockMapArea(self->GetUnLockAreaNum(), self->SpriteW, self->SpriteH);
    };
    CameraAction cameraAction = [weak, unlockAreaNum](std::function<void()> completion) {
        auto self = std::static_pointer_cast<MapLevelFindIt>(weak.lock());
        // With the level gone there is nothing to move to, but the completion still has to run or
        // whoever waits for the camera would be stuck.
        if (!self) {
            if (completion) completion();
            return;
        }
        self->MoveCamera(unlockAreaNum, std::move(completion));
    };
    levels->AddPopupView(LevelPopSort::AreaUnlock,
                         LevelPopupView("NewAreaUnlockView", {},
                                        {unlockAreaNum, MapID(), unlockAction, cameraAction}));
}

engine::Vector2 MapLevelFindIt::AreaCenter(int area) const {
    return Area(area).center;
}

void MapLevelFindIt::MoveCamera(int toMoveArea, std::function<void()> callback) {
    engine::Camera* camera = engine::Camera::main();
    if (GameTouchManager* touch = GameTouchManager::Instance(); touch != nullptr && touch->mainCamera)
        camera = touch->mainCamera.get();
    // A short unlockArea list arrives here as area 0. Without this test Area would quietly answer
    // area 4 and the camera would move to the wrong place.
    if (toMoveArea < 1 || toMoveArea > 4 || camera == nullptr) {
        // The popup queue waits on the callback: it must never be left without one.
        GameLog::LogError("MoveCamera: there is no area " + std::to_string(toMoveArea));
        if (callback) callback();
        return;
    }
    const engine::Vector2 centre = AreaCenter(toMoveArea);
    engine::tween::Move(camera->transform(), {centre.x, centre.y, -10}, 1).OnComplete([callback] {
        if (callback) callback();
    });
}

// The area is decided once, from the position at filing time, and remembered in filedArea_.
// Removal relies on that note, so an object that has moved since is still found in the right list.
void MapLevelFindIt::AddAreaFindItem(engine::Transform* transform, const LevelItemData& levelItemData) {
    if (transform == nullptr) return;
    const int area = GetAreaNum(transform->position().xy());
    findAreaItems[area].push_back({transform, levelItemData});
    filedArea_[transform] = area;
}

void MapLevelFindIt::RemoveAreaFindItem(engine::Transform* transform) {
    if (transform == nullptr) return;
    auto filed = filedArea_.find(transform);
    if (filed != filedArea_.end()) {
        auto list = findAreaItems.find(filed->second);
        if (list != findAreaItems.end()) {
            auto& items = list->second;
            auto it = std::find_if(items.begin(), items.end(),
                                   [transform](const AreaItem& a) { return a.Transform.get() == transform; });
            // The list entry and the note in filedArea_ go together. Any miss, whether of the
            // note, the list or the entry, falls through to the log line below and changes
            // nothing.
            if (it != items.end()) {
                items.erase(it);
                filedArea_.erase(filed);
                return;
            }
        }
    }
    GameLog::LogError("没有找到配配的对象：请检查：" + transform->name());
}

// The hint gets the first live item of the first open area that has one, in the order the
// container gives. Items in locked areas are passed over, and nullopt means that no open area has
// anything left to show.
std::optional<AreaItem> MapLevelFindIt::GetAreaItem() const {
    const std::vector<int> open = GetUnLockAreaNum();
    for (const auto& [area, items] : findAreaItems) {
        if (std::find(open.begin(), open.end(), area) == open.end()) continue;
        for (const AreaItem& item : items) {
            // A found object is never offered, even if it was not taken out of its list.
            if (item.Transform && !item.Transform->gameObject()->isDestroying()) return item;
        }
    }
    return std::nullopt;
}

}  // namespace ph::Map
