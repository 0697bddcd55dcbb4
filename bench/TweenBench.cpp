// One frame of the tween manager over many float tweens: the cost of a tween per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/objects/Runtime.h"
#include "engine/tween/To.h"
#include "engine/tween/TweenManager.h"

namespace {

// Endless yoyo tweens of one second with the default ease: they never complete, and each frame
// goes through the loop arithmetic, the ease and the setter.
void BM_TweenFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    engine::Runtime runtime;
    std::vector<float> values(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        engine::tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + static_cast<float>(i % 7),
                          1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    constexpr float kFrame = 1.0f / 60.0f;
    for (auto _ : state) {
        engine::TweenManager::Advance(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    // Seconds per tween per frame, shown as ns.
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenFrame)->Arg(10000);

}  // namespace
