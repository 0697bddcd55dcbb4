#pragma once
// The records the visibility culling keeps (EliminateManager::CullMap, ::BatchItem and
// ::AnimationBatch): one map tile that is shown only while it overlaps the camera's view, and the
// animation groups of a picture, whose items run or freeze together wherever they stand.
//
// None of them owns a scene object. Renderers and animators are held by engine::Ref: one destroyed
// by a mode is skipped, never dereferenced. A group's names are the list of the picture's map data
// itself, shared (the map data and the groups hold the same lists). The manager owns its
// AnimationBatch; the BatchItems live inside it, at fixed addresses while it lives, and are compared
// by identity. Main thread only.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/objects/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "play/level/MyRect.h"

namespace engine {
class Transform;
}

namespace ph::culling {

// The groups of item names of a picture's map data (`MapLevelData::needSyncAnimation`).
using NameGroups = std::vector<std::vector<std::string>>;

// One map tile: its rectangle in world units and its renderer.
struct CullMap {
    MyRect mapRect;
    engine::Ref<engine::SpriteRenderer> mapSpriteRenderer;

    // Enables the renderer exactly while `cameraRect` and the tile overlap with positive area (a
    // tile that only touches the view's edge is hidden). The flag is written only when it changes;
    // nothing happens when the renderer is gone.
    void CullCameraRect(const MyRect& cameraRect);
};

// One animation group: its names, the animators of its items, and whether they run.
class BatchItem {
public:
    // No names, no animators, running.
    BatchItem() = default;
    explicit BatchItem(std::shared_ptr<const std::vector<std::string>> names_) : names(std::move(names_)) {}

    // The group's item names, shared with the map data (null: none).
    std::shared_ptr<const std::vector<std::string>> names;
    // The animators of the group's items, gathered while the level loads.
    std::vector<engine::Ref<engine::Animator>> animators;
    // Whether the group's animations run.
    bool status = true;

    bool Status() const { return status; }
    // Sets the speed of every animator that still exists to 1 (true) or 0 (false), then stores the
    // value; it acts even when the value is unchanged.
    void SetStatus(bool value);
    // Whether `name` is one of the group's names.
    bool Contains(std::string_view name) const;
};

// The animation groups of the current picture.
class AnimationBatch {
public:
    // One running BatchItem per inner list, in order, sharing that list; `allNames` every name of
    // every list in order, duplicates kept. Null: no groups.
    explicit AnimationBatch(std::shared_ptr<const NameGroups> listName);
    AnimationBatch(const AnimationBatch&) = delete;
    AnimationBatch& operator=(const AnimationBatch&) = delete;

    // One per group, in the order of the map data; never resized after construction.
    std::vector<BatchItem> batchItems;
    // Every name of every group, in order (duplicates kept).
    std::vector<std::string> allNames;

    const std::vector<std::string>& AllNames() const { return allNames; }
    // The first group whose names hold the transform's name gets every active animator on the
    // transform and its descendants; no other group is searched, and a name in no group adds nothing.
    void AddItems(engine::Transform* transform);
    // The first group holding `name`, switched to `status` (BatchItem::SetStatus) only when its
    // status differs; null when no group has the name.
    BatchItem* SetStatus(std::string_view name, bool status);
    // BatchItem::SetStatus(statuas) on every group not in `batchItems` (by identity), whatever its
    // current status.
    void SetOtherBatchStatus(std::span<BatchItem* const> batchItems, bool statuas);

private:
    // The first group holding `name`; null when none does.
    BatchItem* Find(std::string_view name);
};

}  // namespace ph::culling
