// Loading and showing the shipped "ocean" picture (content/packaged/Android: map, scene and find-it
// archives, the positions file LevelResources/ocean_TreasurePosAsset) headless, against plain SDL
// doing the unavoidable part of the same work. One benchmark, BM_OceanPicture, prints every figure
// as counters of one row (each the median over the iterations; add
// --benchmark_counters_tabular=true for a table). The row's time is the whole load (a).
//
// Goals, and the counters that show them:
//   (a/b) load_over_decode     <= 0.8   the whole load (load_ms) over decoding the picture's PNGs
//                                       one after another with SDL_image (decode_ms)
//   (c)   load_frame_max_ms    <= 20    the longest main-thread stretch (one frame) while it loads
//   (d)   peak_over_textures   <= 1.3   peak RSS growth from the start of the load until the first
//                                       frame is shown (peak_mib) over the decoded texture bytes
//                                       (texture_mib: width * height * 4 of every texture drawn)
//   (e)   first_over_steady    <= 1.5   the first frame after the load (first_frame_ms) over a
//                                       steady frame (steady_frame_ms)
//   (f)   frame_over_raw_blend          a steady whole-picture frame over plain SDL drawing only
//                                       the 16 tiles, blended, into an RGBA32 target
//                                       (raw_blend_ms): a yardstick that does not move with the
//                                       engine, so lower is better
// Checks that the figures are about the whole picture: textures (18: the 16 tiles and two
// atlases), drawn (sprites in a whole-picture frame) and culled (0).
//
// How each iteration measures, every run in a fresh runtime with an off-screen renderer of
// 1080 x 1920 installed in the frame loop, the heap freed by earlier runs given back first
// (malloc_trim), so each load pays for the memory it touches:
//   - The load runs the way the level loading does: the three archives one after another with
//     AssetBundleMgr::LoadABs (opened on the worker pool, results on the main thread), the
//     positions file through Addressables, the scene with SceneManager::LoadSceneAsync, the tile
//     sprites set from the map archive, the item templates loaded side by side and the items
//     placed as the positions file says (random items at their first places). Frames are stepped
//     back to back by Player::Step while it runs; no camera looks at the picture yet, so a frame
//     draws only the cleared target (a loading screen). The call that starts the load counts as
//     part of the first frame.
//   - load_ms (run 1): from the start until the load is done and every texture the picture draws
//     is on the renderer. Textures the engine has not uploaded by then are uploaded here, by
//     drawing each once outside the target, so uploads count wherever the engine does them;
//     upload_ms is that last step alone (near 0 once the engine uploads during the load).
//     load_frame_max_ms and load_frames: the longest frame and the number of frames, over the
//     loads of both runs.
//   - Run 2 loads again without that help, then puts a camera over the whole picture (nothing
//     culled): first_frame_ms is the next frame, steady_frame_ms the median of the five after.
//     peak_mib is VmHWM minus VmRSS at the load's start (freed heap returned with malloc_trim and
//     the peak reset through /proc/self/clear_refs first), read after the first frame;
//     resident_mib is VmRSS growth at that point (what stays held).
//   - decode_ms: IMG_Load_RW of the same PNGs from memory (read from the archives beforehand), one
//     after another on the main thread, surfaces freed at once.
//   - raw_blend_ms: the 16 tiles decoded, converted to RGBA32 and made SDL textures (blended,
//     nearest scaling) of a software renderer on an RGBA32 1080 x 1920 surface; a frame clears
//     and copies each tile to where the camera shows it; median of five after one warm-up.
// A missing file skips the benchmark with an error naming it; an error the load logs ends it.
// Software drawing and a shared machine: compare figures of one run, not across machines.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConsoleErrors.h"

#include "engine/async/Task.h"
#include "engine/async/WorkerPool.h"
#include "engine/content/Addressables.h"
#include "engine/content/ArchiveSprites.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/ContentCatalog.h"
#include "engine/content/TextAsset.h"
#include "engine/content/ZipReader.h"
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
#include "engine/render/SdlHandles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "framework/assets/AssetBundleMgr.h"
#include "game/content/PackagePictureConfig.h"
#include "game/content/map/LevelData.h"
#include "play/feedback/AripartLine.h"
#include "play/input/InteractionItem.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMapID = "ocean";
constexpr const char* kSceneName = "ocean_scene";
constexpr const char* kPositionsAddress = "LevelResources/ocean_TreasurePosAsset";
constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;
// The picture: 4 x 4 tiles of 10.5 x 17.4 world units, lower left at the origin.
constexpr int kGrid = 4;
constexpr float kTileW = 10.5f;
constexpr float kTileH = 17.4f;
constexpr float kPictureW = kGrid * kTileW;
constexpr float kPictureH = kGrid * kTileH;
// Half the view height that shows the whole picture on a portrait screen (its width decides).
constexpr float kWholeCameraSize =
    std::max(kPictureH / 2, kPictureW / 2 * static_cast<float>(kScreenH) / static_cast<float>(kScreenW));
constexpr double kDelta = 1.0 / 60.0;
constexpr int kSteadyFrames = 5;
constexpr auto kLoadTimeLimit = std::chrono::seconds(30);
constexpr double kMiB = 1024.0 * 1024.0;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The files of the picture as the game opens them for a packaged picture in find-it mode.
struct PictureFiles {
    fs::path map, scene, adapter, positions;

    static PictureFiles Packaged() {
        PictureFiles f;
        f.map = ph::PackagePictureConfig::GetPackageAssetPath(kMapID, "MapAsset");
        f.scene = ph::PackagePictureConfig::GetPackageAssetPath(kMapID, "SceneAsset");
        f.adapter = ph::PackagePictureConfig::GetPackageAssetPath(kMapID, "AdapterAsset");
        const fs::path catalogFile = engine::Application::ContentRoot() / "catalog.json";
        if (fs::exists(catalogFile)) {
            const auto catalog = engine::ContentCatalog::Load(catalogFile);
            if (const engine::CatalogEntry* entry = catalog.Find(kPositionsAddress)) {
                f.positions = engine::Application::ContentRoot() / entry->location.internalId;
            }
        }
        return f;
    }

    // The first file that is missing, described; empty when all are there.
    std::string Missing() const {
        for (const fs::path& file : {map, scene, adapter}) {
            if (!fs::exists(file)) return "missing " + file.string();
        }
        if (positions.empty()) {
            return "missing " + (engine::Application::ContentRoot() / "catalog.json").string() +
                   " or its entry " + kPositionsAddress;
        }
        if (!fs::exists(positions)) return "missing " + positions.string();
        return {};
    }
};

// One PNG of the picture's archives, as stored.
struct Png {
    std::string name;  // the zip entry
    std::string bytes;
};

std::vector<Png> ReadPngs(const fs::path& archive) {
    engine::ZipReader::OpenResult opened = engine::ZipReader::Open(archive);
    if (!opened.reader) throw std::runtime_error(opened.message);
    std::vector<Png> pngs;
    for (const std::string& name : opened.reader->names()) {
        if (!name.ends_with(".png")) continue;
        std::string error;
        std::optional<std::string> bytes = opened.reader->Read(name, error);
        if (!bytes) throw std::runtime_error(error);
        pngs.push_back({name, std::move(*bytes)});
    }
    return pngs;
}

// A fresh engine world drawing every frame into a 1080 x 1920 off-screen target, with the game's
// component types and the archive sprite keys the picture's scene and templates use.
struct World {
    World() : player(runtime) {
        engine::RegisterEngineComponents();
        ph::Map::InteractionItem::Register();
        ph::AripartLine::Register();  // the path walkers of the picture's scene
        engine::ArchiveSprites::Install();
        renderer = engine::OffscreenRenderer::Create({kScreenW, kScreenH});
        if (!renderer) throw std::runtime_error("cannot make an off-screen renderer");
        system.Install(player, *renderer);
    }
    ~World() {
        engine::WorkerPool::WaitIdle();
        system.Uninstall();
        ph::AssetBundleMgr::UnloadAllAssetBundles();
        engine::SpriteResolver::Set({});
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Every texture a sprite renderer of the world draws, once each.
    std::vector<std::shared_ptr<engine::Texture>> DrawnTextures() const {
        std::vector<std::shared_ptr<engine::Texture>> textures;
        std::set<const engine::Texture*> seen;
        for (const engine::SpriteRenderer* r : runtime.FindObjectsOfType<engine::SpriteRenderer>()) {
            if (r->sprite && r->sprite->texture && seen.insert(r->sprite->texture.get()).second) {
                textures.push_back(r->sprite->texture);
            }
        }
        return textures;
    }

    engine::Runtime runtime;
    engine::Player player;
    std::unique_ptr<engine::OffscreenRenderer> renderer;
    engine::RenderSystem system;
};

// Places a find-it item like the find-it mode: under `parent`, its renderers' sorting orders
// moved up by `order`.
void Place(const engine::Prefab& prefab, engine::Vector2 pos, int order, engine::Transform* parent) {
    engine::GameObject* item = engine::Instantiate(prefab, parent);
    item->transform()->SetLocalPosition({pos.x, pos.y, 0});
    for (auto* renderer : item->GetComponentsInChildren<engine::SpriteRenderer>()) renderer->sortingOrder += order;
}

engine::GameObject* FindOrThrow(const char* name) {
    engine::GameObject* found = engine::GameObject::Find(name);
    if (found == nullptr) throw std::runtime_error(std::string("the scene ") + kSceneName + " has no " + name);
    return found;
}

// The level loading of the picture, in the order the game does it; ends when every item is placed.
engine::Task<void> LoadPicture(PictureFiles files) {
    auto positionsHandle = engine::Addressables::LoadAssetAsync<engine::TextAsset>(kPositionsAddress);

    // The map archive first (the scene's sprite keys name it): LoadABs goes from the last path.
    engine::TaskCompletionSource<bool> archives;
    ph::AssetBundleMgr::LoadABs(
        {files.adapter.string(), files.scene.string(), files.map.string()},
        [archives](bool ok, const std::optional<ph::AssetBundleMgr::BundleMap>&) mutable { archives.TrySetResult(ok); });
    const bool archivesLoaded = co_await archives.task();
    if (!archivesLoaded) throw std::runtime_error("the archives of " + std::string(kMapID) + " did not load");
    auto map = ph::AssetBundleMgr::Get(files.map.string());
    auto adapter = ph::AssetBundleMgr::Get(files.adapter.string());

    engine::Scene* scene = co_await engine::SceneManager::LoadSceneAsync(kSceneName, engine::LoadSceneMode::Additive);
    if (scene == nullptr) throw std::runtime_error(std::string("the scene ") + kSceneName + " did not load");
    // The tiles' sprites, set from the map archive.
    engine::Transform* tiles = FindOrThrow("Map")->transform();
    for (int i = 0; i < tiles->childCount(); ++i) {
        engine::GameObject* tile = tiles->GetChild(i)->gameObject();
        if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>()) {
            renderer->sprite = map->LoadAsset<engine::Sprite>(tile->name());
        }
    }

    engine::AssetPtr<engine::TextAsset> positions = co_await positionsHandle;
    if (!positions) throw std::runtime_error(std::string("the positions file ") + kPositionsAddress + " did not load");
    const ph::Map::LevelData data = ph::Map::LevelData::Parse(positions->text(), kPositionsAddress);

    // The item templates, side by side.
    std::vector<std::string> kinds;
    for (const auto& item : data.findItem) kinds.push_back(item.prefabName);
    for (const auto& item : data.randomItem) kinds.push_back(item.prefabName);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    std::vector<engine::Task<engine::AssetPtr<engine::Prefab>>> loads;
    for (const std::string& kind : kinds) loads.push_back(adapter->LoadAssetAsync<engine::Prefab>(kind));
    std::map<std::string, engine::AssetPtr<engine::Prefab>> templates;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        engine::AssetPtr<engine::Prefab> prefab = co_await loads[i];
        if (!prefab) throw std::runtime_error("the item template " + kinds[i] + " did not load");
        templates.emplace(kinds[i], std::move(prefab));
    }

    engine::Transform* fixed = FindOrThrow("Treasures")->transform();
    engine::Transform* random = FindOrThrow("RandomTreasures")->transform();
    for (const auto& item : data.findItem) Place(*templates.at(item.prefabName), item.pos, item.sortingOrder, fixed);
    const std::size_t randomCount = std::min(data.randomItem.size(), data.randomPosAndOder.size());
    for (std::size_t i = 0; i < randomCount; ++i) {
        const auto& place = data.randomPosAndOder[i];
        Place(*templates.at(data.randomItem[i].prefabName), place.key, place.value, random);
    }
}

// What one load showed of the main thread.
struct LoadRun {
    Clock::duration total{};    // from the start until the load ended
    Clock::duration longest{};  // the longest frame
    int frames = 0;
};

// Starts the load and steps frames back to back until it has ended; the starting call counts as
// part of the first frame.
LoadRun RunLoad(World& world, const PictureFiles& files) {
    LoadRun run;
    const Clock::time_point start = Clock::now();
    Clock::time_point frameStart = start;
    engine::Task<void> load = LoadPicture(files);
    while (true) {
        world.player.Step(kDelta);
        const Clock::time_point now = Clock::now();
        run.longest = std::max(run.longest, now - frameStart);
        ++run.frames;
        frameStart = now;
        if (load.IsCompleted()) break;
        if (now - start > kLoadTimeLimit) throw std::runtime_error("the load did not end within 30 s");
    }
    run.total = Clock::now() - start;
    load.Result();  // rethrows what ended it
    return run;
}

// Puts on the renderer every texture it does not hold yet: a draw outside the target uploads
// without drawing anything.
void UploadAll(World& world, const std::vector<std::shared_ptr<engine::Texture>>& textures) {
    for (const auto& texture : textures) {
        engine::Renderer::Quad quad;
        quad.texture = texture.get();
        quad.position = {-64, -64};
        quad.size = {1, 1};
        world.renderer->Draw(quad);
    }
}

// Resident memory of this process from /proc/self/status, in bytes: VmRSS or VmHWM.
std::size_t StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(field) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(key.size()))) * 1024;
    }
    return 0;
}

// Returns freed heap to the system and starts the peak over at the resident size; false when the
// kernel refuses the reset.
bool ResetPeak() {
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// SDL_image decoding the PNGs one after another, each freed at once.
Clock::duration DecodeSerially(const std::vector<Png>& pngs) {
    const Clock::time_point start = Clock::now();
    for (const Png& png : pngs) {
        SDL_RWops* stream = SDL_RWFromConstMem(png.bytes.data(), static_cast<int>(png.bytes.size()));
        engine::SurfaceHandle decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
        if (!decoded) throw std::runtime_error("SDL_image cannot decode " + png.name + ": " + IMG_GetError());
        benchmark::DoNotOptimize(decoded.get());
    }
    return Clock::now() - start;
}

// The 16 tiles drawn with plain SDL the way the engine first drew them: RGBA32 textures, blended,
// nearest scaling, into a software renderer on an RGBA32 1080 x 1920 surface, each tile where the
// whole-picture camera shows it. The median frame of five after a warm-up.
Clock::duration RawBlendFrame(const std::vector<Png>& tilePngs) {
    engine::SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) throw std::runtime_error(std::string("cannot make an RGBA32 surface: ") + SDL_GetError());
    engine::RendererHandle renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());

    const float ppu = static_cast<float>(kScreenH) / 2 / kWholeCameraSize;  // screen pixels per unit
    struct Tile {
        engine::TextureHandle texture;
        SDL_FRect dest;
    };
    std::vector<Tile> tiles;
    for (const Png& png : tilePngs) {
        // "tiles/<id>_tile_<col>_<row>.png": column from the left, row from the bottom.
        const std::string stem = fs::path(png.name).stem().string();
        const std::size_t at = stem.rfind("_tile_");
        int col = -1;
        int row = -1;
        if (at == std::string::npos ||
            std::sscanf(stem.c_str() + at + 6, "%d_%d", &col, &row) != 2) {
            throw std::runtime_error("not a tile name: " + png.name);
        }
        SDL_RWops* stream = SDL_RWFromConstMem(png.bytes.data(), static_cast<int>(png.bytes.size()));
        engine::SurfaceHandle decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
        if (!decoded) throw std::runtime_error("SDL_image cannot decode " + png.name + ": " + IMG_GetError());
        engine::SurfaceHandle rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) throw std::runtime_error("cannot convert " + png.name + ": " + SDL_GetError());
        engine::TextureHandle texture(SDL_CreateTextureFromSurface(renderer.get(), rgba.get()));
        if (!texture) throw std::runtime_error("cannot upload " + png.name + ": " + SDL_GetError());
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        const float left = (static_cast<float>(col) * kTileW - kPictureW / 2) * ppu + kScreenW / 2.0f;
        const float top = kScreenH / 2.0f - (static_cast<float>(row + 1) * kTileH - kPictureH / 2) * ppu;
        tiles.push_back({std::move(texture), {left, top, kTileW * ppu, kTileH * ppu}});
    }

    std::vector<double> frames;
    for (int i = 0; i <= kSteadyFrames; ++i) {
        const Clock::time_point start = Clock::now();
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        for (const Tile& tile : tiles) SDL_RenderCopyF(renderer.get(), tile.texture.get(), nullptr, &tile.dest);
        SDL_RenderPresent(renderer.get());
        if (i > 0) frames.push_back(Ms(Clock::now() - start));
    }
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(Median(frames)));
}

// One iteration's figures.
struct Figures {
    double loadMs = 0;
    double uploadMs = 0;
    double decodeMs = 0;
    double loadFrameMaxMs = 0;
    int loadFrames = 0;
    double textureBytes = 0;
    int textures = 0;
    double peakBytes = 0;
    double residentBytes = 0;
    double firstFrameMs = 0;
    double steadyFrameMs = 0;
    double rawBlendMs = 0;
    int drawn = 0;
    int culled = 0;
};

Figures MeasureOnce(const PictureFiles& files, const std::vector<Png>& pngs, const std::vector<Png>& tilePngs,
                    bool& peakResetWorks) {
    Figures f;
    f.decodeMs = Ms(DecodeSerially(pngs));

    {  // Run 1: the whole load, uploads included.
        malloc_trim(0);  // every run starts with the heap freed before it given back
        World world;
        bench_support::ConsoleErrors errors;
        LoadRun run = RunLoad(world, files);
        const auto textures = world.DrawnTextures();
        const Clock::time_point uploads = Clock::now();
        UploadAll(world, textures);
        const Clock::duration uploading = Clock::now() - uploads;
        run.total += uploading;
        f.uploadMs = Ms(uploading);
        errors.ThrowIfAny();
        f.loadMs = Ms(run.total);
        f.loadFrameMaxMs = Ms(run.longest);
        f.loadFrames = run.frames;
    }

    {  // Run 2: the load as the game shows it, its memory, the first frame and steady frames.
        World world;
        bench_support::ConsoleErrors errors;
        peakResetWorks = ResetPeak() && peakResetWorks;
        const std::size_t before = StatusBytes("VmRSS");
        const LoadRun run = RunLoad(world, files);
        f.loadFrameMaxMs = std::max(f.loadFrameMaxMs, Ms(run.longest));
        f.loadFrames = std::max(f.loadFrames, run.frames);

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({kPictureW / 2, kPictureH / 2, -10});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = kWholeCameraSize;

        const Clock::time_point first = Clock::now();
        world.player.Step(kDelta);
        f.firstFrameMs = Ms(Clock::now() - first);
        f.peakBytes = static_cast<double>(StatusBytes("VmHWM")) - static_cast<double>(before);
        f.residentBytes = static_cast<double>(StatusBytes("VmRSS")) - static_cast<double>(before);

        std::vector<double> steady;
        for (int i = 0; i < kSteadyFrames; ++i) {
            const Clock::time_point start = Clock::now();
            world.player.Step(kDelta);
            steady.push_back(Ms(Clock::now() - start));
        }
        f.steadyFrameMs = Median(steady);
        f.drawn = world.system.lastFrame().drawn;
        f.culled = world.system.lastFrame().culled;

        for (const auto& texture : world.DrawnTextures()) {
            f.textureBytes += static_cast<double>(texture->width()) * texture->height() * 4;
            ++f.textures;
        }
        errors.ThrowIfAny();
    }

    f.rawBlendMs = Ms(RawBlendFrame(tilePngs));
    return f;
}

void BM_OceanPicture(benchmark::State& state) {
    // Headless: SDL's dummy video driver unless the caller picked one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const PictureFiles files = PictureFiles::Packaged();
    if (const std::string missing = files.Missing(); !missing.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    const engine::SdlContext sdl;  // SDL and SDL_image stay up between runs

    std::vector<Png> pngs;
    std::vector<Png> tilePngs;
    try {
        for (const fs::path& archive : {files.map, files.scene, files.adapter}) {
            for (Png& png : ReadPngs(archive)) {
                if (archive == files.map && png.name.rfind("tiles/", 0) == 0) tilePngs.push_back(png);
                pngs.push_back(std::move(png));
            }
        }
        if (tilePngs.size() != kGrid * kGrid) {
            throw std::runtime_error(files.map.string() + " holds " + std::to_string(tilePngs.size()) +
                                     " tiles, not " + std::to_string(kGrid * kGrid));
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }

    std::vector<Figures> all;
    bool peakResetWorks = true;
    for (auto _ : state) {
        try {
            all.push_back(MeasureOnce(files, pngs, tilePngs, peakResetWorks));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.SetIterationTime(all.back().loadMs / 1000);
    }
    if (all.empty()) return;

    auto median = [&all](auto member) {
        std::vector<double> values;
        for (const Figures& f : all) values.push_back(static_cast<double>(f.*member));
        return Median(values);
    };
    const double load = median(&Figures::loadMs);
    const double decode = median(&Figures::decodeMs);
    const double textureBytes = median(&Figures::textureBytes);
    const double peak = median(&Figures::peakBytes);
    const double first = median(&Figures::firstFrameMs);
    const double steady = median(&Figures::steadyFrameMs);
    const double rawBlend = median(&Figures::rawBlendMs);

    state.counters["load_ms"] = load;
    state.counters["upload_ms"] = median(&Figures::uploadMs);
    state.counters["decode_ms"] = decode;
    state.counters["load_over_decode"] = decode > 0 ? load / decode : 0;
    state.counters["load_frame_max_ms"] = median(&Figures::loadFrameMaxMs);
    state.counters["load_frames"] = median(&Figures::loadFrames);
    state.counters["textures"] = median(&Figures::textures);
    state.counters["texture_mib"] = textureBytes / kMiB;
    // Without a peak reset the figure would include whatever came before: left out (0).
    state.counters["peak_mib"] = peakResetWorks ? peak / kMiB : 0;
    state.counters["peak_over_textures"] = peakResetWorks && textureBytes > 0 ? peak / textureBytes : 0;
    state.counters["resident_mib"] = median(&Figures::residentBytes) / kMiB;
    state.counters["first_frame_ms"] = first;
    state.counters["steady_frame_ms"] = steady;
    state.counters["first_over_steady"] = steady > 0 ? first / steady : 0;
    state.counters["raw_blend_ms"] = rawBlend;
    state.counters["frame_over_raw_blend"] = rawBlend > 0 ? steady / rawBlend : 0;
    state.counters["drawn"] = median(&Figures::drawn);
    state.counters["culled"] = median(&Figures::culled);
    if (!peakResetWorks) state.SetLabel("peak RSS not measured: /proc/self/clear_refs refused the reset");
}
BENCHMARK(BM_OceanPicture)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
