/*
 * Opens the engine's window renderer and steps the player with measured frame times, sleeping off
 * what is left of each frame's share. Input handlers report closing, focus and pausing back to the
 * loop through flags local to Run. While paused, the loop reads events itself, because no frame
 * runs to do it.
 */
#include "app/WindowLoop.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>

#include "app/StopSignal.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Player.h"

namespace ph::app {

std::unique_ptr<WindowLoop> WindowLoop::Open(engine::Vector2Int size, bool keepLastFrame) {
    engine::WindowRenderer::Options options;
    options.windowSize = size;
    auto renderer = engine::WindowRenderer::Create(options);
    // The caller takes null as a cue to run headless.
    if (!renderer) return nullptr;
    renderer->SetKeepLastFrame(keepLastFrame);
    const char* driver = SDL_GetCurrentVideoDriver();
    engine::Console::Log(std::string("Window open, video driver ") + (driver ? driver : "unknown") + ".");
    return std::make_unique<WindowLoop>(std::move(renderer));
}

WindowLoop::WindowLoop(std::unique_ptr<engine::WindowRenderer> renderer) : renderer_(std::move(renderer)) {}

int WindowLoop::Run(engine::Player& player, engine::InputSystem& input, std::optional<int> frames,
                    const StopSignal& stop) {
    bool quit = false;
    bool paused = false;
    // The quit and pause handlers capture locals of this call by reference, so they must be
    // removed before it returns.
    input.SetQuitHandler([&quit] { quit = true; });
    input.SetFocusHandler([&player](bool focused) { player.SetFocus(focused); });
    input.SetPauseHandler([&player, &paused](bool p) {
        paused = p;
        player.SetPause(p);
    });
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const double minFrameSeconds = 1.0 / kMaxFramesPerSecond;
    std::uint64_t last = SDL_GetPerformanceCounter();
    double delta = minFrameSeconds;  // the first frame counts as one capped frame
    int ran = 0;
    while (!quit && !stop.requested() && !engine::Application::quitRequested() && (!frames || ran < *frames)) {
        if (paused) {
            // Nothing steps in the background, so the events that bring the app back are read here.
            SDL_WaitEventTimeout(nullptr, 100);
            // The wait above leaves its event in the queue for this poll. Its 100 ms limit lets a
            // stop signal be noticed while paused.
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) input.HandleEvent(event);
            // Restarts the clock, so time spent in the background does not reach the next frame as
            // one huge delta.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        if (ran > 0) delta = static_cast<double>(frameStart - last) / ticksPerSecond;
        last = frameStart;
        player.Step(delta);
        ++ran;
        // A frame that took 5 ms leaves 11.67 of its 16.67 ms, cut to an 11 ms delay. The test
        // below also keeps a negative remainder out of the unsigned cast.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        if (spent < minFrameSeconds) {
            SDL_Delay(static_cast<std::uint32_t>((minFrameSeconds - spent) * 1000.0));
        }
    }
    input.SetQuitHandler({});
    input.SetFocusHandler({});
    input.SetPauseHandler({});
    return ran;
}

}  // namespace ph::app
