/*
 * Moves pictures between a packed RGBA byte buffer, SDL surfaces and PNG files. Load decodes to a
 * surface and copies it in through FromSurface; SavePng lends the buffer to a temporary surface
 * instead of copying it. Load and SavePng log their failures, while the surface conversions only
 * return something empty. Buffer rows have no padding but surface rows may, so the copies go row
 * by row.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/SdlHandles.h"

namespace engine {

Image::Image(int width, int height, Color32 fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // Widened before multiplying, so that the byte count is not computed in int.
    bytes_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < bytes_.size(); i += 4) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
        bytes_[i + 3] = fill.a;
    }
}

Color32 Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Pixels before this one, times four bytes: in a picture 10 wide, column 3 of row 2 starts at
    // (2 * 10 + 3) * 4 = 92.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void Image::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    bytes_[i] = color.r;
    bytes_[i + 1] = color.g;
    bytes_[i + 2] = color.b;
    bytes_[i + 3] = color.a;
}

void Image::MakeOpaque() {
    // Starts at the first alpha byte and steps a whole pixel at a time.
    for (std::size_t i = 3; i < bytes_.size(); i += 4) bytes_[i] = 255;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    if (empty()) {
        Console::LogError("Cannot save an empty picture to " + file.string());
        return false;
    }
    // SDL only reads from the bytes; the surface does not outlive this call.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bytes_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
    // IMG_GetError is SDL's own error text, so the one message serves a failed surface as well as
    // a failed write.
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        Console::LogError("Cannot save a picture to " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    PngDecodeResult loaded = PngDecoder::DecodeFile(file);
    if (!loaded) {
        // The decoder's message already begins with the file's name.
        Console::LogError("Cannot read the picture " + loaded.message);
        return std::nullopt;
    }
    Image image = FromSurface(*loaded.surface);
    // The decoder refuses pictures with a zero side, so an empty image here means the conversion
    // failed.
    if (image.empty()) {
        Console::LogError("Cannot convert the picture " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

Image Image::FromSurface(SDL_Surface& surface) {
    // RGBA32 names the byte order R, G, B, A in memory on either endianness, which is the layout
    // of bytes_. The conversion makes a new surface and leaves the source as it was.
    SurfaceHandle rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // The source steps by pitch and the destination by rowBytes. A row 3 pixels wide fills 12
        // bytes even if the surface spaces its rows further apart; one copy of the whole block
        // would bring padding in and shift the later rows.
        std::copy_n(src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rowBytes,
                    image.bytes_.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

SurfaceHandle Image::ToSurface() const {
    if (empty()) return nullptr;
    // SDL allocates these pixels, so the surface stays valid after the image changes or is gone.
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    SDL_LockSurface(surface.get());
    auto* dst = static_cast<std::uint8_t*>(surface->pixels);
    const auto rowBytes = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        // The reverse of FromSurface: packed rows are spread out to the surface's pitch.
        std::copy_n(bytes_.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes,
                    dst + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    }
    SDL_UnlockSurface(surface.get());
    return surface;
}

}  // namespace engine
