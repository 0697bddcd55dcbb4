#pragma once
// The one place the engine turns encoded picture bytes into pixels. The content ships PNG only,
// so only PNG is decoded: bytes that do not start with the PNG signature are refused before any
// decoder sees them. The size in the header (IHDR) is read first, and a picture over the limits
// below is refused before a single pixel is allocated, so a small file that claims a huge picture
// cannot take the memory.
//
// Pictures are decoded by libpng straight into the layout textures keep and renderers upload
// (kPixelFormat, ARGB8888), so nothing converts the pixels a second time: each row of a palette
// picture is expanded through the palette's ARGB words as libpng hands it over, and libpng's own
// transforms expand everything else (low bit depths, grey levels, 16-bit samples, interlaced
// palettes), turn a transparent entry or colour key into alpha and give pictures without alpha
// an opaque one. Whether the picture has any transparency is decided here, from its header
// chunks (see PngDecodeResult::opaque).
//
// Texture::Load, Texture::LoadFromMemory and Image::Load decode through here, and so does
// everything built on them: atlases, archive sprites and textures, thumbnails, raw images.
// Holds no state; safe on any thread.

#include <SDL_pixels.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
    SurfaceHandle surface;  // the decoded pixels as PngDecoder::kPixelFormat; null on failure
    // True when the picture cannot hold a transparent pixel: no alpha channel, and no tRNS chunk
    // (no transparent palette entry, no colour key). A picture with an alpha channel counts as
    // transparent even when every pixel happens to be opaque.
    bool opaque = false;
    PngDecodeError error = PngDecodeError::None;
    std::string message;  // why it failed, starting with the picture's name; empty on success

    explicit operator bool() const { return surface != nullptr; }
};

class PngDecoder {
public:
    // The layout of decoded pixels: 32 bits a pixel, 0xAARRGGBB (bytes B, G, R, A in memory on
    // little-endian machines).
    static constexpr std::uint32_t kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
    // The largest picture decoded: 8192 pixels a side and 16,777,216 pixels in all (4096 x 4096,
    // 64 MiB as RGBA). The largest shipped pictures are the 1050 x 1740 picture tiles and the
    // 1024-wide atlases, well inside both.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;
    // The largest PNG file read: room for the largest picture stored without compression at 16
    // bits a channel (8 bytes a pixel), and its chunks.
    static constexpr std::uint64_t kMaxFileBytes = static_cast<std::uint64_t>(kMaxPixels) * 8 + (1u << 20);
    // The signature (8 bytes) and the IHDR chunk's length, type, width and height (16 bytes).
    static constexpr std::size_t kHeaderBytes = 24;

    // The size the first kHeaderBytes of a PNG claim; nullopt when they are not the start of one
    // (too short, no signature, no IHDR first, a zero or negative size).
    static std::optional<PngHeader> ReadHeader(std::span<const std::byte> start);
    // Decodes PNG bytes; `name` names the picture in the message.
    static PngDecodeResult Decode(std::span<const std::byte> encoded, const std::string& name);
    // Decodes a PNG file; the message names the file.
    static PngDecodeResult DecodeFile(const std::filesystem::path& file);
    // The bytes of a PNG file whose header is within the limits, read whole; nullopt, with
    // `failure` saying why (naming the file), when it is missing, unreadable, not a PNG, over the
    // size limits or over kMaxFileBytes. The header is checked before the rest is read.
    static std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& file,
                                                          PngDecodeResult& failure);
};

}  // namespace engine
