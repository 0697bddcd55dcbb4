#pragma once
// Draws a sprite at its object's transform (position, z rotation, scale), tinted by a colour.
// Drawn by every camera that sees it, in the order: sortingLayer, then sortingOrder (lower
// first), then world z (larger z is farther and drawn first), then creation order.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/objects/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"

namespace engine {

class FieldVisitor;

class SpriteRenderer : public Component {
public:
    SpriteRenderer();

    // The sprite drawn; nothing is drawn without one. In object trees: its key ("Props/coin").
    SpritePtr sprite;
    // Multiplies the sprite's colour; alpha fades it.
    Color color{1, 1, 1, 1};
    // Named float properties; "_A" scales the drawn alpha.
    Material material;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Mirror the picture about the sprite's pivot.
    bool flipX = false;
    bool flipY = false;

    // The world box around the drawn sprite, rotation and scale included (a point at the
    // object's position when there is no sprite).
    Bounds bounds() const;
    // The same box for the object placed at a world position, z rotation and scale.
    Bounds BoundsAt(Vector3 position, float eulerZ, Vector3 scale) const;
    // Increases with every SpriteRenderer made; the last tie-break of the draw order.
    std::uint64_t creationIndex() const { return creationIndex_; }

    // The field list of object trees: sprite, color, sortingLayer, sortingOrder, flipX, flipY.
    static void BindFields(SpriteRenderer& renderer, FieldVisitor& fields);

private:
    std::uint64_t creationIndex_;
};

}  // namespace engine
