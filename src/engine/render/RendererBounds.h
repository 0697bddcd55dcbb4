#pragma once
// The world box around everything drawn under a transform: the union of the bounds of the
// active SpriteRenderers on it and its descendants. The magnifier circle centres on it.

#include <optional>

#include "engine/render/Bounds.h"

namespace engine {

class Transform;

// Empty when no active sprite renderer with a sprite is on or under `root`.
std::optional<Bounds> RendererBoundsUnder(const Transform& root);

}  // namespace engine
