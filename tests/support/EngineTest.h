#pragma once
// A fresh engine for each test: a runtime, a frame loop, the engine's component types, a temporary
// data folder, and a capture of console lines. As in every test, an error line the test logs fails
// it unless announced (`console.ExpectError(...)`, see support/ErrorWatch.h).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"

namespace test_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Runs `frames` frames of 1/60 s. Before each frame the worker pool is let finish its jobs
    // (unless settleWorkers is off), so results handed back from workers arrive at a fixed frame
    // whatever the machine's load.
    void Frames(int frames = 1);
    // Runs frames until `done` holds, at most `maxFrames`; workers settle before each frame.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
    // The runtime (with every object and module state) and then the player go, and new ones come in
    // their place on the same data folder, as the constructor makes them: a later run of the app.
    void NewRuntimeAndPlayer();

    bool settleWorkers = true;

    TempFolder dataDir;
    ConsoleCapture console;
    std::unique_ptr<engine::Runtime> runtimeOwner;
    engine::Runtime& runtime;
    engine::Player player;
};

}  // namespace test_support
