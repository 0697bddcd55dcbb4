#pragma once
// Owning handles of SDL objects: each frees its object with the matching SDL call.

#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const noexcept;
    void operator()(SDL_Texture* texture) const noexcept;
    void operator()(SDL_Renderer* renderer) const noexcept;
    void operator()(SDL_Window* window) const noexcept;
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace engine
