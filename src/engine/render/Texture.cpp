/*
 * Builds textures from PNG bytes or from a picture in memory and hands their pixels out. The
 * loading functions all end in the constructor, which settles size, opacity and id; afterwards
 * only surface_ changes, and only from held to freed. ReleasePixels takes that one-way step, and
 * UsePixels copes with both states by decoding the kept PNG when the surface is gone. ReadPixels
 * goes through UsePixels, so it works before and after a release.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <optional>

#include "engine/async/WorkerPool.h"
#include "engine/core/Console.h"
#include "engine/render/PngDecoder.h"

namespace engine {
namespace {

// Atomic because textures may be made on several threads at once; starting at 1 leaves 0 unused as
// an id.
std::atomic<std::uint64_t> gNextId{1};

}  // namespace

Texture::Texture(Key, SurfaceHandle surface, bool opaque, std::string name, std::vector<std::byte> encoded)
    : surface_(std::move(surface)),
      encoded_(std::move(encoded)),
      opaque_(opaque),
      name_(std::move(name)),
      id_(gNextId.fetch_add(1)) {
    // Copied out of the surface now, because width() and height() must still answer after
    // ReleasePixels has freed it.
    width_ = surface_ ? surface_->w : 0;
    height_ = surface_ ? surface_->h : 0;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    PngDecodeResult failure;
    std::optional<std::vector<std::byte>> encoded = PngDecoder::ReadFile(file, failure);
    // A failed read is carried on in `decoded`, so the one check below covers both reading and
    // decoding.
    PngDecodeResult decoded = encoded ? PngDecoder::Decode(*encoded, file.string()) : std::move(failure);
    if (!decoded) {
        Console::LogError("Cannot load the texture " + decoded.message);
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, std::move(decoded.surface), decoded.opaque, file.stem().string(),
                                     std::move(*encoded));
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::byte> encoded, std::string name) {
    std::string error;
    std::shared_ptr<Texture> texture = LoadFromMemory(encoded, std::move(name), error);
    if (!texture) Console::LogError(error);
    return texture;
}

std::shared_ptr<Texture> Texture::LoadFromMemory(std::span<const std::byte> encoded, std::string name,
                                                 std::string& error) {
    PngDecodeResult decoded = PngDecoder::Decode(encoded, name);
    if (!decoded) {
        error = "Cannot load the texture " + decoded.message;
        return nullptr;
    }
    return std::make_shared<Texture>(Key{}, std::move(decoded.surface), decoded.opaque, std::move(name),
                                     std::vector<std::byte>(encoded.begin(), encoded.end()));
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, std::string name) {
    SurfaceHandle surface;
    if (!image.empty()) {
        // If SDL cannot make the surface the handle stays null too, and ends in the same error as
        // an empty picture.
        surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, PngDecoder::kPixelFormat));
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
        // Rows are stepped by pitch, since SDL may pad a row beyond width x 4 bytes.
        std::uint8_t* to = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < image.width(); ++x, from += 4, to += 4) {
            // For example the bytes 10 20 30 FF (hex, in R G B A order) become the word
            // 0xFF102030.
            const std::uint32_t argb = (std::uint32_t{from[3]} << 24) | (std::uint32_t{from[0]} << 16) |
                                       (std::uint32_t{from[1]} << 8) | std::uint32_t{from[2]};
            std::memcpy(to, &argb, 4);
            opaque = opaque && from[3] == 0xFF;
        }
    }
    return std::make_shared<Texture>(Key{}, std::move(surface), opaque, std::move(name),
                                     std::vector<std::byte>{});
}

std::size_t Texture::pixelBytes() const {
    // Widened before multiplying, so the product is not computed in int.
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

bool Texture::hasPixels() const {
    std::lock_guard lock(mutex_);
    return surface_ != nullptr;
}

bool Texture::ReleasePixels() const {
    // Needs no lock: encoded_ is not changed after construction.
    if (!canReleasePixels()) return false;
    SurfaceHandle released;
    {
        std::lock_guard lock(mutex_);
        if (!surface_) return false;
        // Only the handover happens under the lock; the surface is freed outside it, so threads
        // waiting for the pixels are not held up.
        released = std::move(surface_);
    }
    // Giving megabytes back to the system takes a while; the caller (a renderer, on the main
    // thread) need not wait for it.
    WorkerPool::Run([released = std::move(released)]() mutable { released.reset(); });
    return true;
}

bool Texture::UsePixels(const std::function<void(SDL_Surface&)>& use) const {
    {
        std::lock_guard lock(mutex_);
        if (surface_) {
            // The lock stays held during the call so that ReleasePixels cannot free the surface
            // meanwhile. The mutex is not recursive, so a `use` that called hasPixels or
            // ReadPixels here would deadlock.
            use(*surface_);
            return true;
        }
    }
    // Decoding runs without the lock, so several threads may each decode their own copy. That
    // surface belongs to `decoded` and dies on return, so `use` must not keep a pointer to it.
    PngDecodeResult decoded = PngDecoder::Decode(encoded_, name_);
    if (!decoded) {
        Console::LogError("Cannot decode the texture again: " + decoded.message);
        return false;
    }
    use(*decoded.surface);
    return true;
}

Image Texture::ReadPixels() const {
    Image image;
    UsePixels([&image](SDL_Surface& pixels) { image = Image::FromSurface(pixels); });
    return image;
}

}  // namespace engine
