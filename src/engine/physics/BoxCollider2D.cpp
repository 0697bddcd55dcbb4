/*
 * Derives a rotated rectangle's world box and point distance from the transform on each call, so
 * nothing has to be refreshed when the object moves. Both start from the inherited world centre
 * and the scaled half size, then apply the world z rotation.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/Transform.h"

namespace engine {
namespace {

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

Vector2 BoxCollider2D::worldHalfSize() const {
    const Vector3 scale = transform()->lossyScale();
    // fabs keeps the half size positive for mirrored objects: width 3 at scale -2 gives 3.
    return {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2};
}

Bounds BoxCollider2D::bounds() const {
    const Vector3 center = worldCenter();
    const Vector2 half = worldHalfSize();
    const float angle = Radians(transform()->eulerZ());
    const float c = std::fabs(std::cos(angle));
    const float s = std::fabs(std::sin(angle));
    // Each extent sums what both turned half sides reach along that axis. Half size (2, 1) at 90
    // degrees gives about (1, 2).
    return {center, {c * half.x + s * half.y, s * half.x + c * half.y, 0}};
}

float BoxCollider2D::DistanceTo(Vector2 p) const {
    const Vector3 center = worldCenter();
    const Vector2 half = worldHalfSize();
    // The point in the box's own frame: moved to its centre, turned back by its rotation.
    const float angle = -Radians(transform()->eulerZ());
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float dx = p.x - center.x;
    const float dy = p.y - center.y;
    const float localX = dx * c - dy * s;
    const float localY = dx * s + dy * c;
    // Clamping at 0 makes the inside distance 0. With half size (1, 1), local point (4, 5) lies 3
    // and 4 outside, so the distance is 5.
    const float outX = std::max(std::fabs(localX) - half.x, 0.0f);
    const float outY = std::max(std::fabs(localY) - half.y, 0.0f);
    return std::hypot(outX, outY);
}

void BoxCollider2D::BindFields(BoxCollider2D& b, FieldVisitor& f) {
    BindCommonFields(b, f);
    f.Field("size", b.size);
}

}  // namespace engine
