// The find-it mode's set-up of the shipped "ocean" picture, beside the load it is part of. One
// benchmark, BM_FindItSetupOcean, prints:
//   setup_ms          MapLevelFindIt::OnSceneLoaded alone: a new record "ocean_FindIt" with the
//                     16 random items placed and saved, the camera, the 120 fixed and 16 random
//                     items made from the adapter archive's templates, filed by area and registered
//                     with the culling, the 4 animated treasures found and filed, and the three
//                     wave covers over the closed areas.
//   load_ms           the whole LevelManager::LoadLevel until its completion: the level data, the
//                     three archives side by side, the picture's scene, tiles and decorations, and
//                     the set-up above. Frames are stepped back to back (1/60 s); nothing draws.
//   setup_share       setup_ms / load_ms.
//   items             the items the set-up left to find (fixed, random and animated): 140.
// Each iteration is a fresh world with the game scene's managers on one root and a fresh data
// folder (so every set-up makes and places a new record), torn down after the load. An error
// logged during the load ends the run with that error.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConsoleErrors.h"
#include "LevelWorld.h"

#include "engine/core/Application.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "framework/storage/NativeDataManager.h"
#include "play/modes/UnlockAreaManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kDelta = 1.0 / 60.0;
constexpr auto kLoadTimeLimit = std::chrono::seconds(30);
constexpr std::size_t kOceanItems = 140;

using bench_support::Median;
using bench_support::Ms;

// The packaged ocean whose set-up is timed.
class TimedFindIt : public ph::Map::MapLevelFindIt {
public:
    using MapLevelFindIt::MapLevelFindIt;
    void OnSceneLoaded() override {
        const Clock::time_point start = Clock::now();
        MapLevelFindIt::OnSceneLoaded();
        setup = Clock::now() - start;
    }
    Clock::duration setup{};
};

std::shared_ptr<TimedFindIt> TimedOcean() {
    using bench_support::PackagedOceanPath;
    using ph::MapAsset;
    return std::make_shared<TimedFindIt>(bench_support::kOceanID, PackagedOceanPath(MapAsset::_mapAsset),
                                         PackagedOceanPath(MapAsset::_adapterAsset),
                                         PackagedOceanPath(MapAsset::_sceneAsset),
                                         PackagedOceanPath(MapAsset::_treasurePosAsset), true, true, true, true);
}

// A fresh world whose only scene is "Game", holding the managers of level play and the covers'
// manager with the game scene's templates, over a fresh data folder.
struct GameWorld {
    GameWorld() : data(fs::temp_directory_path() / ("findit_setup_bench_" + std::to_string(++serial))), player(runtime) {
        fs::remove_all(data);
        engine::Application::SetPersistentDataPath(data);
        ph::NativeDataManager::ResetForTests();
        levels = bench_support::MakeGameScene(player, kDelta).levels;
        ph::Map::UnlockAreaManager::Register();
        auto* covers = engine::GameObject::Create("UnlockAreaManager")->AddComponent<ph::Map::UnlockAreaManager>();
        covers->oceanUnlockAnimation1 = ph::Map::TemplateRef(std::string("Level/WaveCover1"));
        covers->oceanUnlockAnimation2 = ph::Map::TemplateRef(std::string("Level/WaveCover2"));
        covers->oceanUnlockAnimation3 = ph::Map::TemplateRef(std::string("Level/WaveCover3"));
        covers->cloudUnlockAnimation1 = ph::Map::TemplateRef(std::string("Level/CloudCover"));
    }
    ~GameWorld() {
        bench_support::TearDownLevelWorld();
        ph::NativeDataManager::ResetForTests();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    static inline int serial = 0;
    fs::path data;
    engine::Runtime runtime;
    engine::Player player;
    ph::Map::LevelManager* levels = nullptr;
};

struct Figures {
    double setupMs = 0;
    double loadMs = 0;
    std::size_t items = 0;
};

Figures LoadOnce() {
    GameWorld world;
    auto level = TimedOcean();
    bench_support::ConsoleErrors errors;
    const Clock::time_point start = Clock::now();
    const bool done = bench_support::LoadToEnd(world.player, *world.levels, level, kDelta, kLoadTimeLimit);
    Figures f;
    f.loadMs = Ms(Clock::now() - start);
    f.setupMs = Ms(level->setup);
    errors.ThrowIfAny();
    if (!done) throw std::runtime_error("the load of ocean did not end in 30 seconds");
    if (world.levels->currentMapBase != level) throw std::runtime_error("the load of ocean failed");
    f.items = level->FindItems().size() + level->AnimationTreasures().size();
    return f;
}

void BM_FindItSetupOcean(benchmark::State& state) {
    try {
        bench_support::RequireOceanArchives();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::vector<double> setups, loads;
    std::size_t items = 0;
    for (auto _ : state) {
        try {
            const Figures f = LoadOnce();
            setups.push_back(f.setupMs);
            loads.push_back(f.loadMs);
            items = f.items;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    if (items != kOceanItems) {
        state.SkipWithError(("the set-up left " + std::to_string(items) + " items to find, not 140").c_str());
        return;
    }
    const double setup = Median(setups);
    const double load = Median(loads);
    state.counters["setup_ms"] = setup;
    state.counters["load_ms"] = load;
    state.counters["setup_share"] = load > 0 ? setup / load : 0;
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_FindItSetupOcean)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
