#pragma once
// Helpers of the drawing tests: solid and split textures made in memory, sprite objects, and a
// fixture with an off-screen renderer and a camera showing 20 screen pixels per world unit.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace render_test {

inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};

// A texture of one colour.
inline std::shared_ptr<engine::Texture> Solid(engine::Color32 color, int width = 100, int height = 100) {
    return engine::Texture::FromImage(engine::Image(width, height, color), "solid");
}

// A texture whose left half is `left` and right half `right`.
inline std::shared_ptr<engine::Texture> Split(engine::Color32 left, engine::Color32 right, int width = 200,
                                              int height = 100) {
    engine::Image image(width, height, left);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x) image.SetPixel(x, y, right);
    }
    return engine::Texture::FromImage(image, "split");
}

// Writes a PNG of one colour.
inline void WritePng(const std::filesystem::path& file, engine::Color32 color, int width, int height) {
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(engine::Image(width, height, color).SavePng(file));
}

// An object with a SpriteRenderer of the whole texture (100 pixels per unit) at `position`.
inline engine::SpriteRenderer* SpriteObject(std::shared_ptr<engine::Texture> texture,
                                            engine::Vector3 position, engine::Vector2 pivot = {0.5f, 0.5f}) {
    auto* go = engine::GameObject::Create("Sprite");
    go->transform()->SetPosition(position);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
    r->sprite = engine::Sprite::Create(std::move(texture), whole, pivot);
    return r;
}

// A 200 x 200 off-screen target, drawn by the frame loop, with a main camera at the origin
// showing 10 x 10 world units: world (0,0) is screen (100,100), one unit is 20 pixels.
class RenderTest : public test_support::EngineTest {
protected:
    RenderTest() {
        renderer = engine::OffscreenRenderer::Create({200, 200});
        system.Install(player, *renderer);
        auto* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<engine::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = engine::Color32{0, 0, 0, 255}.ToColor();
    }

    // The pixel at a screen point (origin bottom-left) of the last frame drawn.
    engine::Color32 At(int x, int y) {
        if (frame.empty()) frame = renderer->ReadPixels();
        return frame.GetPixel(x, frame.height() - 1 - y);
    }
    // Runs one frame of the loop, which draws and presents.
    void Draw() {
        Frames(1);
        frame = engine::Image();
    }

    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    engine::Camera* camera = nullptr;
    engine::Image frame;
};

}  // namespace render_test
