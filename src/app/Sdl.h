#pragma once
// Owning handles for the SDL objects the app uses; each frees its object exactly once.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#ifndef SDL_MAIN_HANDLED
#define SDL_MAIN_HANDLED  // the app has its own main()
#endif
#include <SDL.h>

namespace ph::app {

// SDL with its video subsystem, initialised while the object lives.
class SdlVideo {
public:
    // Initialises SDL video; on failure returns nothing and sets `error` to SDL's message.
    static std::optional<SdlVideo> Init(std::string& error) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            SDL_Quit();
            return std::nullopt;
        }
        return SdlVideo();
    }
    SdlVideo(SdlVideo&& other) noexcept : owns_(std::exchange(other.owns_, false)) {}
    SdlVideo& operator=(SdlVideo&&) = delete;
    ~SdlVideo() {
        if (owns_) SDL_Quit();
    }

private:
    SdlVideo() = default;
    bool owns_ = true;
};

struct SdlWindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SdlRendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

using SdlWindow = std::unique_ptr<SDL_Window, SdlWindowDeleter>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlRendererDeleter>;

}  // namespace ph::app
