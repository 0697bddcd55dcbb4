#pragma once
// A colour as four bytes, the form pixels take in images and screenshots.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color32, Color32) = default;

    // Each part of `c` clamped to 0..1 and rounded to the nearest byte.
    static Color32 From(const Color& c) {
        auto byte = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
