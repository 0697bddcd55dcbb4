/*
 * Runs each query as a full walk over the current runtime's objects, with no spatial index, so the
 * cost grows with the number of objects. ForEachCollider drops what the filter or the object's
 * state rules out, and each query then tests the survivors through DistanceTo or OverlapPoint.
 * SphereCast is SphereCastAll's first hit, so both agree on ties.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Runtime.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

// Calls fn on every collider a query may see, in hierarchy order.
template <typename F>
void ForEachCollider(const ColliderFilter& filter, F&& fn) {
    // Without a runtime the queries simply find nothing.
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return;
    runtime->ForEachObject([&](GameObject* go) {
        if (go->isDestroying()) return false;
        for (Collider2D* collider : go->GetComponents<Collider2D>()) {
            if (collider->isActiveAndEnabled() && filter.Accepts(*collider)) fn(*collider);
        }
        return false;
    });
}

}  // namespace

bool ColliderFilter::Accepts(const Collider2D& collider) const {
    const int layer = collider.layer();
    // The range check must come before the shift, since shifting by a negative count or by 32 or
    // more is undefined. A mask of 5 sees layers 0 and 2: for layer 2, 5 & 4 is not zero.
    if (layer < 0 || layer >= 32 || (layerMask & (1 << layer)) == 0) return false;
    if (!includeTriggers && collider.isTrigger) return false;
    for (const std::string& tag : ignoredTags) {
        if (collider.CompareTag(tag)) return false;
    }
    // The custom predicate runs last, so it is called only for colliders that passed the layer,
    // trigger and tag tests.
    return !accept || accept(collider);
}

Collider2D* Physics::OverlapPoint(Vector2 point, const ColliderFilter& filter) {
    Collider2D* found = nullptr;
    ForEachCollider(filter, [&](Collider2D& c) {
        // The walk goes on after a match, but the null check keeps the first one.
        if (found == nullptr && c.OverlapPoint(point)) found = &c;
    });
    return found;
}

std::vector<Collider2D*> Physics::OverlapCircleAll(Vector2 center, float radius,
                                                   const ColliderFilter& filter) {
    std::vector<Collider2D*> found;
    // A negative radius counts as 0, a point query.
    const float reach = std::max(radius, 0.0f) + kContactTolerance;
    ForEachCollider(filter, [&](Collider2D& c) {
        if (c.DistanceTo(center) <= reach) found.push_back(&c);
    });
    return found;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               const ColliderFilter& filter) {
    std::vector<RaycastHit> hits;
    // A ray nearly parallel to the xy plane would make the division below blow up.
    if (std::fabs(ray.direction.z) < 1e-6f) return hits;
    const float reach = std::max(radius, 0.0f) + kContactTolerance;
    ForEachCollider(filter, [&](Collider2D& c) {
        // From origin z -10 with direction z 1, a collider at z 0 is at distance 10; with
        // direction z -1 it is at -10, behind the origin, and is dropped.
        const float distance = (c.worldCenter().z - ray.origin.z) / ray.direction.z;
        if (distance < 0 || distance > maxDistance) return;
        const Vector3 point = ray.GetPoint(distance);
        if (c.DistanceTo(point.xy()) <= reach) hits.push_back({&c, point, distance});
    });
    // The sort must be stable so that hits at equal distance keep hierarchy order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                               const ColliderFilter& filter) {
    std::vector<RaycastHit> hits = SphereCastAll(ray, radius, maxDistance, filter);
    return hits.empty() ? RaycastHit{} : hits.front();
}

RaycastHit Physics::SphereCast(Vector3 origin, Vector3 direction, float radius, float maxDistance,
                               const ColliderFilter& filter) {
    return SphereCast(Ray(origin, direction), radius, maxDistance, filter);
}

}  // namespace engine
