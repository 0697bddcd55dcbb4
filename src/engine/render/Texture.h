#pragma once
// A picture ready to draw. The texture owns its decoded pixels in an SDL surface, in the layout
// renderers upload as they are (PngDecoder::kPixelFormat, ARGB8888), so textures can be decoded on
// any thread before a renderer exists; each renderer uploads a texture the first time it draws it
// (or when a load prepares it, Renderer::Prepare) and keeps the upload while the texture lives.
//
// A texture decoded from a PNG also keeps the PNG's bytes (a few percent of the pixels' size), and
// once a renderer has uploaded it the pixels are freed: the renderer's copy is the only one. What
// needs the pixels after that (ReadPixels, another renderer's upload, a renderer whose device was
// lost) gets them decoded again from those bytes. A texture made from pixels in memory
// (FromImage) has nothing to decode again, so it keeps its pixels.
//
// The texture is shared between threads: its pixels are held under a lock.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    // A PNG from a file, decoded by PngDecoder: other formats, and pictures over its size limit
    // (PngDecoder::kMaxSide a side, PngDecoder::kMaxPixels in all), are refused before decoding.
    // Null and a console error naming the file when it cannot be read or decoded. Safe on a worker
    // thread.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // The same from encoded PNG bytes in memory (copied and kept); `name` names the texture in
    // messages.
    static std::shared_ptr<Texture> LoadFromMemory(std::span<const std::byte> encoded, std::string name);
    // The same, with the failure given back in `error` (naming the texture) instead of written to
    // the console.
    static std::shared_ptr<Texture> LoadFromMemory(std::span<const std::byte> encoded, std::string name,
                                                   std::string& error);
    // A texture holding a copy of a picture; null for an empty picture.
    static std::shared_ptr<Texture> FromImage(const Image& image, std::string name);

    // `surface` holds PngDecoder::kPixelFormat pixels; `encoded` is the PNG they were decoded
    // from, or empty when there is none to decode again.
    Texture(Key, SurfaceHandle surface, bool opaque, std::string name, std::vector<std::byte> encoded);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Distinct for every texture made in this run (renderers key their uploads by it).
    std::uint64_t id() const { return id_; }
    // True when no pixel can be transparent, as decided when the texture was made: for a PNG, no
    // alpha channel and no transparent palette entry or colour key; for a picture in memory, every
    // alpha 255. Renderers draw such textures without blending unless they are faded.
    bool opaque() const { return opaque_; }
    // The size of the decoded pixels (width x height x 4 bytes), whether they are held or not.
    std::size_t pixelBytes() const;

    // Whether the decoded pixels are in memory now.
    bool hasPixels() const;
    // Whether the texture can decode its pixels again, and so give them up (it keeps its PNG).
    bool canReleasePixels() const { return !encoded_.empty(); }
    // Frees the decoded pixels when they can be decoded again; returns whether they were freed.
    // Renderers call it once they have uploaded the texture. The picture does not change.
    bool ReleasePixels() const;
    // Calls `use` with the pixels: those held, or else a fresh decode of the PNG (which is not
    // kept). Returns false without calling it when there are none (the decode failed, with a
    // console error). `use` must only read the surface and must not call back into the texture.
    bool UsePixels(const std::function<void(SDL_Surface&)>& use) const;
    // A copy of the pixels (decoded again when they were freed); empty when there are none.
    Image ReadPixels() const;

private:
    // Guards surface_: renderers free it on the main thread while any thread may read it.
    mutable std::mutex mutex_;
    // The pixels as PngDecoder::kPixelFormat; null once freed after an upload.
    mutable SurfaceHandle surface_;
    // The PNG the pixels came from, to decode them again; empty for textures made from pixels.
    std::vector<std::byte> encoded_;
    // No pixel can be transparent (see opaque()).
    bool opaque_ = false;
    // The name in messages (a file's stem, or the name given).
    std::string name_;
    // The size in pixels.
    int width_ = 0;
    int height_ = 0;
    // Distinct for every texture made in this run.
    std::uint64_t id_ = 0;
};

}  // namespace engine
