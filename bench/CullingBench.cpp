// Cost of the visibility culling over the shipped "ocean" picture (content/packaged/Android: map,
// scene and find-it archives, the positions file LevelResources/ocean_TreasurePosAsset), set up the
// way the level loading sets it up: the 16 tiles, the scene's decorations by name (the map data's
// animation groups), the carriers and the find-it items laid out from the positions file, all
// registered with EliminateManager, culling started over the whole picture. A camera of size 6
// (12 x 6.75 units on the portrait screen) pans across the picture along rows 6 units apart, a
// quarter of a unit a step, back and forth.
//
//   BM_CullingStep      (a) one culling step (EliminateManager::Update) as the camera pans, in us:
//                       the part of the 0.5 ms frame budget of touch, camera and taps that culling
//                       takes. Counters: allocs_per_step (heap allocations by the step, after one
//                       pass to warm up: 0), cells, steps (the length of the pan).
//   BM_Frame/culling    (b) one frame at 1080 x 1920 with the software renderer: the culling step
//                       and the draw of what it left on.
//   BM_Frame/overlap_only   the same views with only the sprites whose bounds meet the view
//                       enabled (the engine's own test): what a perfect culling would draw.
//   BM_Frame/everything     the same views with every sprite enabled and the engine's view test
//                       off: every sprite drawn, for reference.
//   BM_Frame/no_grid    every sprite enabled, the engine's view test on: the picture without
//                       this culling.
// Each BM_Frame row draws its own frame and the overlap_only frame of the same view in turn; the
// row's time is its own frame (the mean over the views), and over_overlap_only is the sum of
// its frames over the sum of the overlap_only frames (target for culling: <= 1.2).
// A missing file skips the benchmark with an error naming it; an error logged while setting up
// ends it. Software drawing and a shared machine: compare figures of one run, not across machines.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConsoleErrors.h"

#include "engine/content/ArchiveSprites.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/EngineComponents.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTree.h"
#include "engine/data/Prefab.h"
#include "engine/loop/Player.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/scenes/SceneManager.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/PackagePictureConfig.h"
#include "game/content/map/LevelData.h"
#include "game/content/map/MapLevelData.h"
#include "play/feedback/EliminateManager.h"
#include "play/feedback/AripartLine.h"
#include "play/input/InteractionItem.h"

// Heap allocations on this thread, counted by the replaced operator new (every form that is not
// over-aligned; the over-aligned ones stay the library's, in pairs).
namespace {
thread_local long tAllocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++tAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++tAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMapID = "ocean";
constexpr const char* kPositionsAddress = "LevelResources/ocean_TreasurePosAsset";
constexpr float kCameraSize = 6;
constexpr float kPictureW = 42;
constexpr float kPictureH = 69.6f;
// The views a BM_Frame row draws, spread evenly along the pan.
constexpr int kFrameViews = 24;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::shared_ptr<engine::AssetBundle> OpenOrThrow(const fs::path& file) {
    if (!fs::exists(file)) throw std::runtime_error("missing " + file.string());
    engine::AssetBundleLoadResult loaded = engine::AssetBundle::LoadFromFile(file);
    if (!loaded) throw std::runtime_error(loaded.message);
    return loaded.bundle;
}

engine::Transform* FindOrThrow(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (found == nullptr) throw std::runtime_error(std::string("the ocean scene has no ") + name);
    return found->transform();
}

// The camera's path: rows 6 units apart from the bottom of the picture up, left to right, then right
// to left, a quarter of a unit a step, the view always inside the picture.
std::vector<engine::Vector2> PanPath() {
    const float halfW = kCameraSize * 1080.0f / 1920.0f;
    std::vector<engine::Vector2> path;
    bool rightward = true;
    for (float y = kCameraSize; y <= kPictureH - kCameraSize; y += 6) {
        std::vector<engine::Vector2> row;
        for (float x = halfW; x <= kPictureW - halfW; x += 0.25f) row.push_back({x, y});
        if (!rightward) std::reverse(row.begin(), row.end());
        path.insert(path.end(), row.begin(), row.end());
        rightward = !rightward;
    }
    return path;
}

// The ocean picture in a fresh world drawing into a 1080 x 1920 off-screen target, registered with
// the culling and culling started.
struct OceanWorld {
    OceanWorld() : player(runtime) {
        engine::RegisterEngineComponents();
        ph::Map::InteractionItem::Register();
        ph::AripartLine::Register();  // the path walkers of the picture's scene
        engine::ArchiveSprites::Install();
        bench_support::ConsoleErrors errors;

        map = OpenOrThrow(ph::PackagePictureConfig::GetPackageAssetPath(kMapID, "MapAsset"));
        scene = OpenOrThrow(ph::PackagePictureConfig::GetPackageAssetPath(kMapID, "SceneAsset"));
        adapter = OpenOrThrow(ph::PackagePictureConfig::GetPackageAssetPath(kMapID, "AdapterAsset"));
        const fs::path catalogFile = engine::Application::ContentRoot() / "catalog.json";
        const auto catalog = engine::ContentCatalog::Load(catalogFile);
        const engine::CatalogEntry* entry = catalog.Find(kPositionsAddress);
        if (entry == nullptr) throw std::runtime_error("missing " + catalogFile.string() + " or " + kPositionsAddress);
        const fs::path positionsFile = engine::Application::ContentRoot() / entry->location.internalId;
        if (!fs::exists(positionsFile)) throw std::runtime_error("missing " + positionsFile.string());

        renderer = engine::OffscreenRenderer::Create({1080, 1920});
        if (!renderer) throw std::runtime_error("cannot make an off-screen renderer");
        system.Install(player, *renderer);
        if (!engine::SceneManager::LoadScene("ocean_scene", engine::LoadSceneMode::Additive)) {
            throw std::runtime_error("the scene ocean_scene did not load");
        }

        engine::GameObject* game = engine::GameObject::Create("Game");
        game->AddComponent<ph::EliminateManager>();
        manager = ph::EliminateManager::Instance();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = kCameraSize;

        auto mapDataText = map->LoadAsset<engine::TextAsset>("ocean_MapData");
        if (!mapDataText) throw std::runtime_error("the map archive has no ocean_MapData");
        mapData = std::make_shared<ph::Map::MapLevelData>(
            ph::SerializeTools::JsonConvertStringToObj<ph::Map::MapLevelData>(mapDataText->text()));

        // The find-it items, as the find-it mode lays them out and registers them.
        const auto positions = ph::SerializeTools::JsonConvertStringToObj<ph::Map::LevelData>(ReadFile(positionsFile));
        engine::Transform* fixed = FindOrThrow("Treasures");
        engine::Transform* random = FindOrThrow("RandomTreasures");
        for (const auto& item : positions.findItem) Place(item.prefabName, item.pos, item.sortingOrder, fixed);
        for (std::size_t i = 0; i < positions.randomItem.size() && i < positions.randomPosAndOder.size(); ++i) {
            Place(positions.randomItem[i].prefabName, positions.randomPosAndOder[i].key,
                  positions.randomPosAndOder[i].value, random);
        }

        // The decorations by name, the carriers, the tiles; then culling starts.
        manager->ReInitEliminate(
            std::shared_ptr<const ph::EliminateManager::NameGroups>(mapData, &mapData->needSyncAnimation));
        const std::vector<std::string>& own = mapData->NotNeedCommonAnimation();
        engine::Transform* ordinary = FindOrThrow("Ordinary");
        for (int i = 0; i < ordinary->childCount(); ++i) {
            engine::Transform* child = ordinary->GetChild(i);
            if (std::find(own.begin(), own.end(), child->name()) != own.end()) {
                manager->AddLevelItemSprite(child, false);
                manager->TryAddAnimationBatchItem(child, child->name());
            } else {
                manager->AddLevelItemSprite(child, true);
            }
        }
        engine::Transform* carriers = FindOrThrow("TreasuresOnWhatAnimation");
        for (int i = 0; i < carriers->childCount(); ++i) manager->AddLevelItemSprite(carriers->GetChild(i), true);
        engine::Vector2 tile;
        engine::Transform* tiles = FindOrThrow("Map");
        for (int i = 0; i < tiles->childCount(); ++i) {
            engine::Transform* child = tiles->GetChild(i);
            auto sprite = map->LoadAsset<engine::Sprite>(child->name());
            if (!sprite) throw std::runtime_error("the map archive has no sprite " + child->name());
            auto* tileRenderer = child->GetComponent<engine::SpriteRenderer>();
            tileRenderer->sprite = sprite;
            tile = sprite->size();
            manager->AddMap(child->position().xy(), tile.x, tile.y, tileRenderer);
        }
        manager->StartEliminate(tile.x, tile.y,
                                {tile.x * static_cast<float>(mapData->mapPosW), tile.y * static_cast<float>(mapData->mapPosH)},
                                camera);
        renderers = runtime.FindObjectsOfType<engine::SpriteRenderer>();

        // One frame over the whole picture puts every texture on the renderer.
        LookAt({kPictureW / 2, kPictureH / 2});
        camera->orthographicSize = kPictureH / 2;
        system.SetCulling(false);
        system.DrawFrame();
        system.SetCulling(true);
        camera->orthographicSize = kCameraSize;
        errors.ThrowIfAny();
    }
    ~OceanWorld() { engine::SpriteResolver::Set({}); }
    OceanWorld(const OceanWorld&) = delete;
    OceanWorld& operator=(const OceanWorld&) = delete;

    void Place(const std::string& kind, engine::Vector2 pos, int order, engine::Transform* parent) {
        auto prefab = adapter->LoadAsset<engine::Prefab>(kind);
        if (!prefab) throw std::runtime_error("the adapter archive has no template " + kind);
        engine::GameObject* item = engine::Instantiate(*prefab, parent);
        item->transform()->SetLocalPosition({pos.x, pos.y, 0});
        for (auto* r : item->GetComponentsInChildren<engine::SpriteRenderer>()) r->sortingOrder += order;
        manager->AddLevelItemSprite(item->transform(), true);
    }

    void LookAt(engine::Vector2 centre) { camera->transform()->SetPosition({centre.x, centre.y, -10}); }

    // The renderers' switches, to put back after a frame drawn another way.
    std::vector<bool> Flags() const {
        std::vector<bool> flags;
        for (const auto* r : renderers) flags.push_back(r->enabled());
        return flags;
    }
    void Restore(const std::vector<bool>& flags) {
        for (std::size_t i = 0; i < renderers.size(); ++i) renderers[i]->SetEnabled(flags[i]);
    }
    // Only the sprites whose bounds meet the camera's view (the engine's own test) switched on.
    void OnlyOverlapping() {
        const engine::Rect view = camera->viewRect();
        for (auto* r : renderers) {
            const engine::Bounds b = r->bounds();
            const engine::Vector3 lo = b.min(), hi = b.max();
            r->SetEnabled(!(hi.x < view.x || lo.x > view.xMax() || hi.y < view.y || lo.y > view.yMax()));
        }
    }
    void AllOn() {
        for (auto* r : renderers) r->SetEnabled(true);
    }

    double TimedFrameMs() {
        const Clock::time_point start = Clock::now();
        system.DrawFrame();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    engine::SdlContext sdl;
    engine::Runtime runtime;
    engine::Player player;
    std::shared_ptr<engine::AssetBundle> map, scene, adapter;
    std::shared_ptr<ph::Map::MapLevelData> mapData;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
    ph::EliminateManager* manager = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::SpriteRenderer*> renderers;
};

std::unique_ptr<OceanWorld> MakeWorld(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
        return std::make_unique<OceanWorld>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_CullingStep(benchmark::State& state) {
    auto world = MakeWorld(state);
    if (!world) return;
    const std::vector<engine::Vector2> path = PanPath();
    for (const engine::Vector2 p : path) {  // one pass to warm up: the reused lists reach their size
        world->LookAt(p);
        world->manager->Update();
    }
    std::size_t k = 0;
    long allocations = 0;
    long steps = 0;
    for (auto _ : state) {
        world->LookAt(path[k]);
        k = k + 1 == path.size() ? 0 : k + 1;
        const long before = tAllocations;
        world->manager->Update();
        allocations += tAllocations - before;
        ++steps;
    }
    state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(allocations) / static_cast<double>(steps) : 0;
    state.counters["cells"] = static_cast<double>(world->manager->AreaStatus().size());
    state.counters["steps"] = static_cast<double>(path.size());
}
BENCHMARK(BM_CullingStep)->Unit(benchmark::kMicrosecond);

enum class FrameMode { Culling, OverlapOnly, Everything, NoGrid };

void BM_Frame(benchmark::State& state, FrameMode mode) {
    auto world = MakeWorld(state);
    if (!world) return;
    const std::vector<engine::Vector2> path = PanPath();
    // Culling steps the whole pan, so that its cells switch as they would; frames are drawn at
    // kFrameViews places along it.
    const std::size_t stride = std::max<std::size_t>(1, path.size() / kFrameViews);
    std::size_t k = 0;
    double own = 0;
    double overlap = 0;
    long drawn = 0;
    long frames = 0;
    for (auto _ : state) {
        if (mode == FrameMode::Culling) {
            for (std::size_t s = 0; s + 1 < stride; ++s) {
                world->LookAt(path[(k + s) % path.size()]);
                world->manager->Update();
            }
        }
        world->LookAt(path[(k + stride - 1) % path.size()]);
        k = (k + stride) % path.size();

        const std::vector<bool> culled = world->Flags();
        double ms = 0;
        switch (mode) {
            case FrameMode::Culling: {
                const Clock::time_point start = Clock::now();
                world->manager->Update();
                world->system.DrawFrame();
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
            case FrameMode::OverlapOnly:
                world->OnlyOverlapping();
                ms = world->TimedFrameMs();
                break;
            case FrameMode::Everything:
                world->AllOn();
                world->system.SetCulling(false);
                ms = world->TimedFrameMs();
                world->system.SetCulling(true);
                break;
            case FrameMode::NoGrid:
                world->AllOn();
                ms = world->TimedFrameMs();
                break;
        }
        drawn += world->system.lastFrame().drawn;
        const std::vector<bool> afterOwn = world->Flags();
        world->OnlyOverlapping();
        overlap += world->TimedFrameMs();
        world->Restore(mode == FrameMode::Culling ? afterOwn : culled);
        own += ms;
        ++frames;
        state.SetIterationTime(ms / 1000);
    }
    state.counters["over_overlap_only"] = overlap > 0 ? own / overlap : 0;
    state.counters["drawn"] = frames > 0 ? static_cast<double>(drawn) / static_cast<double>(frames) : 0;
    state.counters["sprites"] = static_cast<double>(world->renderers.size());
}
BENCHMARK_CAPTURE(BM_Frame, culling, FrameMode::Culling)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrameViews);
BENCHMARK_CAPTURE(BM_Frame, overlap_only, FrameMode::OverlapOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrameViews);
BENCHMARK_CAPTURE(BM_Frame, everything, FrameMode::Everything)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrameViews);
BENCHMARK_CAPTURE(BM_Frame, no_grid, FrameMode::NoGrid)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kFrameViews);

}  // namespace
