#pragma once
// Draws textured quads and filled rectangles on a target and presents frames. Two back ends share
// this interface: WindowRenderer (a window, accelerated when the system allows) and
// OffscreenRenderer (SDL's software renderer on a surface in memory, for headless runs).
//
// Drawing is in screen pixels of the logical size (the game's reference resolution), origin at
// the bottom-left corner, y up; the back end scales the logical size to its output. Pictures
// read back (ReadPixels) are at output size, rows from the top. Main thread only.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Rect.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/Texture.h"

union SDL_Event;

namespace engine {

class Renderer {
public:
    // One textured quad.
    struct Quad {
        const Texture* texture = nullptr;
        // The part of the texture, in texture pixels from its top-left; empty for all of it.
        Rect source;
        // Where the pivot lands, in screen pixels.
        Vector2 position;
        // Size on screen in pixels; quads without area are skipped.
        Vector2 size;
        // Normalised within the picture, (0,0) at its bottom-left; stays on the same texel when flipped.
        Vector2 pivot{0.5f, 0.5f};
        // Degrees counter-clockwise about the pivot.
        float angle = 0;
        bool flipX = false;
        bool flipY = false;
        // Multiplies the texture's colour and alpha.
        Color color{1, 1, 1, 1};
    };

    // A corner of a triangle.
    struct Vertex {
        // Screen pixels.
        Vector2 position;
        // The texel, 0..1 across the texture, (0,0) at its top-left.
        Vector2 uv;
        // Multiplies the texture's colour and alpha.
        Color color{1, 1, 1, 1};
    };

    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // "window" or "offscreen".
    virtual std::string_view backendName() const = 0;

    // The size drawing coordinates refer to.
    Vector2Int logicalSize() const { return logical_; }
    // Pixels of the window or surface.
    Vector2Int outputSize() const;
    // Changes the logical size (and the Screen size); sizes below 1 are refused.
    void SetLogicalSize(Vector2Int size);

    // Fills the whole target with one colour (the clip rectangle is ignored and cleared).
    void Clear(Color color);
    // Fills a rectangle of screen pixels; blended by alpha, or written as it is with blend false.
    void FillRect(const Rect& screenRect, Color color, bool blend = true);
    // Draws a textured quad. An opaque texture (Texture::opaque) at full alpha is copied without
    // blending, which gives the same pixels and costs far less in software; anything else blends.
    void Draw(const Quad& quad);
    // Draws triangles, three vertices each (a trailing one or two are ignored), textured, or in
    // plain colour with a null texture; always blended.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices);
    // Limits drawing to a rectangle of screen pixels, or lifts the limit.
    void SetClipRect(const std::optional<Rect>& screenRect);
    // Ends the frame: shows it, and drops uploads of textures that no longer exist.
    void Present();

    // The last presented frame at output size, opaque (see each back end for the details).
    virtual Image ReadPixels() = 0;
    // Writes ReadPixels as a PNG; false and a console error when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);

    // Uploads a texture now, unless it is uploaded already, so that the frame that first draws it
    // does not; the texture then frees its pixels (Texture::ReleasePixels). False when it cannot
    // be uploaded. Loads call it through PrepareEverywhere.
    bool Prepare(const Texture& texture);
    // Prepares a texture on every renderer alive, then frees its pixels once every one has it (a
    // renderer made later decodes it again to upload it). Nothing without a renderer.
    static void PrepareEverywhere(const Texture& texture);

    // Textures uploaded to this renderer and still alive. A lost device (SDL_RENDER_DEVICE_RESET)
    // drops every upload at the next draw or Present; textures are then uploaded again as they are
    // drawn, decoded again from their PNG where they freed their pixels.
    std::size_t cachedTextureCount() const { return uploads_.size(); }
    // Quads and triangle lists drawn in the last presented frame.
    int lastFrameDrawCount() const { return lastFrameDraws_; }
    // Those of them drawn with blending: every one but opaque textures at full alpha (see Draw).
    int lastFrameBlendedDrawCount() const { return lastFrameBlendedDraws_; }
    SDL_Renderer* sdlRenderer() const { return renderer_.get(); }

protected:
    // `smoothScaling` picks linear filtering of scaled textures (else nearest pixel).
    Renderer(SdlContext context, RendererHandle renderer, Vector2Int logicalSize, bool smoothScaling);
    // Reads the drawn area of the current frame through SDL (before it is presented).
    Image ReadBackBuffer() const;
    // Called by Present before the frame is shown.
    virtual void BeforePresent() {}
    // Frees the uploads and the SDL renderer; back ends call it before freeing their target.
    void ReleaseRenderer();

private:
    // The upload of a texture, made on first use; with `releasePixels` the texture then frees its
    // pixels. Null when it cannot be uploaded.
    SDL_Texture* Upload(const Texture& texture, bool releasePixels);
    void ApplyLogicalSize();
    // Drops every upload when the device was lost since the last call.
    void ForgetLostUploads();
    // SDL's event watch: notes a lost device.
    static int WatchEvents(void* self, SDL_Event* event);

    struct CachedUpload {
        // The texture uploaded; the upload is dropped once it expires.
        std::weak_ptr<const Texture> owner;
        // The upload; null when it failed (so the failure is reported once).
        TextureHandle texture;
    };

    // Keeps SDL video up while the renderer lives.
    SdlContext context_;
    // The SDL renderer; null once released.
    RendererHandle renderer_;
    // Uploads by texture id.
    std::unordered_map<std::uint64_t, CachedUpload> uploads_;
    // The size drawing coordinates refer to.
    Vector2Int logical_;
    // Linear filtering of scaled textures (else nearest pixel).
    bool smooth_ = false;
    // Set by SDL's event watch (on the thread that pushes the event) when the device was lost.
    std::atomic<bool> deviceLost_ = false;
    // Draws of the frame being drawn, and of the last presented one.
    int frameDraws_ = 0;
    int lastFrameDraws_ = 0;
    // The blended ones among them.
    int frameBlendedDraws_ = 0;
    int lastFrameBlendedDraws_ = 0;
};

}  // namespace engine
