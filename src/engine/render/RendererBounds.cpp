/*
 * Merges the world boxes of the enabled SpriteRenderers that have a sprite into one, and yields no
 * value when none qualifies.
 */
#include "engine/render/RendererBounds.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

std::optional<Bounds> RendererBoundsUnder(const Transform& root) {
    std::optional<Bounds> all;
    for (SpriteRenderer* renderer : root.gameObject()->GetComponentsInChildren<SpriteRenderer>()) {
        if (!renderer->enabled() || !renderer->sprite) continue;
        const Bounds b = renderer->bounds();
        // The first box seeds the union, so no default box can widen the result.
        if (!all) {
            all = b;
        } else {
            all->Encapsulate(b.min());
            all->Encapsulate(b.max());
        }
    }
    return all;
}

}  // namespace engine
