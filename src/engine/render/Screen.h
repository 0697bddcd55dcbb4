#pragma once
// The size of the screen the game draws on, in pixels: the logical size of the current renderer
// (1080 x 1920 portrait until a renderer says otherwise). Cameras and input read it.

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Vector2Int size() { return {width(), height()}; }
    // Set by renderers when they are made or change their logical size; sizes below 1 count as 1.
    static void SetSize(int width, int height);
};

}  // namespace engine
