/*
 * Works out the world box of a sprite, numbers the renderers as they are made, and reads or writes
 * their fields. The box comes from the sprite's size and pivot, scaled and flipped first, then
 * turned about the pivot and moved to the object's position.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/Transform.h"
#include "engine/render/ColorField.h"
#include "engine/render/MaterialField.h"
#include "engine/render/SpriteResolver.h"

namespace engine {
namespace {

// Atomic, so that two renderers never get the same number, whichever threads make them.
std::atomic<std::uint64_t> gNextCreation{0};

}  // namespace

SpriteRenderer::SpriteRenderer() : creationIndex_(gNextCreation.fetch_add(1)) {}

Bounds SpriteRenderer::bounds() const {
    const Transform* t = transform();
    return BoundsAt(t->position(), t->eulerZ(), t->lossyScale());
}

Bounds SpriteRenderer::BoundsAt(Vector3 position, float eulerZ, Vector3 scale) const {
    // Without a sprite the box shrinks to the position alone.
    if (!sprite) return {position, {}};
    const Vector2 size = sprite->size();
    // Flipping mirrors about the pivot, which stays at the object's position. A sprite 2 units
    // wide with pivot x 0.25 spans -0.5 to 1.5; flipped, the pivot counts as 0.75 and it spans
    // -1.5 to 0.5.
    const float pivotX = flipX ? 1 - sprite->pivot.x : sprite->pivot.x;
    const float pivotY = flipY ? 1 - sprite->pivot.y : sprite->pivot.y;
    const float left = -pivotX * size.x * scale.x;
    const float right = (1 - pivotX) * size.x * scale.x;
    const float bottom = -pivotY * size.y * scale.y;
    const float top = (1 - pivotY) * size.y * scale.y;

    const float radians = eulerZ * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    Vector3 lo{kInf, kInf, position.z};
    Vector3 hi{-kInf, -kInf, position.z};
    // All four corners are turned, as any of them can be outermost; taking the minimum and maximum
    // also covers negative scales, which swap left with right or bottom with top.
    for (const Vector2 corner :
         {Vector2{left, bottom}, Vector2{right, bottom}, Vector2{left, top}, Vector2{right, top}}) {
        const float x = position.x + corner.x * c - corner.y * s;
        const float y = position.y + corner.x * s + corner.y * c;
        lo = {std::min(lo.x, x), std::min(lo.y, y), position.z};
        hi = {std::max(hi.x, x), std::max(hi.y, y), position.z};
    }
    return Bounds::FromMinMax(lo, hi);
}

void SpriteRenderer::BindFields(SpriteRenderer& r, FieldVisitor& f) {
    nlohmann::json key;
    if (!f.reading()) key = SpriteResolver::KeyOf(r.sprite);
    f.Field("sprite", key);
    // A key that is not a string leaves the sprite as it was; one that cannot be resolved sets it
    // to null.
    if (f.reading() && key.is_string()) r.sprite = SpriteResolver::Resolve(key.get<std::string>());
    ColorField(f, "color", r.color);
    f.Field("sortingLayer", r.sortingLayer);
    f.Field("sortingOrder", r.sortingOrder);
    f.Field("flipX", r.flipX);
    f.Field("flipY", r.flipY);
    MaterialField(f, "material", r.material);
}

}  // namespace engine
