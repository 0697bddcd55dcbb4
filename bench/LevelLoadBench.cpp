// The level manager loading the shipped "ocean" picture from its packaged files to completion,
// beside decoding the picture's 16 tiles alone. One benchmark, BM_LevelLoadOcean, prints:
//   load_ms            LevelManager::LoadLevel of a find-it level object (the nine-argument one a
//                      screen builds for the packaged picture) until its completion runs: the file
//                      check, the three archives opened side by side on the worker pool, the
//                      picture's scene, map data, tiles, decorations and items registered with the
//                      culling, the touch area and the camera. Frames are stepped back to back
//                      (Player::Step with 1/60 s); nothing draws, so no texture is uploaded.
//   decode_ms          the 16 tile PNGs (read from the map archive beforehand) decoded one after
//                      another on the main thread by the engine's PNG decoder, each freed at once.
//   load_over_decode   load_ms / decode_ms; the goal is <= 1.3.
//   load_frames        the frames the load took.
// Each iteration is a fresh world with the game scene's managers on one root ("Game" the only
// scene), torn down after the load. An error logged during the load ends the run with that error.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConsoleErrors.h"
#include "LevelWorld.h"

#include "engine/async/WorkerPool.h"
#include "engine/content/ZipReader.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/SpriteResolver.h"
#include "framework/assets/AssetBundleMgr.h"
#include "game/content/MapAsset.h"
#include "play/level/LevelManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kDelta = 1.0 / 60.0;
constexpr auto kLoadTimeLimit = std::chrono::seconds(30);

using bench_support::Median;
using bench_support::Ms;

// The tile PNGs of the map archive, as stored.
std::vector<std::string> ReadTiles(const fs::path& archive) {
    engine::ZipReader::OpenResult opened = engine::ZipReader::Open(archive);
    if (!opened.reader) throw std::runtime_error(opened.message);
    std::vector<std::string> tiles;
    for (const std::string& name : opened.reader->names()) {
        if (!name.ends_with(".png")) continue;
        std::string error;
        std::optional<std::string> bytes = opened.reader->Read(name, error);
        if (!bytes) throw std::runtime_error(error);
        tiles.push_back(std::move(*bytes));
    }
    return tiles;
}

Clock::duration DecodeSerially(const std::vector<std::string>& tiles) {
    const Clock::time_point start = Clock::now();
    for (const std::string& png : tiles) {
        engine::PngDecodeResult decoded = engine::PngDecoder::Decode(std::as_bytes(std::span(png)), "tile");
        if (!decoded.surface) throw std::runtime_error(decoded.message);
        benchmark::DoNotOptimize(decoded.surface.get());
    }
    return Clock::now() - start;
}

// A fresh world whose only scene is "Game", holding the managers of level play.
struct GameWorld {
    GameWorld() : player(runtime) { levels = bench_support::MakeGameScene(player, kDelta).levels; }
    ~GameWorld() {
        bench_support::TearDownLevelWorld();
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    engine::Runtime runtime;
    engine::Player player;
    ph::Map::LevelManager* levels = nullptr;
};

struct Figures {
    double loadMs = 0;
    int frames = 0;
};

Figures LoadOnce() {
    GameWorld world;
    auto level = bench_support::PackagedOcean();
    bench_support::ConsoleErrors errors;
    Figures f;
    const Clock::time_point start = Clock::now();
    const bool done = bench_support::LoadToEnd(world.player, *world.levels, level, kDelta, kLoadTimeLimit, &f.frames);
    f.loadMs = Ms(Clock::now() - start);
    errors.ThrowIfAny();
    if (!done) throw std::runtime_error("the load of ocean did not end in 30 seconds");
    if (world.levels->currentMapBase != level) throw std::runtime_error("the load of ocean failed");
    return f;
}

void BM_LevelLoadOcean(benchmark::State& state) {
    std::vector<std::string> tiles;
    try {
        bench_support::RequireOceanArchives();
        tiles = ReadTiles(bench_support::PackagedOceanPath(ph::MapAsset::_mapAsset));
        if (tiles.size() != 16) throw std::runtime_error("the map archive holds " + std::to_string(tiles.size()) + " PNGs, not 16");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::vector<double> loads, decodes;
    int frames = 0;
    for (auto _ : state) {
        try {
            const Figures f = LoadOnce();
            loads.push_back(f.loadMs);
            frames = f.frames;
            decodes.push_back(Ms(DecodeSerially(tiles)));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const double load = Median(loads);
    const double decode = Median(decodes);
    state.counters["load_ms"] = load;
    state.counters["decode_ms"] = decode;
    state.counters["load_over_decode"] = decode > 0 ? load / decode : 0;
    state.counters["load_frames"] = frames;
}
BENCHMARK(BM_LevelLoadOcean)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
