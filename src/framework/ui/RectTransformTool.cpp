/*
 * Converts points between screen, world and rectangle-local space, and mirrors or transposes
 * layouts. Screen points become world points through one shared helper, which decides whether a
 * camera is needed at all. The flip methods handle children before their parent and change only
 * each rectangle's own layout values, so the order of siblings stays the same.
 */
#include "framework/ui/RectTransformTool.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/views/ViewMgr.h"

namespace ph {
namespace {

// Returns a reference, so the flip code can both read and assign the chosen component.
float& At(engine::Vector2& v, RectTransformTool::Axis axis) {
    return axis == RectTransformTool::Axis::Horizontal ? v.x : v.y;
}
engine::Vector2 Swap(engine::Vector2 v) {
    return {v.y, v.x};
}

// Whether the rectangle belongs to a canvas, whose world space is screen pixels.
bool OnCanvas(const engine::RectTransform* rect) {
    return rect->gameObject()->GetComponentInParent<engine::Canvas>() != nullptr;
}

// The world point under `screen` on the plane of `rect` (z = the rectangle's), as `camera` sees it.
// Without a camera, or for a rectangle on a canvas, world units are screen pixels.
engine::Vector3 ScreenToRectPlane(const engine::RectTransform* rect, engine::Vector2 screen,
                                  const engine::Camera* camera) {
    const float z = rect != nullptr ? rect->position().z : 0;
    // The canvas test wins over a given camera: pixel (300, 200) on a canvas stays (300, 200), and
    // only z comes from the rectangle.
    if (camera == nullptr || (rect != nullptr && OnCanvas(rect))) return {screen.x, screen.y, z};
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, z};
}

}  // namespace

engine::Camera* RectTransformTool::viewCamera() {
    // Null until a view manager exists; callers then treat pixels as world units.
    ViewMgr* mgr = ViewMgr::Instance();
    return mgr != nullptr ? mgr->ViewCamera.get() : nullptr;
}

engine::Camera* RectTransformTool::mianCamera() {
    return engine::Camera::main();
}

engine::Vector3 RectTransformTool::GetScreenPointToWorldPoint(const engine::RectTransform* rect,
                                                              engine::Vector2 screenPoint) {
    return ScreenToRectPlane(rect, screenPoint, viewCamera());
}

engine::Vector2 RectTransformTool::GetScreenPointToLocalPoint(const engine::RectTransform* rect,
                                                              engine::Vector2 screenPoint) {
    if (rect == nullptr) return screenPoint;
    // Goes through world space first, so the result is relative to the rectangle's own origin,
    // rotation and scale.
    const engine::Vector3 local = rect->InverseTransformPoint(GetScreenPointToWorldPoint(rect, screenPoint));
    return {local.x, local.y};
}

engine::Vector3 RectTransformTool::GetWorldToScreenPoint(engine::Vector3 posotion,
                                                         const engine::Camera* camera) {
    // The fallback is the main camera, not the view camera used by the other conversions; with
    // neither, the position is returned unchanged.
    if (camera == nullptr) camera = mianCamera();
    return camera != nullptr ? camera->WorldToScreenPoint(posotion) : posotion;
}

bool RectTransformTool::RectangleContainsScreenPoint(const engine::RectTransform* rectTransform,
                                                     engine::Vector2 vector2,
                                                     const engine::Camera* camera) {
    if (rectTransform == nullptr) return false;
    // A null camera is not replaced here: the screen point is then tested directly as a world
    // point.
    return rectTransform->ContainsWorldPoint(ScreenToRectPlane(rectTransform, vector2, camera).xy());
}

engine::Ray RectTransformTool::ScreenPointToRay(engine::Vector2 screenPos, const engine::Camera* camera) {
    if (camera == nullptr) camera = viewCamera();
    // Without any camera the ray starts at the pixel position on z = 0 and runs along +z.
    if (camera == nullptr) return {{screenPos.x, screenPos.y, 0}, {0, 0, 1}};
    return camera->ScreenPointToRay({screenPos.x, screenPos.y, 0});
}

void RectTransformTool::FlipLayoutOnAxis(engine::RectTransform* rect, Axis axis, bool keepPositioning,
                                         bool recursive) {
    if (rect == nullptr) return;
    if (recursive) {
        for (int i = 0; i < rect->childCount(); ++i) {
            // Children always get keepPositioning false, so they are mirrored inside the parent
            // even when the parent itself stays put. A child without a RectTransform arrives as
            // null and is skipped with its whole subtree.
            FlipLayoutOnAxis(dynamic_cast<engine::RectTransform*>(rect->GetChild(i)), axis, false, true);
        }
    }
    engine::Vector2 pivot = rect->pivot();
    // A pivot of 0.2 becomes 0.8, while the other axis is untouched.
    At(pivot, axis) = 1 - At(pivot, axis);
    rect->SetPivot(pivot);
    if (keepPositioning) return;
    engine::Vector2 pos = rect->anchoredPosition();
    At(pos, axis) = -At(pos, axis);
    rect->SetAnchoredPosition(pos);
    engine::Vector2 min = rect->anchorMin();
    engine::Vector2 max = rect->anchorMax();
    // Saved because the next line overwrites it. Anchors 0.1 to 0.4 become 0.6 to 0.9; trading the
    // two ends keeps the minimum below the maximum.
    const float oldMin = At(min, axis);
    At(min, axis) = 1 - At(max, axis);
    At(max, axis) = 1 - oldMin;
    rect->SetAnchors(min, max);
}

void RectTransformTool::FlipLayoutAxis(engine::RectTransform* rect, bool keepPositioning, bool recursive) {
    if (rect == nullptr) return;
    if (recursive) {
        for (int i = 0; i < rect->childCount(); ++i) {
            FlipLayoutAxis(dynamic_cast<engine::RectTransform*>(rect->GetChild(i)), false, true);
        }
    }
    rect->SetPivot(Swap(rect->pivot()));
    // Width and height are exchanged even when the position is kept: a size delta of (200, 50)
    // becomes (50, 200).
    rect->SetSizeDelta(Swap(rect->sizeDelta()));
    if (keepPositioning) return;
    rect->SetAnchoredPosition(Swap(rect->anchoredPosition()));
    // Anchors (0, 0.5) to (1, 0.5), a horizontal stretch, become (0.5, 0) to (0.5, 1), a vertical
    // one.
    rect->SetAnchors(Swap(rect->anchorMin()), Swap(rect->anchorMax()));
}

}  // namespace ph
