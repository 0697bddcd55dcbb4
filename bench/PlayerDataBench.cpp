// AddCoin with its save of the whole player record, per second, for a record of 500 levels per type.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/objects/Runtime.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"

namespace {

void BM_AddCoinAndSave(benchmark::State& state) {
    engine::Runtime runtime;
    const auto dir = std::filesystem::temp_directory_path() / "ph-bench-player";
    // The library may call this function several times while it settles the iteration count, so
    // files left by an earlier call are removed before the data path points here.
    std::filesystem::remove_all(dir);
    engine::Application::SetPersistentDataPath(dir);
    for (ph::ELevelType type : {ph::ELevelType::Find_It, ph::ELevelType::Match}) {
        auto config = std::make_shared<ph::OneTypesLevelConfig>();
        config->levelsType = type;
        // Each type gets the ids map0 to map499, 1,000 levels over both types.
        for (int i = 0; i < 500; ++i) config->level_datas.emplace_back().map_id = "map" + std::to_string(i);
        ph::GameGlobalData::Instance().LoadAllTypesLevelConfigsDict()[type] = config;
    }
    auto& mgr = ph::PlayerDataMgr::Instance();
    mgr.ResetForTests();
    mgr.ReadPlayerData();
    // Requested ahead of the loop, so any work done on the first request for a type stays out of
    // the timing.
    mgr.GetPlayerThisTypeLevelData(ph::ELevelType::Find_It);
    mgr.GetPlayerThisTypeLevelData(ph::ELevelType::Match);
    for (auto _ : state) mgr.AddCoin("bench", 1, false);
    // The value 1 is multiplied by the iterations and divided by the measured CPU seconds: 200 us
    // per call shows as 5,000.
    state.counters["saves_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AddCoinAndSave)->Unit(benchmark::kMicrosecond);

}  // namespace
