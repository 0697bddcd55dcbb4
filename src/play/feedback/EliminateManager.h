#pragma once
// The visibility culling of a level picture. Each frame, while it runs, it shows the map tiles that
// overlap the camera's view and hides the rest, and keeps alive only the items near the view: the
// picture is divided into square cells of 5 x 5 world units, and the sprite renderers of the items
// of a cell are enabled, and their animators run at speed 1, while the cell or one of its eight
// neighbours overlaps the view; otherwise the renderers are disabled and the animators frozen at
// speed 0, so that they resume where they stopped. Items whose animations must stay in step across
// cells belong to animation groups that run or freeze as a whole (CullingRecords.h).
//
//     auto* culling = EliminateManager::Instance();
//     culling->ReInitEliminate(groups);                 // the picture's animation groups
//     culling->AddLevelItemSprite(decoration, true);    // every scene item, by its position
//     culling->AddMap(tilePos, tileW, tileH, tileRenderer);
//     culling->StartEliminate(tileW, tileH, fullSize, camera);
//     ...                                               // frames
//     culling->StopEliminate();                         // the level unloads
//
// A cell is keyed by its column and row (i, j): a point (x, y) lies in the cell i = trunc(x / 5),
// j = trunc(y / 5) (truncated toward zero, so points between -5 and 0 fall into cell 0), whose
// centre is (2.5 + 5i, 2.5 + 5j). See docs/culling.md.
//
// A scene singleton placed in the game scene and kept for the whole run. It owns its tables and the
// animation groups; the scene objects stay the scene's, held by engine::Ref (a destroyed renderer
// or animator is skipped, and renderers are pruned when their cell next changes state). The
// per-frame step allocates nothing once its reused lists have grown. Main thread only.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/objects/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/MonoSingleton.h"
#include "play/feedback/CullingRecords.h"
#include "play/level/MyRect.h"

namespace ph {

class EliminateManager : public MonoSingleton<EliminateManager> {
public:
    using CullMap = culling::CullMap;
    using BatchItem = culling::BatchItem;
    using AnimationBatch = culling::AnimationBatch;
    using NameGroups = culling::NameGroups;

    // One cell of the grid: column i and row j.
    struct CellKey {
        int i = 0;
        int j = 0;
        friend constexpr bool operator==(CellKey, CellKey) = default;
        friend constexpr auto operator<=>(CellKey, CellKey) = default;
    };
    struct CellKeyHash {
        std::size_t operator()(CellKey key) const noexcept {
            return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.i)) << 32) |
                                              static_cast<std::uint32_t>(key.j));
        }
    };
    using RendererList = std::vector<engine::Ref<engine::SpriteRenderer>>;
    using AnimatorList = std::vector<engine::Ref<engine::Animator>>;
    // Per cell, the registered items by the instance id of their transform.
    template <typename T>
    using CellTable = std::unordered_map<CellKey, T, CellKeyHash>;
    using ItemTable = std::unordered_map<std::int64_t, RendererList>;
    using ItemAnimatorTable = std::unordered_map<std::int64_t, AnimatorList>;

    // Part of the game scene and kept across scene loads.
    static MonoSingletonAttribute SingletonAttribute() { return {EMonoSingletonType::ExitsInScene, false}; }

    // Turns culling on for a picture of `size` world units with this camera: records the camera and
    // its pixel size, and creates, as on and empty, every absent cell of the rectangle (0, 0) to
    // `size` (cell lower corners 0, 5, 10, ... below size.x and size.y). The tile size is not used.
    void StartEliminate(float mapSpriteW, float mapSpriteH, engine::Vector2 size, engine::Camera* mainCamera);
    // Replaces the animation groups with new ones made from `targetGroup` (one running group per
    // list, no animators yet); the lists are shared, not copied.
    void ReInitEliminate(std::shared_ptr<const NameGroups> targetGroup);
    // Turns culling off and forgets the tiles, cells, group names and groups. Renderers and
    // animators are left as they are (the picture's scene goes next).
    void StopEliminate();
    // Adds a tile: a rectangle centred on `pos`, of the given size, and its renderer.
    void AddMap(engine::Vector2 pos, float width, float height, engine::SpriteRenderer* spriteRenderer);
    // Registers an item in the cell of its current world position (created as on when absent): every
    // sprite renderer under it is stored for the cell and set to the cell's state at once; with
    // `isExclude` the animators under it are stored for the cell too (they run and freeze with the
    // cell). Registering the same transform in the same cell again replaces its entries.
    void AddLevelItemSprite(engine::Transform* transform, bool isExclude);
    // When `transformNmae` is a name of the animation groups: files the name under the item's cell and
    // gives the item's active animators to the first group holding the transform's name. Such items
    // are registered with AddLevelItemSprite(transform, false) too: renderers follow the cell,
    // animators the group.
    void TryAddAnimationBatchItem(engine::Transform* transform, std::string_view transformNmae);
    // Unregisters an item from the cell of its current position. Without a renderer entry there the
    // console gets the error "这个对象没有加入到列表中:" + its name; when the cell has no animator
    // table, "这个对象没有加入到动画中:" + its name. An item that moved is looked up in its new cell; its
    // old entries stay until their renderers are destroyed and pruned.
    void ReMoveItem(engine::Transform* transform);

    // The cell of the transform's world position.
    CellKey GetItemArea(const engine::Transform* transform) const;
    // The cell of a world point.
    CellKey GetItemArea(engine::Vector2 position) const;
    // Drops the entries whose renderer no longer exists and sets `enabled` = `status` on the others,
    // writing only where the value differs.
    static void SetSpriteRendererStatus(RendererList& list, bool status);
    // Speed 1 (true) or 0 (false) on every animator stored for the cell that still exists.
    void SetAnimatorStatus(CellKey cell, bool status);

    // The per-frame step, run by the frame loop while culling runs (public so that it can be timed
    // on its own): the camera's view, the tiles, the cells near the view, the groups.
    void Update() override;

    // What the grid holds, for tools and tests.
    bool IsEliminate() const { return isEliminate; }
    // The centre of a cell: (2.5 + 5i, 2.5 + 5j).
    engine::Vector2 CellCenter(CellKey cell) const;
    // Every cell and whether it is on.
    const CellTable<bool>& AreaStatus() const { return levelAreaStauts; }
    // Whether the cell is on; none when there is no such cell.
    std::optional<bool> CellStatus(CellKey cell) const;
    const std::vector<CullMap>& CullMaps() const { return _cullMapList; }
    // The current animation groups; null between pictures.
    AnimationBatch* GetAnimationBatch() const { return animationBatch.get(); }

private:
    // The cell's tables, created as on when absent.
    void EnsureCell(CellKey cell);
    // Marks the cell and the eight around it as near the view.
    void AddNear(CellKey cell);
    // Whether the cell is in this frame's near list (sorted by then).
    bool IsNear(CellKey cell) const;

    // The camera whose view is culled, given when culling starts.
    engine::Ref<engine::Camera> camera;
    // The map tiles.
    std::vector<CullMap> _cullMapList;
    // Per cell, each item's sprite renderers.
    CellTable<ItemTable> levelItemsSpriteRenderers;
    // Per cell, each item's animators (only items registered with their animators).
    CellTable<ItemAnimatorTable> levelItemAnimators;
    // Per cell, whether it is on; holds exactly the cells of levelItemsSpriteRenderers.
    CellTable<bool> levelAreaStauts;
    // Per cell, the names of the group-animated items placed there.
    CellTable<std::vector<std::string>> areaBatchNames;
    // The groups near the view in the current frame; cleared every frame, its storage reused.
    std::vector<BatchItem*> showBatchItems;
    // The groups of the current picture; null between pictures.
    std::unique_ptr<AnimationBatch> animationBatch;
    // The camera's pixel width and height, taken when culling starts.
    engine::Vector2 camScreenTopRight;
    // The size of a cell in world units.
    float levelItemAreaW = 5;
    float levelItemAreaH = 5;
    // The centre of cell (0, 0) and the step between cell centres.
    engine::Vector2 v{2.5f, 2.5f};
    engine::Vector2 v1{5, 5};
    // Culling runs.
    bool isEliminate = false;
    // The cells to keep on in the current frame, sorted once filled; cleared every frame, its storage
    // reused.
    std::vector<CellKey> list;
};

}  // namespace ph
