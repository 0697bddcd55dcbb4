#pragma once
// A rectangle of a texture drawn as a unit: its pixel rectangle, pivot and pixels per unit.
// Sprites are shared (SpriteRenderers, atlases and caches hold them by SpritePtr).

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
    std::string name;
    Rect rect;                  // in texture pixels, from the texture's top-left corner
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect, (0,0) at its bottom-left corner
    float pixelsPerUnit = 100;
    std::shared_ptr<Texture> texture;
    // The text that names this sprite in object trees ("Props/coin"); empty for sprites made in code.
    std::string key;
    // The widths of the edges a sliced image keeps unstretched, in texture pixels: x left, y bottom,
    // z right, w top (all 0: the sprite has none and a sliced image draws it stretched whole).
    Vector4 border{0, 0, 0, 0};

    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

    // A sprite of `rect` of `texture`. Null and a console error when the texture is null, the
    // rectangle is empty or leaves the texture, or pixelsPerUnit is not positive.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // A sprite of the whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    // Size in world units: rect / pixelsPerUnit.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace engine
