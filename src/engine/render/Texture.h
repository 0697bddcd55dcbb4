#pragma once
// A picture in memory, ready to draw. The pixels stay in an SDL surface owned by the texture, in
// the layout renderers upload as they are (PngDecoder::kPixelFormat, ARGB8888), so textures can be
// decoded on any thread before a renderer exists; each renderer uploads a texture the first time
// it draws it and keeps the upload while the texture lives.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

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
    // The same from encoded PNG bytes in memory; `name` names the texture in messages.
    static std::shared_ptr<Texture> LoadFromMemory(std::span<const std::byte> encoded, std::string name);
    // A texture holding a copy of a picture; null for an empty picture.
    static std::shared_ptr<Texture> FromImage(const Image& image, std::string name);

    // `surface` holds PngDecoder::kPixelFormat pixels.
    Texture(Key, SurfaceHandle surface, bool opaque, std::string name);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Distinct for every texture made in this run (renderers key their uploads by it).
    std::uint64_t id() const { return id_; }
    // True when no pixel can be transparent, as decided when the texture was made: for a PNG, no
    // alpha channel and no transparent palette entry or colour key; for a picture in memory, every
    // alpha 255. Renderers draw such textures without blending unless they are faded.
    bool opaque() const { return opaque_; }
    // The pixels as PngDecoder::kPixelFormat. Read-only once the texture is shared.
    SDL_Surface* surface() const { return surface_.get(); }
    // A copy of the pixels.
    Image ReadPixels() const;

private:
    // The pixels as PngDecoder::kPixelFormat, owned.
    SurfaceHandle surface_;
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
