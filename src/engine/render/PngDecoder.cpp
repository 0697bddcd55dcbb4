#include "engine/render/PngDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <climits>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(std::span<const std::byte> bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | std::to_integer<std::uint32_t>(bytes[at + i]);
    return v;
}

PngDecodeResult Failure(PngDecodeError error, std::string message) {
    PngDecodeResult result;
    result.error = error;
    result.message = std::move(message);
    return result;
}

// Reads the header from the stream's start, checks it, then decodes the whole stream.
PngDecodeResult DecodeStream(SDL_RWops& stream, const std::string& name) {
    std::array<std::byte, PngDecoder::kHeaderBytes> start{};
    const std::size_t got = SDL_RWread(&stream, start.data(), 1, start.size());
    const std::optional<PngHeader> header = PngDecoder::ReadHeader(std::span(start.data(), got));
    if (!header) return Failure(PngDecodeError::NotPng, name + ": not a PNG picture");
    const std::int64_t pixels = static_cast<std::int64_t>(header->width) * header->height;
    if (header->width > PngDecoder::kMaxSide || header->height > PngDecoder::kMaxSide ||
        pixels > PngDecoder::kMaxPixels) {
        return Failure(PngDecodeError::TooLarge,
                       name + ": a picture of " + std::to_string(header->width) + " x " +
                           std::to_string(header->height) + " pixels is over the limit of " +
                           std::to_string(PngDecoder::kMaxSide) + " pixels a side and " +
                           std::to_string(PngDecoder::kMaxPixels) + " pixels in all");
    }
    if (SDL_RWseek(&stream, 0, RW_SEEK_SET) != 0) {
        return Failure(PngDecodeError::Unreadable, name + ": cannot be read: " + SDL_GetError());
    }
    SurfaceHandle surface(IMG_LoadPNG_RW(&stream));
    if (!surface) return Failure(PngDecodeError::Corrupt, name + ": cannot be decoded: " + IMG_GetError());
    if (surface->w != header->width || surface->h != header->height) {
        return Failure(PngDecodeError::Corrupt, name + ": decoded to another size than its header claims");
    }
    PngDecodeResult result;
    result.surface = std::move(surface);
    return result;
}

}  // namespace

std::optional<PngHeader> PngDecoder::ReadHeader(std::span<const std::byte> start) {
    if (start.size() < kHeaderBytes) return std::nullopt;
    if (std::memcmp(start.data(), kSignature.data(), kSignature.size()) != 0) return std::nullopt;
    // The first chunk is IHDR, 13 bytes long, starting with the width and the height.
    if (BigEndian32(start, 8) != 13 || std::memcmp(start.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t width = BigEndian32(start, 16);
    const std::uint32_t height = BigEndian32(start, 20);
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return PngHeader{static_cast<int>(width), static_cast<int>(height)};
}

PngDecodeResult PngDecoder::Decode(std::span<const std::byte> encoded, const std::string& name) {
    if (encoded.empty()) return Failure(PngDecodeError::NotPng, name + ": no data");
    if (encoded.size() > static_cast<std::size_t>(INT_MAX)) {
        return Failure(PngDecodeError::TooLarge, name + ": " + std::to_string(encoded.size()) + " bytes is too much");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (stream == nullptr) return Failure(PngDecodeError::Unreadable, name + ": " + SDL_GetError());
    PngDecodeResult result = DecodeStream(*stream, name);
    SDL_RWclose(stream);
    return result;
}

PngDecodeResult PngDecoder::DecodeFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Failure(PngDecodeError::Unreadable, name + ": no such file");
    SDL_RWops* stream = SDL_RWFromFile(name.c_str(), "rb");
    if (stream == nullptr) return Failure(PngDecodeError::Unreadable, name + ": cannot be opened: " + SDL_GetError());
    PngDecodeResult result = DecodeStream(*stream, name);
    SDL_RWclose(stream);
    return result;
}

}  // namespace engine
