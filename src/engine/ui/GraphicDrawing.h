#pragma once
// Drawing helpers shared by the graphics.

#include "engine/core/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Renderer;
class Texture;
class Transform;

// Draws `source` (texture pixels from the top-left) of `texture` over `local`, a rectangle in the
// transform's local units, turned and scaled as the transform is.
void DrawLocalRect(Renderer& renderer, const Transform& transform, const Texture& texture, const Rect& local,
                   const Rect& source, Color color);

}  // namespace engine
