#pragma once
// Makes the graphics of the canvas on the same object hittable by pointers. A graphic is hit when
// it is active and enabled, is a raycastTarget, the point is inside its rectangle and inside
// every RectMask2D above it, and the CanvasGroups above it let raycasts through (blocksRaycasts).
// Results come topmost first: canvases of higher sortingOrder first, then later-drawn graphics.

#include <vector>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GraphicRaycaster : public Component {
public:
    // The hits of this raycaster's canvas, topmost first.
    std::vector<RaycastResult> Raycast(Vector2 screenPoint) const;
    // The hits of every enabled raycaster on a root canvas, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine
