#pragma once
// The headless back end: SDL's software renderer drawing into a surface in memory. Needs no
// display; slow at full resolution by nature (tests and screenshots, not frame rate). The surface
// is ARGB8888, the layout of textures and the one SDL's software blitters draw fastest into.

#include <SDL_pixels.h>

#include <cstdint>
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class OffscreenRenderer final : public Renderer {
    struct Key {};

public:
    // The layout of the target surface (textures are in the same one, PngDecoder::kPixelFormat).
    static constexpr std::uint32_t kTargetFormat = SDL_PIXELFORMAT_ARGB8888;

    // A target of `outputSize` pixels drawing at `logicalSize` (the output size when not given).
    // Null and a console error when SDL cannot make it.
    static std::unique_ptr<OffscreenRenderer> Create(Vector2Int outputSize, Vector2Int logicalSize = {});

    OffscreenRenderer(Key, SdlContext context, SurfaceHandle surface, RendererHandle renderer,
                      Vector2Int logical);
    ~OffscreenRenderer() override;

    std::string_view backendName() const override { return "offscreen"; }
    // The surface as it stands: the last presented frame when read between frames.
    Image ReadPixels() override;

private:
    SurfaceHandle surface_;
};

}  // namespace engine
