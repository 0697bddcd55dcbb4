#pragma once
// A fresh engine for each test: a runtime, a frame loop, the engine's component types, a temporary
// data folder, and a capture of console lines.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"

namespace test_support {

// Collects console lines while alive.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<engine::ConsoleLine> lines() const;
    std::vector<std::string> errors() const;
    void clear();

private:
    std::size_t sink_;
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Runs `frames` frames of 1/60 s.
    void Frames(int frames = 1) { player.Run(frames); }

    TempDir dataDir;
    ConsoleCapture console;
    std::unique_ptr<engine::Runtime> runtimeOwner;
    engine::Runtime& runtime;
    engine::Player player;
};

}  // namespace test_support
