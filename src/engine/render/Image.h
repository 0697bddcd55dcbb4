#pragma once
// Pixels in memory: RGBA bytes, rows from the top of the picture down, as image files store
// them. Screenshots and texture read-backs come as images.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/render/SdlHandles.h"

namespace engine {

class Image {
public:
    Image() = default;
    // A picture of the given size filled with one colour (sizes below 0 count as 0).
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // The pixel at column x, row y (row 0 is the top); transparent black outside the picture.
    Color32 GetPixel(int x, int y) const;
    // Ignored outside the picture.
    void SetPixel(int x, int y, Color32 color);
    // Every pixel fully opaque, its colour kept.
    void MakeOpaque();

    // Four bytes per pixel (R, G, B, A), width * 4 bytes per row.
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::span<std::uint8_t> bytes() { return bytes_; }

    // Writes a PNG file; false (and a console error naming the file) when it cannot.
    bool SavePng(const std::filesystem::path& file) const;
    // Reads a PNG file through PngDecoder (other formats and pictures over its size limit are
    // refused); empty (and a console error naming the file) when it cannot.
    static std::optional<Image> Load(const std::filesystem::path& file);

    // A copy of a surface's pixels, whatever its format; empty when SDL cannot convert it.
    static Image FromSurface(SDL_Surface& surface);
    // A new RGBA surface holding a copy of the pixels; null for an empty picture.
    SurfaceHandle ToSurface() const;

private:
    // The size in pixels (0 x 0 when empty).
    int width_ = 0;
    int height_ = 0;
    // RGBA, rows from the top, width_ * 4 bytes a row.
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
