/*
 * Draws through SDL's software renderer into a surface that this object owns, and reads frames
 * back from that surface. Create makes the context, the surface and the renderer in that order and
 * passes them to the constructor. The renderer draws straight into the surface's memory, so the
 * surface must outlive it.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>

#include <string>

#include "engine/core/Console.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(Vector2Int outputSize, Vector2Int logicalSize) {
    if (outputSize.x < 1 || outputSize.y < 1) {
        Console::LogError("An off-screen renderer needs a positive size, not " +
                          std::to_string(outputSize.x) + " x " + std::to_string(outputSize.y));
        return nullptr;
    }
    // One side below 1 discards the whole logical size: {800, 0} becomes the output size.
    if (logicalSize.x < 1 || logicalSize.y < 1) logicalSize = outputSize;
    // Declared first so that, on an early return, it is destroyed after the surface.
    SdlContext context;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, outputSize.x, outputSize.y, 32, kTargetFormat));
    if (!surface) {
        Console::LogError(std::string("Cannot make an off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
        Console::LogError(std::string("Cannot make a software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<OffscreenRenderer>(Key{}, std::move(context), std::move(surface),
                                               std::move(renderer), logicalSize);
}

OffscreenRenderer::OffscreenRenderer(Key, SdlContext context, SurfaceHandle surface, RendererHandle renderer,
                                     Vector2Int logical)
    : Renderer(std::move(context), std::move(renderer), logical, false), surface_(std::move(surface)) {}

OffscreenRenderer::~OffscreenRenderer() {
    // Members of this class are destroyed before the base class, so surface_ would go while the
    // base still held the renderer drawing into it.
    ReleaseRenderer();
}

Image OffscreenRenderer::ReadPixels() {
    // SDL queues draw commands; without the flush, the latest ones could be absent from the
    // surface.
    SDL_RenderFlush(sdlRenderer());
    Image frame = Image::FromSurface(*surface_);
    // The target's alpha is not the picture's: blended layers leave it a little under full.
    frame.MakeOpaque();
    return frame;
}

}  // namespace engine
