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
//   BM_FeedbackFrame/Idle     (c) one frame (Player::Step of 1/60 s: updates, late updates, routines,
//   BM_FeedbackFrame/Effects  tweens; nothing draws) of ocean under the find-it HUD, with the game
//                   scene's covers, magnifier circle and cloud puffs built from
//                   content/resources/Scenes/Game.json, after 16 s of play so that the fish walk.
//                   Idle: nothing else runs. Effects: every 80 frames (untimed; the covers of the
//                   last start are gone by then) five finds start the label and five flying icons,
//                   and the completion fly, the miss marker, the magnifier circle on a sixth item
//                   and the disappearance of the three covers of areas 2 to 4 (covered again
//                   first) start; the next 18 frames, while all of them still run, are timed. CPU
//                   ms per frame. Counters, means over the timed frames: walkers (fish on the
//                   way), puffs (the level effect's active copies), and for Effects flying (icons
//                   out of their pool) and covers (covers disappearing).
// A missing file skips a benchmark with an error naming it; an error logged while loading ends it.
// A shared machine: compare figures of one run, not across machines.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "play/modes/UnlockAreaManager.h"
#include "play/props/UseMagnifier.h"
#include "play/feedback/AripartLine.h"
#include "play/feedback/ClickedMiss.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NetworkTools.h"
#include "framework/core/CommonPool.h"
#include "framework/localization/ILUtil.h"
#include "framework/storage/NativeDataManager.h"
#include "framework/views/ViewMgr.h"
#include "game/startup/GameManager.h"
#include "game/state/GameGlobalData.h"
#include "game/state/LocalData.h"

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

// The node of the shipped game scene named `name` (with its children), built; null when absent.
engine::GameObject* BuildGameSceneNode(const std::string& name) {
    std::ifstream in(engine::Application::resourcesPath() + "/Scenes/Game.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    // A copy: the walk goes through copies of the children lists.
    nlohmann::json found;
    const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        if (node.value("name", "") == name) found = node;
        for (const auto& child : node.value("children", nlohmann::json::array())) walk(child);
    };
    if (scene.is_object() && scene.contains("roots")) {
        for (const auto& root : scene["roots"]) walk(root);
    }
    return found.is_null() ? nullptr : engine::ObjectTree::Build(found);
}

// Ocean under the shown find-it HUD, with the game scene's covers, magnifier circle and cloud
// puffs, played for a while so that the fish walk.
struct FeedbackWorld {
    FeedbackWorld() : player(runtime) {
        bench_support::RequireOceanArchives();
        bench_support::ConsoleErrors errors;
        std::error_code ec;
        fs::remove_all(dataDir, ec);
        if (!engine::Application::SetPersistentDataPath(dataDir)) throw std::runtime_error("no data folder");
        engine::Screen::SetSize(1080, 1920);
        engine::TweenManager::Install(player);
        engine::EventSystem::Install(player);
        root = bench_support::MakeGameScene(player, kDelta);
        ph::NativeDataManager::ResetForTests();
        ph::LevelView::Register();
        ph::Map::UnlockAreaManager::Register();
        ph::UseMagnifier::Register();
        views = bench_support::MakeViewsAndGameRoot();
        // The game scene's pieces of feedback: covers, magnifier circle, the level effect's puff.
        engine::GameObject* coverNode = BuildGameSceneNode("UnlockAreaManager");
        engine::GameObject* circleNode = BuildGameSceneNode("MagnifierCircle");
        engine::GameObject* puff = BuildGameSceneNode("CloudPuff");
        if (coverNode == nullptr || circleNode == nullptr || puff == nullptr)
            throw std::runtime_error("the game scene lacks UnlockAreaManager, MagnifierCircle or CloudPuff");
        covers = coverNode->GetComponent<ph::Map::UnlockAreaManager>();
        root.levels->UseMagnifier = circleNode->GetComponent<ph::UseMagnifier>();
        puffs = root.levels->gameObject()->GetComponent<ph::EffecrManager>();
        puffs->effect = puff;
        ph::GameGlobalData::LocalData().SetHavePassedNoviceGuidance(true);
        root.levels->currentMapID = bench_support::kOceanID;
        root.levels->currentGameType = ph::GameType::FindIt;
        if (!bench_support::LoadToEnd(player, *root.levels, bench_support::PackagedOcean(), kDelta, kLoadTimeLimit))
            throw std::runtime_error("ocean did not load");
        ph::NetworkTools::ResetForTests();
        // The popups the finds queue (a new area) wait: only the frames are measured.
        root.levels->_currentPopupView = std::make_shared<const ph::Map::LevelPopupView>("Busy", nullptr);
        level = root.levels->MapLevelFindIt();
        views->ShowView<ph::LevelView>();
        for (int i = 0; i < 90 && !views->IsViewShow<ph::LevelView>(); ++i) player.Step(kDelta);
        hud = views->GetView<ph::LevelView>();
        if (hud == nullptr || !views->IsViewShow<ph::LevelView>() || level == nullptr)
            throw std::runtime_error("no HUD over ocean");
        line = engine::FindObjectOfType<ph::AripartLine>();
        if (line == nullptr) throw std::runtime_error("ocean has no path walkers");
        // 16 s: the first shoals are on their way (one every 6 to 12 s, 14 s across).
        for (int i = 0; i < 16 * 60; ++i) player.Step(kDelta);
        errors.ThrowIfAny();
    }
    ~FeedbackWorld() {
        bench_support::TearDownLevelWorld();
        ph::NativeDataManager::ResetForTests();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    FeedbackWorld(const FeedbackWorld&) = delete;
    FeedbackWorld& operator=(const FeedbackWorld&) = delete;

    // Up to `n` placed items not being found, in the level's order.
    std::vector<ph::Map::InteractionItem*> Items(std::size_t n) const {
        std::vector<ph::Map::InteractionItem*> items;
        for (const auto& [item, data] : level->FindItems()) {
            if (items.size() == n) break;
            if (item->gameObject()->isDestroying()) continue;
            if (auto* tap = item->gameObject()->GetComponent<ph::Map::InteractionItem>()) items.push_back(tap);
        }
        return items;
    }

    // Starts every feedback effect; false when ocean has too few items left.
    bool StartEffects() {
        const std::vector<ph::Map::InteractionItem*> items = Items(6);
        if (items.size() < 6) return false;
        // The covers of areas 2 to 4, put back when the last ones went, then their disappearance.
        if (covers->allWaveAnimationsMap.empty())
            covers->UnlockMapInit({2, 3, 4}, level->SpriteW, level->SpriteH, {}, false);
        covers->UnlockMapArea({1, 2, 3, 4}, level->SpriteW, level->SpriteH);
        root.levels->UseMagnifier->ShowCircle(items[5]->transform());
        engine::SpritePtr image;
        if (auto* sprite = items[5]->gameObject()->GetComponentInChildren<engine::SpriteRenderer>()) image = sprite->sprite;
        const std::string kind = level->FindItems().at(items[5]->transform()).prefabName;
        hud->ShowItemComplete(items[5]->transform()->position(), image, kind, {});
        hud->ClickedMiss()->ShowMiss(engine::Vector2{0, 0});
        for (std::size_t i = 0; i < 5; ++i) items[i]->ShowEffect();
        return true;
    }

    // Covers disappearing now (children of the covers' parent still there).
    int DisappearingCovers() const {
        return covers->transformPar ? covers->transformPar->childCount() - static_cast<int>(covers->allWaveAnimationsMap.size()) : 0;
    }
    // The level effect's active copies.
    int ActivePuffs() const {
        int active = 0;
        for (const auto& copy : puffs->gameObjects) active += copy && copy->activeSelf() ? 1 : 0;
        return active;
    }

    const fs::path dataDir = fs::temp_directory_path() / "picture-hunt-feedback-frame-bench";
    engine::Runtime runtime;
    engine::Player player;
    bench_support::LevelRoot root;
    // The views and the shown find-it HUD.
    ph::ViewMgr* views = nullptr;
    ph::LevelView* hud = nullptr;
    // The loaded level.
    ph::Map::MapLevelFindIt* level = nullptr;
    // The game scene's covers and the level effect.
    ph::Map::UnlockAreaManager* covers = nullptr;
    ph::EffecrManager* puffs = nullptr;
    // Ocean's line of fish.
    ph::AripartLine* line = nullptr;
};

// Frames between two starts of the effects, and the frames timed after each start.
constexpr int kEffectCycle = 80;
constexpr int kTimedPerCycle = 18;

// arg 0: idle; 1: with every feedback effect running.
void BM_FeedbackFrame(benchmark::State& state) {
    const bool effects = state.range(0) == 1;
    state.SetLabel(effects ? "Effects" : "Idle");
    std::unique_ptr<FeedbackWorld> world;
    try {
        world = std::make_unique<FeedbackWorld>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine::ObjectPool& icons = engine::ObjectPool::Get(ph::LevelView::kIconPool);
    double walkers = 0, flying = 0, disappearing = 0, puffs = 0;
    int timed = 0;
    for (auto _ : state) {
        if (effects && timed % kTimedPerCycle == 0) {
            state.PauseTiming();
            if (timed > 0) {
                for (int i = 0; i < kEffectCycle - kTimedPerCycle; ++i) world->player.Step(kDelta);
            }
            const bool started = world->StartEffects();
            state.ResumeTiming();
            if (!started) {
                state.SkipWithError("ocean ran out of items");
                break;
            }
        }
        world->player.Step(kDelta);
        ++timed;
        walkers += world->line->actions.Count();
        flying += icons.SpawnedCount();
        disappearing += world->DisappearingCovers();
        puffs += world->ActivePuffs();
    }
    const double n = timed > 0 ? timed : 1;
    state.counters["walkers"] = walkers / n;
    state.counters["puffs"] = puffs / n;
    if (effects) {
        state.counters["flying"] = flying / n;
        state.counters["covers"] = disappearing / n;
    }
}
// Ocean holds 136 placed items, five found per start: 24 starts of the effects.
BENCHMARK(BM_FeedbackFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(24 * kTimedPerCycle);

}  // namespace
