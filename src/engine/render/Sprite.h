#pragma once
// A rectangle of a texture drawn as a unit: its pixel rectangle, pivot and pixels per unit.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Sprite {
    std::string name;
    Rect rect;                   // in texture pixels
    Vector2 pivot{0.5f, 0.5f};   // normalised within rect
    float pixelsPerUnit = 100;
};

}  // namespace engine
