/*
 * Builds sprites only after checking their input, so a sprite that comes out of Create has a
 * texture, a rectangle with area inside it and a positive scale. The overload for a whole texture
 * works out the rectangle and goes through the same checks.
 */
#include "engine/render/Sprite.h"

#include <sstream>
#include <string>

#include "engine/core/Console.h"

namespace engine {
namespace {

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) {
        Console::LogError("A sprite needs a texture");
        return nullptr;
    }
    // Touching the far edge is allowed: in a texture 64 wide, x 32 with width 32 ends at 64 and
    // fits, while width 33 does not.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Console::LogError("A sprite rectangle " + Describe(rect) + " does not fit the texture " +
                          texture->name());
        return nullptr;
    }
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerUnit > 0)) {
        Console::LogError("A sprite of " + texture->name() + " needs positive pixels per unit");
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = texture->name();
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    // The null is passed on so that the other overload reports it.
    if (!texture) return Create(nullptr, {});
    const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole);
}

}  // namespace engine
