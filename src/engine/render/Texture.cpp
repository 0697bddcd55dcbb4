#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <climits>

#include "engine/core/Console.h"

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
    SurfaceHandle decoded(IMG_Load(file.string().c_str()));
    if (!decoded) {
        Console::LogError("Cannot load the texture " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(std::move(decoded), file.stem().string());
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::byte> encoded, std::string name) {
    if (encoded.empty() || encoded.size() > static_cast<std::size_t>(INT_MAX)) {
        Console::LogError("Cannot load the texture " + name + ": no data");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SurfaceHandle decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    if (!decoded) {
        Console::LogError("Cannot load the texture " + name + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(std::move(decoded), std::move(name));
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
