// A frame of level play and the tap test over the shipped "ocean" picture, loaded by the level
// manager from its packaged files (the find-it level object a screen builds) into a world set up
// as the game scene holds level play: the level manager, the touch manager, the culling, the cloud
// effect and the music manager on one root, a main camera, the view canvas with the find-it HUD's
// template over the picture (so the touch update's user-interface test meets its bar and button),
// input injection, the event system and tweens on the frame loop, a 1080 x 1920 screen, and a data
// folder of its own under the system's temporary folder, removed after.
//
//   BM_DragFrame    (a) one frame (Player::Step of 1/60 s: every component's update, the touch
//                   update, the culling step, routines, tweens; nothing draws) while one finger
//                   drags the picture, 24 px a frame, 90 frames one way, then back. The time is the
//                   CPU time per frame in ms; target <= 0.5 ms. Counter: camera_travel (world
//                   units the camera moved over the run: the drag really pans).
//   BM_Tap/hit      (b) the hit test of a released touch (GameTouchManager::Raycast: the sphere
//   BM_Tap/miss     cast over every collider of the picture, then the dispatch to
//                   OnClickCollider), in us per tap, on an item's screen position and on open
//                   water. The dispatch goes to a counting handler, not to the find, so the item
//                   stays for the next tap. Counters: colliders (in the picture), dispatched
//                   (taps handed on per iteration: 1 for the hit, 0 for the miss).
// A missing file skips a benchmark with an error naming it; an error logged while loading ends it.
// A shared machine: compare figures of one run, not across machines.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "ConsoleErrors.h"
#include "LevelWorld.h"

#include "engine/EngineComponents.h"
#include "engine/async/WorkerPool.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Player.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteResolver.h"
#include "engine/data/Resources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ViewLayers.h"
#include "framework/FrameworkComponents.h"
#include "framework/assets/AssetBundleMgr.h"
#include "framework/audio/MusicManager.h"
#include "engine/data/ObjectTree.h"
#include "game/content/MapAsset.h"
#include "game/content/PackagePictureConfig.h"
#include "play/feedback/EffecrManager.h"
#include "play/feedback/EliminateManager.h"
#include "play/hud/LevelView.h"
#include "play/input/GameTouchManager.h"
#include "play/input/InteractionItem.h"
#include "play/level/LevelManager.h"
#include "play/modes/MapLevelFindIt.h"

namespace {

namespace fs = std::filesystem;

constexpr double kDelta = 1.0 / 60.0;
constexpr auto kLoadTimeLimit = std::chrono::seconds(30);
// The drag: pixels a frame, and frames before it turns back.
constexpr float kDragStep = 24;
constexpr int kDragLeg = 90;

// A fresh world with the game scene's managers of level play and ocean loaded into it.
struct OceanWorld {
    OceanWorld() : player(runtime) {
        bench_support::RequireOceanArchives();
        bench_support::ConsoleErrors errors;
        std::error_code ec;
        fs::remove_all(dataDir, ec);
        if (!engine::Application::SetPersistentDataPath(dataDir)) throw std::runtime_error("no data folder");
        engine::Screen::SetSize(1080, 1920);
        input.Install(player, false);
        engine::EventSystem::Install(player);
        engine::TweenManager::Install(player);
        const bench_support::LevelRoot root = bench_support::MakeGameScene(player, kDelta);
        levels = root.levels;
        touch = root.touch;
        camera = root.camera;
        levels->gameObject()->AddComponent<ph::MusicManager>();
        touch->scaleSensitivity = 20;

        // The find-it HUD's template on the view canvas's level layer.
        ph::LevelView::Register();
        std::shared_ptr<const engine::Prefab> hud = engine::Resources::LoadPrefab("Views/LevelView");
        if (!hud) throw std::runtime_error("no template Views/LevelView");
        engine::Instantiate(*hud, engine::ViewLayers::Build()->Root(engine::EViewLayer::LevelLayer));

        auto level = bench_support::PackagedOcean();
        const bool done = bench_support::LoadToEnd(player, *levels, level, kDelta, kLoadTimeLimit);
        errors.ThrowIfAny();
        if (!done || levels->currentMapBase != level || !touch->isTouch) throw std::runtime_error("ocean did not load");
        // A few frames for the culling and the animators to settle.
        for (int i = 0; i < 10; ++i) player.Step(kDelta);
    }
    ~OceanWorld() {
        engine::WorkerPool::WaitIdle();
        ph::AssetBundleMgr::UnloadAllAssetBundles();
        engine::SpriteResolver::Set({});
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    OceanWorld(const OceanWorld&) = delete;
    OceanWorld& operator=(const OceanWorld&) = delete;

    // The nearest collider under a screen point with the tap's radius, or null.
    engine::Collider2D* Under(engine::Vector2 screen) const {
        return engine::Physics::SphereCast(camera->ScreenPointToRay({screen.x, screen.y, 0}), touch->radius).collider;
    }

    // The world's data folder.
    const fs::path dataDir = fs::temp_directory_path() / "picture-hunt-level-frame-bench";
    engine::Runtime runtime;
    engine::Player player;
    engine::InputSystem input;
    ph::Map::LevelManager* levels = nullptr;
    ph::GameTouchManager* touch = nullptr;
    engine::Camera* camera = nullptr;
};

// The world, or null after skipping the benchmark with the reason.
std::unique_ptr<OceanWorld> MakeWorld(benchmark::State& state) {
    try {
        return std::make_unique<OceanWorld>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_DragFrame(benchmark::State& state) {
    std::unique_ptr<OceanWorld> world = MakeWorld(state);
    if (!world) return;
    engine::Vector2 finger{540, 1200};
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, finger);
    world->player.Step(kDelta);
    float direction = 1;
    int leg = 0;
    float travel = 0;
    for (auto _ : state) {
        if (++leg == kDragLeg) {
            leg = 0;
            direction = -direction;
        }
        finger.x += direction * kDragStep;
        const engine::Vector3 before = world->camera->transform()->position();
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, finger);
        world->player.Step(kDelta);
        travel += std::fabs(world->camera->transform()->position().x - before.x);
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, finger);
    world->player.Step(kDelta);
    state.counters["camera_travel"] = travel;
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// arg 0: on an item; 1: on open water.
void BM_Tap(benchmark::State& state) {
    const bool hit = state.range(0) == 0;
    state.SetLabel(hit ? "hit" : "miss");
    std::unique_ptr<OceanWorld> world = MakeWorld(state);
    if (!world) return;
    // A screen point whose nearest collider is an item, or where there is none.
    std::optional<engine::Vector2> point;
    for (float y = 100; y < 1900 && !point; y += 20) {
        for (float x = 40; x < 1060 && !point; x += 20) {
            engine::Collider2D* under = world->Under({x, y});
            const bool item = under != nullptr && under->GetComponent<ph::Map::InteractionItem>() != nullptr;
            if (hit ? item : under == nullptr) point = engine::Vector2{x, y};
        }
    }
    if (!point) {
        state.SkipWithError(hit ? "no item on screen" : "no open water on screen");
        return;
    }
    int dispatched = 0;
    world->touch->OnClickCollider.Clear();
    world->touch->OnClickCollider.Add(
        engine::Delegate<void(engine::Collider2D*)>::Make(&dispatched, [&dispatched](engine::Collider2D*) { ++dispatched; }));
    // A still touch released at the point, with the touch update off: the frame's input then
    // shows the release for every call below.
    world->touch->StopTouch();
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, *point);
    world->player.Step(kDelta);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, *point);
    world->player.Step(kDelta);
    world->touch->isMove = false;
    for (auto _ : state) world->touch->Raycast();
    state.counters["colliders"] = static_cast<double>(world->runtime.FindObjectsOfType<engine::Collider2D>().size());
    state.counters["dispatched"] = static_cast<double>(dispatched) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Tap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
