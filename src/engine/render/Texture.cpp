#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>

#include "engine/core/Console.h"
#include "engine/render/PngDecoder.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> gNextId{1};

}  // namespace

Texture::Texture(Key, SurfaceHandle surface, std::string name)
    : surface_(std::move(surface)), name_(std::move(name)), id_(gNextId.fetch_add(1)) {
    width_ = surface_ ? surface_->w : 0;
    height_ = surface_ ? surface_->h : 0;
}

std::shared_ptr<Texture> Texture::FromSurface(SurfaceHandle decoded, std::string name) {
    SurfaceHandle rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Console::LogError("Cannot convert the texture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, std::move(rgba), std::move(name));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    PngDecodeResult decoded = PngDecoder::DecodeFile(file);
    if (!decoded) {
        Console::LogError("Cannot load the texture " + decoded.message);
        return nullptr;
    }
    return FromSurface(std::move(decoded.surface), file.stem().string());
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::byte> encoded, std::string name) {
    PngDecodeResult decoded = PngDecoder::Decode(encoded, name);
    if (!decoded) {
        Console::LogError("Cannot load the texture " + decoded.message);
        return nullptr;
    }
    return FromSurface(std::move(decoded.surface), std::move(name));
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    SurfaceHandle surface = image.ToSurface();
    if (!surface) {
        Console::LogError("Cannot make the texture " + name + " from an empty picture");
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, std::move(surface), std::move(name));
}

Image Texture::ReadPixels() const {
    return surface_ ? Image::FromSurface(*surface_) : Image();
}

}  // namespace engine
