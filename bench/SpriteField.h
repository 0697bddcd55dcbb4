/*
 * Builds a repeatable scene in the current object world and hands back its camera for the caller
 * to measure with. The eight textures and sprites are made once and shared by the props in
 * rotation, so a larger `count` adds objects but no textures.
 */
#pragma once
// The sprite scene of the drawing benchmarks: a main camera 1920 pixels high (100 pixels per unit)
// over `count` turned and scaled sprites of eight shades, spread over `spread` times its view.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace bench {

inline engine::Camera* AddSpriteField(int count, float spread, bool sortingOrders) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Half the view height in units: 2 * 9.6 * 100 = 1920 pixels.
    camera->orthographicSize = 9.6f;

    std::vector<engine::SpritePtr> sprites;
    for (int i = 0; i < 8; ++i) {
        // Runs from 40 to 215 (40 + 25 * 7), so both it and 255 - shade fit a byte.
        const auto shade = static_cast<std::uint8_t>(40 + 25 * i);
        engine::Image image(128, 128, {shade, static_cast<std::uint8_t>(255 - shade), 128, 255});
        sprites.push_back(engine::Sprite::Create(engine::Texture::FromImage(image, "tile")));
    }
    // The fixed seed keeps runs comparable; an extra or reordered draw in the loop below would
    // change the layout.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-5.4f * spread, 5.4f * spread);
    std::uniform_real_distribution<float> y(-9.6f * spread, 9.6f * spread);
    std::uniform_real_distribution<float> scale(0.5f, 1.5f);
    std::uniform_real_distribution<float> angle(0, 360);
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Prop");
        go->transform()->SetPosition({x(random), y(random), 0});
        const float s = scale(random);
        go->transform()->SetLocalScale({s, s, 1});
        go->transform()->SetLocalEulerZ(angle(random));
        auto* r = go->AddComponent<engine::SpriteRenderer>();
        r->sprite = sprites[static_cast<std::size_t>(i) % sprites.size()];
        // Neighbours in creation order get different orders, 0 to 4.
        if (sortingOrders) r->sortingOrder = i % 5;
    }
    return camera;
}

}  // namespace bench
