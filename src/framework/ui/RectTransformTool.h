#pragma once
// Screen and view coordinate conversions with the view camera (the view canvas is in screen space,
// so its world units are screen pixels), and layout flips.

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

    static engine::Vector3 GetScreenPointToWorldPoint(const engine::RectTransform* rect,
                                                      engine::Vector2 screenPoint);
    static engine::Vector2 GetScreenPointToLocalPoint(const engine::RectTransform* rect,
                                                      engine::Vector2 screenPoint);
    // Through `camera`, or the main camera when none is given.
    static engine::Vector3 GetWorldToScreenPoint(engine::Vector3 posotion,
                                                 const engine::Camera* camera = nullptr);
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
