#pragma once
// An axis-aligned rectangle in world units, y growing upward: its size, its centre and its four
// edges, kept side by side so that overlap tests read the edges directly. The find-it areas and the
// culling grid (tiles, cells and the camera's view) are made of these. A plain value; copy freely.

#include <span>

#include "engine/core/Math.h"

namespace ph {

struct MyRect {
    float width = 0;
    float high = 0;
    engine::Vector2 center;
    // The left edge.
    float topLeft_x = 0;
    // The top edge.
    float topLeft_Y = 0;
    // The right edge.
    float bottomRight_X = 0;
    // The bottom edge.
    float bottomRight_Y = 0;
    // (width, high).
    engine::Vector2 size;

    MyRect() = default;
    // Centred on `center`: left = x - width/2, top = y + high/2, right = left + width,
    // bottom = top - high.
    MyRect(engine::Vector2 center, float width, float high);
    // From the four edges: width = right - left, high = top - bottom, centre halfway.
    MyRect(float topLeft_x, float topLeft_Y, float bottomRight_X, float bottomRight_Y);

    // (left, bottom).
    engine::Vector2 LeftBottom() const { return {topLeft_x, bottomRight_Y}; }
    // (right, top).
    engine::Vector2 TopRight() const { return {bottomRight_X, topLeft_Y}; }

    // Whether the two rectangles overlap with positive area: the comparisons are strict, so
    // rectangles that only share an edge or a corner do not overlap.
    bool Include(const MyRect& rect) const {
        return topLeft_Y > rect.bottomRight_Y && rect.topLeft_Y > bottomRight_Y && topLeft_x < rect.bottomRight_X &&
               rect.topLeft_x < bottomRight_X;
    }

    // The bounding rectangle of `myRects`: least left, greatest top, greatest right, least bottom.
    // An empty list gives the empty rectangle at the origin.
    static MyRect AddMyRect(std::span<const MyRect> myRects);

    friend bool operator==(const MyRect&, const MyRect&) = default;
};

}  // namespace ph
