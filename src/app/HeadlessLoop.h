#pragma once
// The frame loop without a window: fixed-delta frames, for tests, CI and servers.

#include <optional>

namespace engine {
class Player;
}

namespace ph::app {

class StopSignal;

class HeadlessLoop {
public:
    // `delta` seconds per frame. With `frames`, that many frames run back to back; without, frames
    // are paced to real time until a stop signal arrives.
    HeadlessLoop(engine::Player& player, double delta, std::optional<int> frames, const StopSignal& stop);

    // Runs until done, a stop signal arrives or the game asks to quit (engine::Application::Quit,
    // honoured after the frame that asked); returns the number of frames run.
    int Run();

private:
    engine::Player& player_;
    double delta_;
    std::optional<int> frames_;
    const StopSignal& stop_;
};

}  // namespace ph::app
