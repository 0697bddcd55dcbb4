#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "engine/core/Console.h"
#include "engine/render/PngDecoder.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> gNextId{1};

}  // namespace

Texture::Texture(Key, SurfaceHandle surface, bool opaque, std::string name)
    : surface_(std::move(surface)), opaque_(opaque), name_(std::move(name)), id_(gNextId.fetch_add(1)) {
    width_ = surface_ ? surface_->w : 0;
    height_ = surface_ ? surface_->h : 0;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    PngDecodeResult decoded = PngDecoder::DecodeFile(file);
    if (!decoded) {
        Console::LogError("Cannot load the texture " + decoded.message);
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, std::move(decoded.surface), decoded.opaque, file.stem().string());
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::byte> encoded, std::string name) {
    PngDecodeResult decoded = PngDecoder::Decode(encoded, name);
    if (!decoded) {
        Console::LogError("Cannot load the texture " + decoded.message);
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, std::move(decoded.surface), decoded.opaque, std::move(name));
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    SurfaceHandle surface;
    if (!image.empty()) {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, PngDecoder::kPixelFormat));
    }
    if (!surface) {
        Console::LogError("Cannot make the texture " + name + " from an empty picture");
        return nullptr;
    }
    // RGBA bytes to 0xAARRGGBB words, noting whether any pixel lets something through.
    bool opaque = true;
    const std::span<const std::uint8_t> rgba = image.bytes();
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(y) * image.width() * 4;
        std::uint8_t* to = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < image.width(); ++x, from += 4, to += 4) {
            const std::uint32_t argb = (std::uint32_t{from[3]} << 24) | (std::uint32_t{from[0]} << 16) |
                                       (std::uint32_t{from[1]} << 8) | std::uint32_t{from[2]};
            std::memcpy(to, &argb, 4);
            opaque = opaque && from[3] == 0xFF;
        }
    }
    return std::make_shared<Texture>(Key{}, std::move(surface), opaque, std::move(name));
}

Image Texture::ReadPixels() const {
    return surface_ ? Image::FromSurface(*surface_) : Image();
}

}  // namespace engine
