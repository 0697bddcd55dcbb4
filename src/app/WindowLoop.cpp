#include "app/WindowLoop.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "app/StopSignal.h"
#include "engine/core/Console.h"
#include "engine/loop/Player.h"

namespace ph::app {

std::unique_ptr<WindowLoop> WindowLoop::Open(std::string& error) {
    std::optional<SdlVideo> video = SdlVideo::Init(error);
    if (!video) return nullptr;
    SdlWindow window(SDL_CreateWindow("Picture Hunt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                      kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SdlRenderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    engine::Console::Log(std::string("Window open, video driver ") + (driver ? driver : "unknown") + ".");
    return std::make_unique<WindowLoop>(std::move(*video), std::move(window), std::move(renderer));
}

WindowLoop::WindowLoop(SdlVideo video, SdlWindow window, SdlRenderer renderer)
    : video_(std::move(video)), window_(std::move(window)), renderer_(std::move(renderer)) {}

int WindowLoop::Run(engine::Player& player, std::optional<int> frames, const StopSignal& stop) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    const double minFrameSeconds = 1.0 / kMaxFramesPerSecond;
    std::uint64_t last = SDL_GetPerformanceCounter();
    double delta = minFrameSeconds;  // the first frame counts as one capped frame
    int ran = 0;
    while (!stop.requested() && (!frames || ran < *frames)) {
        if (!PumpEvents(player)) break;
        if (paused_) {
            // In the background nothing is stepped; wait for the system to bring the app back.
            SDL_WaitEventTimeout(nullptr, 100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const std::uint64_t frameStart = SDL_GetPerformanceCounter();
        if (ran > 0) delta = static_cast<double>(frameStart - last) / ticksPerSecond;
        last = frameStart;
        player.Step(delta);
        Draw();
        ++ran;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        if (spent < minFrameSeconds) {
            SDL_Delay(static_cast<std::uint32_t>((minFrameSeconds - spent) * 1000.0));
        }
    }
    return ran;
}

bool WindowLoop::PumpEvents(engine::Player& player) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) player.SetFocus(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) player.SetFocus(false);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!paused_) {
                    paused_ = true;
                    player.SetPause(true);
                }
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (paused_) {
                    paused_ = false;
                    player.SetPause(false);
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void WindowLoop::Draw() {
    SDL_SetRenderDrawColor(renderer_.get(), 0x16, 0x18, 0x20, 0xFF);
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
}

}  // namespace ph::app
