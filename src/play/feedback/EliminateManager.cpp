/*
 * Switches the renderers and animators of a level picture to match the camera's view, by grid cell
 * rather than object by object. The Add methods and StartEliminate fill the tables; Update then
 * measures the view, culls the tiles, collects the cells near the view and touches the items of
 * cells whose state flips. Cell states and renderer tables get their keys together in EnsureCell,
 * which Update relies on. Animation groups are switched by name, and showBatchItems holds plain
 * pointers to them, so it is cleared whenever the batch is replaced or dropped.
 */
#include "play/feedback/EliminateManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace ph {

namespace {

// A cell index from a coordinate over the cell size, truncated toward zero. Values beyond a
// billion cells (or not numbers) are held at the edge (or at 0) instead of overflowing.
int TruncCell(float value) {
    constexpr float kLimit = 1e9f;
    // The negated test also catches NaN, for which every comparison is false; it then fails both
    // sign tests below and gives 0. Casting a float outside the int range would be undefined
    // behaviour.
    if (!(std::fabs(value) < kLimit)) {
        if (value > 0) return static_cast<int>(kLimit);
        if (value < 0) return -static_cast<int>(kLimit);
        return 0;
    }
    return static_cast<int>(value);
}

}  // namespace

void EliminateManager::StartEliminate(float /*mapSpriteW*/, float /*mapSpriteH*/, engine::Vector2 size,
                                      engine::Camera* mainCamera) {
    camera = mainCamera;
    camScreenTopRight = mainCamera != nullptr ? engine::Vector2(static_cast<float>(mainCamera->pixelWidth()),
                                                                static_cast<float>(mainCamera->pixelHeight()))
                                              : engine::Vector2::zero();
    isEliminate = true;
    // An infinite size would keep the loops below from ending. Culling is already on at this
    // point, so cells made by registered items are still handled.
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) return;
    // For a size of (12, 7), i runs over 0, 1, 2 and j over 0, 1, which gives six cells. Cells
    // that items created earlier keep their state and contents.
    for (int j = 0; static_cast<float>(j) * levelItemAreaH < size.y; ++j) {
        for (int i = 0; static_cast<float>(i) * levelItemAreaW < size.x; ++i) EnsureCell({i, j});
    }
}

void EliminateManager::ReInitEliminate(std::shared_ptr<const NameGroups> targetGroup) {
    // The list holds raw pointers to groups of the old batch, so it is emptied before that batch
    // is destroyed.
    showBatchItems.clear();
    animationBatch = std::make_unique<AnimationBatch>(std::move(targetGroup));
}

void EliminateManager::StopEliminate() {
    isEliminate = false;
    _cullMapList.clear();
    levelItemsSpriteRenderers.clear();
    levelItemAnimators.clear();
    levelAreaStauts.clear();
    areaBatchNames.clear();
    showBatchItems.clear();
    list.clear();
    animationBatch.reset();
}

void EliminateManager::AddMap(engine::Vector2 pos, float width, float height, engine::SpriteRenderer* spriteRenderer) {
    _cullMapList.push_back({MyRect(pos, width, height), engine::Ref<engine::SpriteRenderer>(spriteRenderer)});
}

void EliminateManager::AddLevelItemSprite(engine::Transform* transform, bool isExclude) {
    if (transform == nullptr) return;
    const CellKey cell = GetItemArea(transform);
    // Must come before the state lookup below, since at() throws for a cell that is absent.
    EnsureCell(cell);
    const std::int64_t item = transform->GetInstanceID();

    RendererList renderers;
    for (engine::SpriteRenderer* renderer : transform->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        renderers.emplace_back(renderer);
    }
    // Update writes to renderers only when a cell changes state, so an item placed in a cell that
    // is already off would otherwise stay visible until the cell had come into view and left
    // again.
    SetSpriteRendererStatus(renderers, levelAreaStauts.at(cell));
    levelItemsSpriteRenderers[cell][item] = std::move(renderers);

    if (isExclude) {
        AnimatorList animators;
        for (engine::Animator* animator : transform->GetComponentsInChildren<engine::Animator>(true)) {
            animators.emplace_back(animator);
        }
        levelItemAnimators[cell][item] = std::move(animators);
    }
}

void EliminateManager::TryAddAnimationBatchItem(engine::Transform* transform, std::string_view transformNmae) {
    if (transform == nullptr || !animationBatch) return;
    const std::vector<std::string>& names = animationBatch->AllNames();
    if (std::find(names.begin(), names.end(), transformNmae) == names.end()) return;
    // Several items may file the same name under one cell; Update collects the group once however
    // often its name turns up.
    areaBatchNames[GetItemArea(transform)].emplace_back(transformNmae);
    animationBatch->AddItems(transform);
}

void EliminateManager::ReMoveItem(engine::Transform* transform) {
    if (transform == nullptr) return;
    const CellKey cell = GetItemArea(transform);
    const std::int64_t item = transform->GetInstanceID();

    const auto renderers = levelItemsSpriteRenderers.find(cell);
    // The erase takes place inside the condition: it removes the item's entry and returns 0 when
    // there was none, which leads to the same message as an absent cell.
    if (renderers == levelItemsSpriteRenderers.end() || renderers->second.erase(item) == 0) {
        engine::Console::LogError("这个对象没有加入到列表中:" + transform->name());
    }
    const auto animators = levelItemAnimators.find(cell);
    if (animators != levelItemAnimators.end()) {
        animators->second.erase(item);
    } else {
        engine::Console::LogError("这个对象没有加入到动画中:" + transform->name());
    }
}

EliminateManager::CellKey EliminateManager::GetItemArea(const engine::Transform* transform) const {
    return GetItemArea(transform->position().xy());
}

EliminateManager::CellKey EliminateManager::GetItemArea(engine::Vector2 position) const {
    // With 5-unit cells the point (12, 7) gives 2.4 and 1.4, so cell (2, 1), whose centre
    // CellCenter puts at (12.5, 7.5).
    return {TruncCell(position.x / levelItemAreaW), TruncCell(position.y / levelItemAreaH)};
}

engine::Vector2 EliminateManager::CellCenter(CellKey cell) const {
    return {v.x + static_cast<float>(cell.i) * v1.x, v.y + static_cast<float>(cell.j) * v1.y};
}

std::optional<bool> EliminateManager::CellStatus(CellKey cell) const {
    const auto found = levelAreaStauts.find(cell);
    if (found == levelAreaStauts.end()) return std::nullopt;
    return found->second;
}

void EliminateManager::SetSpriteRendererStatus(RendererList& renderers, bool status) {
    // Destroyed renderers go first, so the loop below can dereference each entry without a check.
    std::erase_if(renderers, [](const engine::Ref<engine::SpriteRenderer>& r) { return !r; });
    for (const engine::Ref<engine::SpriteRenderer>& r : renderers) {
        if (r->enabled() != status) r->SetEnabled(status);
    }
}

void EliminateManager::SetAnimatorStatus(CellKey cell, bool status) {
    const auto found = levelItemAnimators.find(cell);
    if (found == levelItemAnimators.end()) return;
    const float speed = status ? 1.0f : 0.0f;
    for (auto& [item, animators] : found->second) {
        for (const engine::Ref<engine::Animator>& animator : animators) {
            if (engine::Animator* a = animator.get()) a->speed = speed;
        }
    }
}

void EliminateManager::EnsureCell(CellKey cell) {
    // The second table is touched only when the first insertion really happened, so an existing
    // cell keeps its state. A new cell starts as on; if it lies away from the view, the next
    // Update sees a change and switches it off.
    if (levelAreaStauts.try_emplace(cell, true).second) levelItemsSpriteRenderers.try_emplace(cell);
}

void EliminateManager::AddNear(CellKey cell) {
    // Cell (3, 2) adds columns 2 to 4 of rows 1 to 3. Neighbours that have no tables are listed
    // too; they do no harm, because Update looks cells up in the list and does not walk it.
    for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) list.push_back({cell.i + di, cell.j + dj});
    }
}

// Valid only between the sort in Update and the clear at its end; on an unsorted list the binary
// search would give meaningless answers.
bool EliminateManager::IsNear(CellKey cell) const { return std::binary_search(list.begin(), list.end(), cell); }

void EliminateManager::Update() {
    if (!isEliminate) return;
    const engine::Camera* view = camera.get();
    if (view == nullptr) return;  // nothing to measure against; everything stays as it is

    // 1. The view: the world points of the screen's corners.
    const engine::Vector3 lowerLeft = view->ScreenToWorldPoint({0, 0, 0});
    const engine::Vector3 upperRight = view->ScreenToWorldPoint({camScreenTopRight.x, camScreenTopRight.y, 0});
    // MyRect takes a centre and a size: corners (10, 4) and (20, 24) become centre (15, 14), width
    // 10 and height 20.
    const MyRect cameraRect({(lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2},
                            upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y);

    // 2. The tiles.
    for (CullMap& tile : _cullMapList) tile.CullCameraRect(cameraRect);

    // 3. The cells to keep on: each cell in view with its eight neighbours.
    list.reserve(9 * levelAreaStauts.size());
    // At most nine entries are added per cell, which the reserve above covers, so the list does
    // not reallocate while it fills.
    for (const auto& [cell, on] : levelAreaStauts) {
        if (cameraRect.Include(MyRect(CellCenter(cell), levelItemAreaW, levelItemAreaH))) AddNear(cell);
    }
    // Neighbouring cells in view list many of the same cells. Sorting brings the duplicates
    // together, as unique needs, and gives the order IsNear searches by.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());

    // 4. The groups seen this frame.
    showBatchItems.clear();
    if (animationBatch) showBatchItems.reserve(animationBatch->batchItems.size());

    // 5. Switch the cells that change state.
    for (auto& [cell, items] : levelItemsSpriteRenderers) {
        // A reference into the state table, so assigning to it below records the new state. The
        // lookup cannot miss, because EnsureCell creates both entries together.
        bool& on = levelAreaStauts.find(cell)->second;
        if (IsNear(cell)) {
            // This runs even for a cell that is already on: step 6 stops the groups missing from
            // showBatchItems, so a group has to be collected again each frame to keep running.
            if (animationBatch) {
                if (const auto names = areaBatchNames.find(cell); names != areaBatchNames.end()) {
                    for (const std::string& name : names->second) {
                        BatchItem* batch = animationBatch->SetStatus(name, true);
                        // A group can be reached through several names or cells, hence the search
                        // before it is added.
                        if (batch != nullptr &&
                            std::find(showBatchItems.begin(), showBatchItems.end(), batch) == showBatchItems.end()) {
                            showBatchItems.push_back(batch);
                        }
                    }
                }
            }
            // An unchanged cell ends here, so a still camera costs no pass over the items'
            // renderers.
            if (on) continue;
            on = true;
        } else {
            if (!on) continue;
            on = false;
        }
        SetAnimatorStatus(cell, on);
        for (auto& [item, renderers] : items) SetSpriteRendererStatus(renderers, on);
    }

    // 6. Every group not near the view stops.
    if (animationBatch) animationBatch->SetOtherBatchStatus(showBatchItems, false);

    // 7.
    list.clear();
}

}  // namespace ph
