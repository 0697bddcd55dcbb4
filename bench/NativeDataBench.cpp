// Saving a local record of 1,000 entries: written at once on every change, versus queued for the
// one-second batch. Reports "saves_per_second": how many changes per second each way absorbs.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/core/Application.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "framework/storage/NativeDataBase.h"
#include "framework/storage/NativeDataManager.h"

namespace ph {

struct BenchEntry {
    std::string mapID;
    int found = 0;
    bool passed = false;
    template <typename V>
    void Fields(V& v) {
        v("mapID", mapID);
        v("found", found);
        v("passed", passed);
    }
};

class BenchRecord : public NativeDataBase<BenchRecord> {
public:
    std::vector<BenchEntry> entries;
    template <typename V>
    void Fields(V& v) {
        v("entries", entries);
    }
};

namespace {

struct World {
    World() : player(runtime) {
        dir = std::filesystem::temp_directory_path() / "ph-bench-nativedata";
        std::filesystem::remove_all(dir);
        engine::Application::SetPersistentDataPath(dir);
        engine::RegisterEngineComponents();
        NativeDataManager::ResetForTests();
        record = NativeDataManager::GetNativeData<BenchRecord>();
        for (int i = 0; i < 1000; ++i) record->entries.push_back({"map_" + std::to_string(i), i % 7, i % 3 == 0});
    }
    ~World() {
        NativeDataManager::ResetForTests();
        std::filesystem::remove_all(dir);
    }
    engine::Runtime runtime;
    engine::Player player;
    std::filesystem::path dir;
    std::shared_ptr<BenchRecord> record;
};

void BM_SaveAtOnce(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        ++world.record->entries[0].found;
        world.record->Save(true);
    }
    state.counters["saves_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SaveAtOnce)->Unit(benchmark::kMicrosecond);

// One change and one frame per iteration; the batch writes once a second of frame time.
void BM_SaveBatched(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        ++world.record->entries[0].found;
        world.record->Save(false);
        world.player.Step(1.0 / 60.0);
    }
    state.counters["saves_per_second"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SaveBatched)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ph
