// CPU cost of one frame of the frame loop over many live objects, without drawing.
// Reports the time of a whole frame and "ns_per_object": nanoseconds per object per frame.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/EngineComponents.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"

namespace {

// The smallest useful behaviour: one counter bumped per Update.
class Ticker final : public engine::Component {
public:
    std::int64_t ticks = 0;

protected:
    void Update() override { ++ticks; }
};

void BM_FrameLoop(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    engine::RegisterEngineComponents();
    engine::Player player(runtime);
    for (int i = 0; i < objects; ++i) engine::GameObject::Create("Object")->AddComponent<Ticker>();
    player.Step(1.0 / 60.0);  // the first frame runs every Start

    for (auto _ : state) {
        player.Step(1.0 / 60.0);
        benchmark::ClobberMemory();
    }

    // Object-frames per second of CPU time, inverted: seconds per object per frame (shown as ns).
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(objects),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * objects);
}

BENCHMARK(BM_FrameLoop)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
