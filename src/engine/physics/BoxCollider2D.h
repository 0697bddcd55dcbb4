#pragma once
// A rectangle collider: `size` in the object's local units, centred on `offset`, turned with the
// object's world z rotation and stretched by its world scale.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    // Width and height before scaling.
    Vector2 size{1, 1};

    // Half the width and height in the world (size × |lossyScale| / 2).
    Vector2 worldHalfSize() const;
    Bounds bounds() const override;
    float DistanceTo(Vector2 worldPoint) const override;

    // The field list of object trees: isTrigger, offset {x, y}, size {x, y}.
    static void BindFields(BoxCollider2D& collider, FieldVisitor& fields);
};

}  // namespace engine
