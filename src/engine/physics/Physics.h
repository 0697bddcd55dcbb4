#pragma once
// Queries against the 2D colliders of the loaded scenes. A query sees a collider while it is
// enabled, its object is active in the hierarchy and not being destroyed, and the filter lets it
// through. Colliders are visited in hierarchy order (scene load order, then depth-first in sibling
// order, a parent before its children, components in the order they were added), and every list
// a query returns, and every tie it breaks, follows that order.
//
// The tap test is SphereCast: a sphere of `radius` moves along a ray (the camera's ray through
// the tapped point) and the nearest collider it touches is hit. A 2D collider lies flat in the
// plane z = its object's world z, so the sphere touches it where the ray crosses that plane, if
// the collider's shape comes within `radius` of the crossing point. The distance of a hit is the
// distance along the ray to that plane; the nearest hit is the one of least distance, and of
// colliders at the same distance the first in hierarchy order. For a ray along ±z (what an
// orthographic camera gives) this is the exact swept-sphere test; a ray parallel to the xy plane
// crosses no collider's plane and hits nothing.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider2D;

// Which colliders a query may return.
struct ColliderFilter {
    // Bit n set: colliders on layer n are seen.
    int layerMask = ~0;
    bool includeTriggers = true;
    // Colliders whose object has one of these tags are skipped.
    std::vector<std::string> ignoredTags;
    // When set, only colliders it returns true for are seen.
    std::function<bool(const Collider2D&)> accept;

    bool Accepts(const Collider2D& collider) const;
};

struct RaycastHit {
    // The collider hit; null when nothing was.
    Collider2D* collider = nullptr;
    // The point where the ray crosses the collider's plane (the sphere's centre at the hit).
    Vector3 point;
    // Distance along the ray from its origin to `point`.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The first collider (hierarchy order) on or around a world point; null when none.
    static Collider2D* OverlapPoint(Vector2 point, const ColliderFilter& filter = {});
    // Every collider whose shape comes within `radius` of `center`, in hierarchy order.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     const ColliderFilter& filter = {});

    // The nearest collider touched by a sphere of `radius` moving along the ray from its origin up
    // to `maxDistance`; an empty hit when none. Colliders behind the origin are not hit.
    static RaycastHit SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                 const ColliderFilter& filter = {});
    static RaycastHit SphereCast(Vector3 origin, Vector3 direction, float radius,
                                 float maxDistance = kInfinity, const ColliderFilter& filter = {});
    // Every collider the same cast touches, nearest first (ties in hierarchy order).
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 const ColliderFilter& filter = {});
};

}  // namespace engine
