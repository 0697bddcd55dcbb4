#pragma once
// One graphic under a screen point, as the raycaster found it.

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Canvas;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    // The root canvas it belongs to.
    Canvas* canvas = nullptr;
    // Its place in its canvas's drawing order (larger is drawn later, on top).
    int depth = 0;
    Vector2 screenPosition;
};

}  // namespace engine
