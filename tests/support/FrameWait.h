#pragma once
// Runs frames until a condition holds or a wall-clock limit passes: for waits on other threads
// (the web transport, the worker pool), which a frame count alone cannot bound.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/loop/Player.h"

namespace test_support {

// Steps frames of 1/60 s, sleeping a millisecond between them; true when `done` held in time.
inline bool RunFramesUntil(engine::Player& player, const std::function<bool()>& done,
                           std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        player.Step(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test_support
