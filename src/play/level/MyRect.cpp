/*
 * Fills a rectangle's redundant fields from a centre and size or from four edges, and merges
 * rectangles by their outermost edges.
 */
#include "play/level/MyRect.h"

#include <algorithm>

namespace ph {

MyRect::MyRect(engine::Vector2 center_, float width_, float high_)
    : width(width_), high(high_), center(center_), size(width_, high_) {
    // Centre (2, 3) with width 4 and high 2 gives left 0 and top 4, then right 4 and bottom 2.
    topLeft_x = center.x - width / 2;
    topLeft_Y = center.y + high / 2;
    bottomRight_X = topLeft_x + width;
    bottomRight_Y = topLeft_Y - high;
}

MyRect::MyRect(float topLeft_x_, float topLeft_Y_, float bottomRight_X_, float bottomRight_Y_)
    : width(bottomRight_X_ - topLeft_x_),
      high(topLeft_Y_ - bottomRight_Y_),
      center((topLeft_x_ + bottomRight_X_) / 2, (topLeft_Y_ + bottomRight_Y_) / 2),
      topLeft_x(topLeft_x_),
      topLeft_Y(topLeft_Y_),
      bottomRight_X(bottomRight_X_),
      bottomRight_Y(bottomRight_Y_),
      size(width, high) {}

MyRect MyRect::AddMyRect(std::span<const MyRect> myRects) {
    // front() needs an element. Starting from the first rectangle, not from zeros, keeps the
    // origin out of the bounds when no rectangle reaches it.
    if (myRects.empty()) return {};
    float left = myRects.front().topLeft_x;
    float top = myRects.front().topLeft_Y;
    float right = myRects.front().bottomRight_X;
    float bottom = myRects.front().bottomRight_Y;
    for (const MyRect& r : myRects.subspan(1)) {
        left = std::min(left, r.topLeft_x);
        top = std::max(top, r.topLeft_Y);
        right = std::max(right, r.bottomRight_X);
        bottom = std::min(bottom, r.bottomRight_Y);
    }
    return {left, top, right, bottom};
}

}  // namespace ph
