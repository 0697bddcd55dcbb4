#pragma once
// A fresh engine for each test: a runtime, a frame loop, the engine's component types, a temporary
// data folder, and a capture of console lines.

#include <gtest/gtest.h>

#include <filesystem>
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

    // Runs `frames` frames of 1/60 s.
    void Frames(int frames = 1) { player.Run(frames); }

    TempFolder dataDir;
    ConsoleCapture console;
    std::unique_ptr<engine::Runtime> runtimeOwner;
    engine::Runtime& runtime;
    engine::Player player;
};

}  // namespace test_support
