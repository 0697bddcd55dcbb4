/*
 * Answers bounds and distance for a circle from its world centre and one world radius, so the
 * object's rotation matters only through where the offset puts the centre.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/Transform.h"

namespace engine {

float CircleCollider2D::worldRadius() const {
    const Vector3 scale = transform()->lossyScale();
    // Radius 0.5 under scale (-2, 3) gives 1.5.
    return std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Bounds CircleCollider2D::bounds() const {
    const float r = worldRadius();
    return {worldCenter(), {r, r, 0}};
}

float CircleCollider2D::DistanceTo(Vector2 p) const {
    const Vector3 center = worldCenter();
    // Clamped so that points inside give 0 and not a negative depth.
    return std::max(std::hypot(p.x - center.x, p.y - center.y) - worldRadius(), 0.0f);
}

void CircleCollider2D::BindFields(CircleCollider2D& c, FieldVisitor& f) {
    BindCommonFields(c, f);
    f.Field("radius", c.radius);
}

}  // namespace engine
