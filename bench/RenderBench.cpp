// Cost of drawing a frame with the off-screen software renderer at the reference resolution.
//   BM_Frame2000Visible   2,000 scaled, turned sprites all in view: ms per frame.
//   BM_Frame2000Zoomed    the same sprites over a picture 4 x 4 screens large, zoomed in so about
//                         a sixteenth is in view; arg 1 culls, arg 0 draws every sprite.
//   BM_CullingRatio       both of the above in turn; counter all_over_visible = time drawing
//                         every sprite / time drawing only what is visible.
//   BM_CollectAndCull     the world pass with every sprite out of view and no background fill:
//                         the CPU cost of gathering, sorting and culling without drawing.
// Software drawing is slow by nature; figures are for comparison, not frame rate.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "SpriteField.h"
#include "engine/loop/Player.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 2000;

// A world of kSprites sprites spread over `spread` times the camera's view in each direction.
struct Scene {
    explicit Scene(float spread) : player(runtime) {
        renderer = engine::OffscreenRenderer::Create({1080, 1920});
        system.Install(player, *renderer);
        camera = bench::AddSpriteField(kSprites, spread, true);
        player.Step(1.0 / 60);  // uploads the textures
    }

    double FrameSeconds() {
        const auto start = std::chrono::steady_clock::now();
        player.Step(1.0 / 60);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    engine::Runtime runtime;
    engine::Player player;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    engine::Camera* camera = nullptr;
};

void BM_Frame2000Visible(benchmark::State& state) {
    Scene scene(1);
    for (auto _ : state) scene.player.Step(1.0 / 60);
    state.counters["drawn"] = scene.system.lastFrame().drawn;
}
BENCHMARK(BM_Frame2000Visible)->Unit(benchmark::kMillisecond);

void BM_Frame2000Zoomed(benchmark::State& state) {
    Scene scene(4);
    scene.system.SetCulling(state.range(0) != 0);
    for (auto _ : state) scene.player.Step(1.0 / 60);
    state.counters["drawn"] = scene.system.lastFrame().drawn;
    state.counters["culled"] = scene.system.lastFrame().culled;
}
BENCHMARK(BM_Frame2000Zoomed)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_CullingRatio(benchmark::State& state) {
    Scene scene(4);
    double visible = 0;
    double all = 0;
    for (auto _ : state) {
        scene.system.SetCulling(true);
        visible += scene.FrameSeconds();
        scene.system.SetCulling(false);
        all += scene.FrameSeconds();
    }
    state.counters["all_over_visible"] = visible > 0 ? all / visible : 0;
}
BENCHMARK(BM_CullingRatio)->Unit(benchmark::kMillisecond);

void BM_CollectAndCull(benchmark::State& state) {
    Scene scene(1);
    scene.camera->transform()->SetPosition({1000, 1000, -10});
    scene.camera->clearFlags = engine::CameraClearFlags::Nothing;
    for (auto _ : state) scene.system.DrawWorld(*scene.renderer);
    state.counters["culled"] = scene.system.lastFrame().culled;
}
BENCHMARK(BM_CollectAndCull)->Unit(benchmark::kMicrosecond);

}  // namespace
