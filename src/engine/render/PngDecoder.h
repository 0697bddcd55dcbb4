#pragma once
// The one place the engine turns encoded picture bytes into pixels. The content ships PNG only,
// so only PNG is decoded: bytes that do not start with the PNG signature are refused before any
// decoder sees them (SDL_image would otherwise try every format it knows, SVG included). The size
// in the header (IHDR) is read first, and a picture over the limits below is refused before a
// single pixel is allocated, so a small file that claims a huge picture cannot take the memory.
//
// Texture::Load, Texture::LoadFromMemory and Image::Load decode through here, and so does
// everything built on them: atlases, archive sprites and textures, thumbnails, raw images.
// Holds no state; safe on any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/render/SdlHandles.h"

namespace engine {

enum class PngDecodeError {
    None,
    Unreadable,  // the file cannot be opened or read
    NotPng,      // no PNG signature, or no valid IHDR header after it
    TooLarge,    // the header claims a picture over the limits
    Corrupt,     // the header was fine but the data does not decode (truncated, damaged)
};

// The size a PNG header claims.
struct PngHeader {
    int width = 0;
    int height = 0;
};

// The outcome of decoding: the pixels, or why there are none.
struct PngDecodeResult {
    SurfaceHandle surface;  // the decoded pixels in the file's own format; null on failure
    PngDecodeError error = PngDecodeError::None;
    std::string message;  // why it failed, starting with the picture's name; empty on success

    explicit operator bool() const { return surface != nullptr; }
};

class PngDecoder {
public:
    // The largest picture decoded: 8192 pixels a side and 16,777,216 pixels in all (4096 x 4096,
    // 64 MiB as RGBA). The largest shipped pictures are the 1050 x 1740 picture tiles and the
    // 1024-wide atlases, well inside both.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;
    // The signature (8 bytes) and the IHDR chunk's length, type, width and height (16 bytes).
    static constexpr std::size_t kHeaderBytes = 24;

    // The size the first kHeaderBytes of a PNG claim; nullopt when they are not the start of one
    // (too short, no signature, no IHDR first, a zero or negative size).
    static std::optional<PngHeader> ReadHeader(std::span<const std::byte> start);
    // Decodes PNG bytes; `name` names the picture in the message.
    static PngDecodeResult Decode(std::span<const std::byte> encoded, const std::string& name);
    // Decodes a PNG file; the message names the file.
    static PngDecodeResult DecodeFile(const std::filesystem::path& file);
};

}  // namespace engine
