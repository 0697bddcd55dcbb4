/*
 * Finds sequence lengths from the lead byte, cuts text by them, and decodes each piece according
 * to its size.
 */
#include "engine/ui/Utf8.h"

namespace engine {

// Needs i < text.size(). A sequence cut short by the end of the text or by a byte that is no
// continuation byte counts as 1.
std::size_t Utf8::SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if ((lead & 0xE0) == 0xC0) {
        n = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        n = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        n = 4;
    }
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

// The views point into text, so its characters must outlive them.
std::vector<std::string_view> Utf8::Split(std::string_view text) {
    std::vector<std::string_view> points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        points.push_back(text.substr(i, n));
        i += n;
    }
    return points;
}

char32_t Utf8::Decode(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&s](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 1:
            return b(0) < 0x80 ? b(0) : 0xFFFD;
        case 2:
            // For C3 A9, 3 shifted left by 6 is 192, and the low bits 0x29 (41) make it 233,
            // U+00E9.
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        default:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

}  // namespace engine
