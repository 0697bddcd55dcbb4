/*
 * A rectangle in local units becomes one renderer quad placed at the transform's origin, with the
 * pivot carrying the rectangle's offset from it.
 */
#include "engine/ui/GraphicDrawing.h"

#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

void DrawLocalRect(Renderer& renderer, const Transform& transform, const Texture& texture, const Rect& local,
                   const Rect& source, Color color) {
    // Empty rectangles stop here, which also keeps the pivot divisions below from dividing by
    // zero.
    if (local.width <= 0 || local.height <= 0) return;
    const Vector3 origin = transform.position();
    const Vector3 scale = transform.lossyScale();
    Renderer::Quad quad;
    quad.texture = &texture;
    quad.source = source;
    quad.position = {origin.x, origin.y};
    // Size takes the scale without its sign, and the flips carry the sign: width 100 at scale -2
    // draws 200 wide, mirrored.
    quad.size = {local.width * std::fabs(scale.x), local.height * std::fabs(scale.y)};
    // The transform's origin, as a fraction of the drawn rectangle.
    quad.pivot = {-local.x / local.width, -local.y / local.height};
    quad.angle = transform.eulerZ();
    quad.flipX = scale.x < 0;
    quad.flipY = scale.y < 0;
    quad.color = color;
    renderer.Draw(quad);
}

}  // namespace engine
