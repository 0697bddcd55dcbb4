// Cost of a frame with a user interface, off-screen software renderer at the reference resolution.
//   BM_FrameSpritesAndUi   2,000 scaled, turned sprites in view and a canvas of 200 elements
//                          (120 images, 40 texts, 40 buttons with an image each): ms per frame.
//   BM_UiPass              the canvas alone drawn over a cleared target: ms per frame.
//   BM_UiLayoutAndRaycast  the CPU side without drawing: one canvas update (scale and layout of
//                          the 200 elements in rows) and one hit test through them.
// Software drawing is slow by nature; figures are for comparison, not frame rate.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SpriteField.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/loop/Player.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderPass.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kImages = 120;
constexpr int kTexts = 40;
constexpr int kButtons = 40;

struct Scene {
    explicit Scene(bool withSprites) : player(runtime) {
        renderer = engine::OffscreenRenderer::Create({1080, 1920});
        system.Install(player, *renderer);
        engine::UiRenderPass::Install(system);
        if (withSprites) AddSprites();
        AddCanvas();
        player.Step(1.0 / 60);  // uploads the textures and draws the texts once
    }

    void AddSprites() { bench::AddSpriteField(kSprites, 1, false); }

    void AddCanvas() {
        engine::RectTransform* root = engine::RectTransform::Create("Canvas");
        root->gameObject()->AddComponent<engine::Canvas>();
        root->gameObject()->AddComponent<engine::CanvasScaler>();
        root->gameObject()->AddComponent<engine::GraphicRaycaster>();
        root->gameObject()->GetComponent<engine::Canvas>()->UpdateRect();
        engine::RectTransform* panel = engine::RectTransform::Create("Panel", root);
        panel->StretchToParent();
        auto* grid = panel->gameObject()->AddComponent<engine::GridLayoutGroup>();
        grid->cellSize = {120, 100};
        grid->spacing = {10, 10};
        grid->padding = {20, 20, 40, 40};
        auto icon = engine::Sprite::Create(
            engine::Texture::FromImage(engine::Image(64, 64, {250, 200, 40, 255}), "icon"));
        for (int i = 0; i < kImages; ++i) {
            auto* image = engine::RectTransform::Create("Image", panel)
                              ->gameObject()
                              ->AddComponent<engine::ui::Image>();
            if (i % 2 == 0) image->sprite = icon;
            image->color = {1, 1, 1, 0.8f};
        }
        for (int i = 0; i < kTexts; ++i) {
            auto* text =
                engine::RectTransform::Create("Text", panel)->gameObject()->AddComponent<engine::Text>();
            text->text = "Level " + std::to_string(i + 1);
            text->fontSize = 30;
            text->alignment = engine::TextAnchor::MiddleCenter;
        }
        for (int i = 0; i < kButtons; ++i) {
            auto* image = engine::RectTransform::Create("Button", panel)
                              ->gameObject()
                              ->AddComponent<engine::ui::Image>();
            image->sprite = icon;
            image->gameObject()->AddComponent<engine::Button>();
        }
    }

    engine::Runtime runtime;
    engine::Player player;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

void BM_FrameSpritesAndUi(benchmark::State& state) {
    Scene scene(true);
    for (auto _ : state) scene.player.Step(1.0 / 60);
    state.counters["sprites"] = scene.system.lastFrame().drawn;
    state.counters["ui_drawn"] = engine::UiRenderPass::lastDrawCount();
}
BENCHMARK(BM_FrameSpritesAndUi)->Unit(benchmark::kMillisecond);

void BM_UiPass(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) {
        scene.renderer->Clear({0, 0, 0, 1});
        engine::UiRenderPass::Draw(*scene.renderer);
        scene.renderer->Present();
    }
    state.counters["ui_drawn"] = engine::UiRenderPass::lastDrawCount();
}
BENCHMARK(BM_UiPass)->Unit(benchmark::kMillisecond);

void BM_UiLayoutAndRaycast(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) {
        engine::Canvas::ForceUpdateCanvases();
        benchmark::DoNotOptimize(engine::GraphicRaycaster::RaycastAll({540, 960}));
    }
}
BENCHMARK(BM_UiLayoutAndRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
