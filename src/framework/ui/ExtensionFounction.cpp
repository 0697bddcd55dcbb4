/*
 * Makes sprites and textures from existing ones and wraps log text in colour tags. Both texture
 * copies read the source's pixels into an image and build a new texture from it, leaving the
 * source as it was.
 */
#include "framework/ui/ExtensionFounction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/core/GameLog.h"

namespace ph {

std::shared_ptr<engine::Sprite> ExtensionFounction::GetSprite(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return nullptr;
    // A 64 × 32 texture gives a rectangle at (1, 1) of size 62 × 30.
    const engine::Rect inset{1, 1, static_cast<float>(texture->width() - 2),
                             static_cast<float>(texture->height() - 2)};
    return engine::Sprite::Create(std::move(texture), inset, {0, 0});
}

std::string ExtensionFounction::ColorTag(const std::string& msg, engine::Color color) {
    // Clamping first keeps each channel within two hex digits, so six digits and the terminator
    // fit in the buffer; 0.5 rounds to 128, written 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return "<color=#" + std::string(hex) + ">" + msg + "</color>";
}

void ExtensionFounction::LogColor(const std::string& msg, engine::Color color, LogType type) {
    switch (type) {
        case LogType::Error:
            GameLog::LogError(ColorTag(msg, color));
            return;
        case LogType::Log:
        case LogType::Warning:
            return;
        // Assert and Exception end up here.
        default:
            throw std::out_of_range("LogColor: unsupported log type");
    }
}

std::shared_ptr<engine::Texture> ExtensionFounction::GetTexture2D(const engine::Sprite& sprite) {
    if (!sprite.texture) return nullptr;
    const engine::Image all = sprite.texture->ReadPixels();
    // The casts drop fractions: a rectangle starting at 10.7 is copied from pixel 10.
    const int x0 = static_cast<int>(sprite.rect.x);
    const int y0 = static_cast<int>(sprite.rect.y);
    const int w = static_cast<int>(sprite.rect.width);
    const int h = static_cast<int>(sprite.rect.height);
    engine::Image part(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Where the rectangle reaches past the texture's right or upper edge, the new image
            // keeps its initial pixels.
            if (x0 + x < all.width() && y0 + y < all.height()) part.SetPixel(x, y, all.GetPixel(x0 + x, y0 + y));
        }
    }
    return engine::Texture::FromImage(part, sprite.name + "_copy");
}

std::shared_ptr<engine::Texture> ExtensionFounction::GetOnlyReadTexture2D(const engine::Sprite& sprite) {
    if (!sprite.texture) return nullptr;
    // The sprite's rectangle plays no part here, unlike in GetTexture2D.
    return engine::Texture::FromImage(sprite.texture->ReadPixels(), sprite.texture->name() + "_readable");
}

}  // namespace ph
