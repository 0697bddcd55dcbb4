/*
 * Holds what the collider shapes share: placing the centre through the transform, the point test
 * built on each shape's own DistanceTo, and access to the object's tag and layer.
 */
#include "engine/physics/Collider2D.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/Transform.h"

namespace engine {

Vector3 Collider2D::worldCenter() const {
    // Offset (1, 0) on an object scaled by 2 and unrotated, without a parent, lands 2 units from
    // its position.
    return transform()->TransformPoint({offset.x, offset.y, 0});
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return DistanceTo(worldPoint) <= kContactTolerance;
}

const std::string& Collider2D::tag() const {
    return gameObject()->tag();
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return gameObject()->CompareTag(tag);
}

int Collider2D::layer() const {
    return gameObject()->layer();
}

void Collider2D::BindCommonFields(Collider2D& c, FieldVisitor& f) {
    f.Field("isTrigger", c.isTrigger);
    f.Field("offset", c.offset);
}

}  // namespace engine
