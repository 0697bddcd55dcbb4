#pragma once
// Screen and view coordinate conversions, and layout flips.
//
// A screen point reaches a rectangle's world through a camera: a rectangle in the world (world
// markers, a level's labels) is seen by the camera given, whose world units are not pixels; no
// camera means a screen-space overlay, where world units are screen pixels. A rectangle on a
// canvas is in screen pixels already (canvases cover the screen in screen space), so no camera
// changes it.

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace ph {

class RectTransformTool {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    // The view manager's camera and the scene's main camera.
    static engine::Camera* viewCamera();
    static engine::Camera* mianCamera();

    // The world point on the rectangle's plane under the screen point, as the view camera sees it.
    static engine::Vector3 GetScreenPointToWorldPoint(const engine::RectTransform* rect,
                                                      engine::Vector2 screenPoint);
    // The same point in the rectangle's local units.
    static engine::Vector2 GetScreenPointToLocalPoint(const engine::RectTransform* rect,
                                                      engine::Vector2 screenPoint);
    // Through `camera`, or the main camera when none is given.
    static engine::Vector3 GetWorldToScreenPoint(engine::Vector3 posotion,
                                                 const engine::Camera* camera = nullptr);
    // Whether the screen point lies in the rectangle as `camera` sees it (none: screen space).
    static bool RectangleContainsScreenPoint(const engine::RectTransform* rectTransform,
                                             engine::Vector2 vector2, const engine::Camera* camera = nullptr);
    // From `camera`, or the view camera when none is given.
    static engine::Ray ScreenPointToRay(engine::Vector2 screenPos, const engine::Camera* camera = nullptr);
    // Swaps the x and y of pivot and size (and anchors and position unless keepPositioning).
    static void FlipLayoutAxis(engine::RectTransform* rectTransform, bool keepPositioning, bool recursive);
    // Mirrors the pivot on the axis (and anchors and position unless keepPositioning).
    static void FlipLayoutOnAxis(engine::RectTransform* rectTransform, Axis axis, bool keepPositioning,
                                 bool recursive);
};

}  // namespace ph
