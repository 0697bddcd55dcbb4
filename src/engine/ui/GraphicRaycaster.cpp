/*
 * Finds the graphics under a point by walking a canvas's object tree depth first, parents before
 * children, and reversing the hits so that the last one visited comes first. Walk carries the
 * point, the running depth and the hits, while the blocking state travels down as an argument.
 * RaycastAll repeats this for the root canvases, last in the list first, so its order rests on the
 * order in which RootCanvases returns them.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <optional>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

struct Walk {
    Vector2 point;
    Canvas* canvas;
    std::vector<RaycastResult> hits;
    int depth = 0;

    // `blocks` is passed by value, so a group affects its own object and its descendants but never
    // a sibling.
    void Visit(GameObject& go, bool blocks) {
        if (!go.activeInHierarchy()) return;
        // Groups and masks get a pass of their own, so they govern graphics on the same object
        // whatever the component order. A mask that misses the point drops the whole subtree.
        for (const auto& c : go.components()) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
                group != nullptr && group->enabled()) {
                blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
            } else if (const auto* mask = dynamic_cast<const RectMask2D*>(c.get());
                       mask != nullptr && mask->isActiveAndEnabled() && !mask->clipRect().Contains(point)) {
                return;
            }
        }
        for (const auto& c : go.components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (graphic == nullptr || !graphic->isActiveAndEnabled()) continue;
            // Counted before the hit test, so depths of hits can have gaps: graphics that were
            // reached but missed use up numbers too.
            ++depth;
            if (blocks && graphic->raycastTarget && graphic->Raycast(point)) {
                hits.push_back({&go, graphic, canvas, depth, point});
            }
        }
        for (GameObject* child : go.children()) Visit(*child, blocks);
    }
};

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::Raycast(Vector2 screenPoint) const {
    auto* canvas = GetComponent<Canvas>();
    if (canvas == nullptr || !isActiveAndEnabled()) return {};
    Walk walk{screenPoint, canvas->rootCanvas(), {}};
    walk.Visit(*gameObject(), true);
    std::reverse(walk.hits.begin(), walk.hits.end());
    // A member of a local is not moved implicitly on return, so the explicit move saves copying
    // the list.
    return std::move(walk.hits);
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> all;
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (raycaster == nullptr || !raycaster->isActiveAndEnabled()) continue;
        std::vector<RaycastResult> hits = raycaster->Raycast(screenPoint);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    return all;
}

}  // namespace engine
