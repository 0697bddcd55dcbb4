/*
 * Switches map tiles on and off by camera overlap, and runs or freezes groups of animators by item
 * name. AnimationBatch builds its groups once from the shared name lists, AddItems then fills them
 * with animators, and the status calls set their speed. Callers get pointers to groups and hand
 * them back to SetOtherBatchStatus, which compares addresses.
 */
#include "play/feedback/CullingRecords.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace ph::culling {

void CullMap::CullCameraRect(const MyRect& cameraRect) {
    engine::SpriteRenderer* renderer = mapSpriteRenderer.get();
    if (renderer == nullptr) return;
    const bool visible = cameraRect.Include(mapRect);
    if (renderer->enabled() != visible) renderer->SetEnabled(visible);
}

void BatchItem::SetStatus(bool value) {
    // Speed 0 holds an animator at its current pose, and speed 1 continues from there.
    const float speed = value ? 1.0f : 0.0f;
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (engine::Animator* a = animator.get()) a->speed = speed;
    }
    status = value;
}

bool BatchItem::Contains(std::string_view name) const {
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

AnimationBatch::AnimationBatch(std::shared_ptr<const NameGroups> listName) {
    if (!listName) return;
    // Reserving the full count keeps the groups from being moved while the list is filled.
    batchItems.reserve(listName->size());
    for (const std::vector<std::string>& group : *listName) {
        // Shares the owner of the whole map data's list of groups, pointing at this group.
        batchItems.emplace_back(std::shared_ptr<const std::vector<std::string>>(listName, &group));
        allNames.insert(allNames.end(), group.begin(), group.end());
    }
}

BatchItem* AnimationBatch::Find(std::string_view name) {
    for (BatchItem& item : batchItems) {
        // The pointer leads into batchItems, so it is valid only while that vector is not resized.
        // A name found in two groups resolves to the earlier one.
        if (item.Contains(name)) return &item;
    }
    return nullptr;
}

void AnimationBatch::AddItems(engine::Transform* transform) {
    if (transform == nullptr) return;
    BatchItem* item = Find(transform->name());
    if (item == nullptr) return;
    for (engine::Animator* animator : transform->GetComponentsInChildren<engine::Animator>()) {
        item->animators.emplace_back(animator);
    }
}

BatchItem* AnimationBatch::SetStatus(std::string_view name, bool status) {
    BatchItem* item = Find(name);
    if (item != nullptr && item->status != status) item->SetStatus(status);
    // The group is returned even when its status already matched, so a caller can still pass it on
    // as one to leave alone.
    return item;
}

void AnimationBatch::SetOtherBatchStatus(std::span<BatchItem* const> batchItems_, bool statuas) {
    for (BatchItem& item : batchItems) {
        // With three groups and only the second passed in, the first and third are set. An empty
        // span sets every group.
        if (std::find(batchItems_.begin(), batchItems_.end(), &item) == batchItems_.end()) item.SetStatus(statuas);
    }
}

}  // namespace ph::culling
