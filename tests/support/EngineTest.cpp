/*
 * Builds a runtime and a player for each test, steps them frame by frame, and can rebuild both at
 * the same addresses. The time scale returns to 1 at each start, restart and end, so a scale set
 * by one test does not reach the next.
 */
#include "support/EngineTest.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <random>

#include "engine/EngineComponents.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

namespace test_support {

EngineTest::EngineTest()
    : runtimeOwner(std::make_unique<engine::Runtime>()), runtime(*runtimeOwner), player(runtime) {
    engine::RegisterEngineComponents();
    engine::Application::SetPersistentDataPath(dataDir.path() / "data");
    engine::Time::SetTimeScale(1);
}

void EngineTest::NewRuntimeAndPlayer() {
    // In place: `runtime` and everything the tests hold refer to these objects. The runtime goes
    // first, as at the end of a test.
    std::destroy_at(runtimeOwner.get());
    std::destroy_at(&player);
    std::construct_at(runtimeOwner.get());
    engine::RegisterEngineComponents();
    engine::Time::SetTimeScale(1);
    std::construct_at(&player, runtime);
}

void EngineTest::Frames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A closed WorkerGate would keep this waiting on the jobs it holds; turn settleWorkers off
        // to step frames meanwhile.
        if (settleWorkers) engine::WorkerPool::WaitIdle();
        player.Step(1.0 / 60.0);
    }
}

bool EngineTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frames(1);
    }
    // The last frame may have made `done` hold; with maxFrames 0 this is the only check.
    return done();
}

EngineTest::~EngineTest() {
    // Ends the runtime while the player still lives; member destruction alone would take the
    // player first.
    runtimeOwner.reset();
    engine::Time::SetTimeScale(1);
}

}  // namespace test_support
