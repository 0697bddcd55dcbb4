#pragma once
// A circle collider: `radius` in the object's local units around `offset`. Under a non-uniform
// scale it stays a circle, of radius × the larger of |scale.x| and |scale.y|.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    // The radius in the world.
    float worldRadius() const;
    Bounds bounds() const override;
    float DistanceTo(Vector2 worldPoint) const override;

    // The field list of object trees: isTrigger, offset {x, y}, radius.
    static void BindFields(CircleCollider2D& collider, FieldVisitor& fields);
};

}  // namespace engine
