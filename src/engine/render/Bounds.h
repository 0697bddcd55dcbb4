#pragma once
// An axis-aligned box in world space: a centre and half-sizes.

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis

    Vector3 size() const { return extents * 2; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) / 2, (hi - lo) / 2}; }

    // Edges included.
    bool Contains(Vector3 p) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Whether the boxes share any point (touching edges count).
    bool Intersects(const Bounds& o) const {
        const Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y && lo.z <= ohi.z &&
               olo.z <= hi.z;
    }
    // Grows the box to take in a point.
    void Encapsulate(Vector3 p) {
        const Vector3 lo = min(), hi = max();
        *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
};

}  // namespace engine
