#include "support/EngineTest.h"

#include <atomic>
#include <mutex>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"

namespace test_support {

EngineTest::EngineTest()
    : runtimeOwner(std::make_unique<engine::Runtime>()), runtime(*runtimeOwner), player(runtime) {
    engine::RegisterEngineComponents();
    engine::Application::SetPersistentDataPath(dataDir.path() / "data");
    engine::Time::SetTimeScale(1);
}

EngineTest::~EngineTest() {
    runtimeOwner.reset();
    engine::Time::SetTimeScale(1);
}

}  // namespace test_support
