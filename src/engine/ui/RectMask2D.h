#pragma once
// Clips what is drawn on this object and below it to this object's rectangle (its screen-aligned
// box when turned), and lets pointer hits through only inside it. ScrollRect viewports use it.
// Masks inside masks clip to the part they share.

#include "engine/objects/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class RectMask2D : public Component {
public:
    // The clipping rectangle in screen pixels.
    Rect clipRect() const;
};

}  // namespace engine
