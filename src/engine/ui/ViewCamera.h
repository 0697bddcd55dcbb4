#pragma once
// Sits on a view canvas and converts between the world seen by a camera, the screen and the
// canvas: to put a view over a world object (a found item's label), or to fly an icon from the
// user interface into the picture.

#include "engine/core/Math.h"
#include "engine/objects/Component.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class ViewCamera : public Component {
public:
    // The camera of the world; Camera::main() when not set.
    Ref<Camera> worldCamera;

    Canvas* canvas() const;
    Camera* camera() const;

    // Screen pixels to a point in `space`'s local units (the canvas when null), and back.
    Vector2 ScreenToLocal(Vector2 screen, const RectTransform* space = nullptr) const;
    Vector2 LocalToScreen(Vector2 local, const RectTransform* space = nullptr) const;
    // A world point, through the camera, in `space`'s local units; and the way back to the
    // world at the camera's distance `depth`.
    Vector2 WorldToLocal(Vector3 world, const RectTransform* space = nullptr) const;
    Vector3 LocalToWorld(Vector2 local, float depth, const RectTransform* space = nullptr) const;
};

}  // namespace engine
