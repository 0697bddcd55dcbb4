#pragma once
// A half-line in world space: an origin and a unit direction.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    // Unit length (a zero direction stays zero).
    Vector3 direction;

    constexpr Ray() = default;
    // Normalises `dir`.
    Ray(Vector3 from, Vector3 dir) : origin(from), direction(dir) {
        const float length = dir.magnitude();
        if (length > 0) direction = dir / length;
    }

    // The point `distance` along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
