#pragma once
// Base of the 2D colliders: a flat shape in the xy plane at its object's world z, placed by the
// object's world position, z rotation and scale (lossyScale), shifted by `offset` in the object's
// local space. Queries (Physics) see a collider while it is enabled and its object is active in
// the hierarchy; the tag and layer are its object's.

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

class FieldVisitor;

class Collider2D : public Component {
public:
    // Triggers are found by queries too unless a query leaves them out.
    bool isTrigger = false;
    // The shape's centre in the object's local space (scaled and rotated with it).
    Vector2 offset;

    // The shape's centre in the world (z: the object's world z).
    Vector3 worldCenter() const;
    // The world box around the shape, rotation and scale included; z extent 0.
    virtual Bounds bounds() const = 0;
    // Distance in the xy plane from a world point to the shape; 0 on or inside it.
    virtual float DistanceTo(Vector2 worldPoint) const = 0;
    // Whether a world point lies on or inside the shape (z is not looked at).
    bool OverlapPoint(Vector2 worldPoint) const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    int layer() const;

protected:
    // The fields both shapes share: isTrigger, offset {x, y}.
    static void BindCommonFields(Collider2D& collider, FieldVisitor& fields);
};

// Distances up to this much past a shape's edge still count as touching it (float round-off of
// rotated shapes).
inline constexpr float kContactTolerance = 1e-5f;

}  // namespace engine
