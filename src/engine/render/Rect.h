#pragma once
// An axis-aligned rectangle: a corner and a size. Which corner depends on the space it is in
// (texture pixels: top-left; screen pixels and world units: bottom-left).

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Edges included.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // Whether the two share any area or edge.
    bool Overlaps(const Rect& o) const {
        return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
    }
    // The common part; zero-sized when they do not overlap.
    Rect Intersection(const Rect& o) const {
        const float left = std::max(x, o.x);
        const float bottom = std::max(y, o.y);
        const float right = std::min(xMax(), o.xMax());
        const float top = std::min(yMax(), o.yMax());
        if (right <= left || top <= bottom) return {left, bottom, 0, 0};
        return {left, bottom, right - left, top - bottom};
    }
};

}  // namespace engine
