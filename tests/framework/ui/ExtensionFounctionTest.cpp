/*
 * Compares pixels to show that one helper copies just the sprite's rectangle, the other copies the
 * whole texture, and a sprite without a texture gives null.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/ui/ExtensionFounction.h"

namespace ph {
namespace {

TEST(ExtensionFounctionTest, TextureCopiesOfASpriteHoldItsPixels) {
    engine::Image source(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Steps of 60 keep the largest value at 180, within a byte, and give each pixel its
            // own colour. Copy pixel (0, 0) must therefore be source (1, 2), which is {60, 120, 7,
            // 255}.
            source.SetPixel(x, y, {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 60), 7, 255});
        }
    }
    auto texture = engine::Texture::FromImage(source, "grid");
    engine::Sprite sprite;
    sprite.texture = texture;
    sprite.rect = {1, 2, 2, 2};
    auto part = ExtensionFounction::GetTexture2D(sprite);
    ASSERT_NE(part, nullptr);
    const engine::Image copy = part->ReadPixels();
    ASSERT_EQ(copy.width(), 2);
    ASSERT_EQ(copy.height(), 2);
    EXPECT_EQ(copy.GetPixel(0, 0), source.GetPixel(1, 2));
    EXPECT_EQ(copy.GetPixel(1, 1), source.GetPixel(2, 3));

    auto whole = ExtensionFounction::GetOnlyReadTexture2D(sprite);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->ReadPixels().GetPixel(3, 3), source.GetPixel(3, 3));
    EXPECT_EQ(ExtensionFounction::GetTexture2D(engine::Sprite{}), nullptr);
}

}  // namespace
}  // namespace ph
