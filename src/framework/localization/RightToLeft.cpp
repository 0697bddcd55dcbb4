#include "framework/localization/RightToLeft.h"

#include <algorithm>
#include <vector>

namespace ph {
namespace {

// Length of the UTF-8 sequence that starts at text[i]; 1 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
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

}  // namespace

namespace {

std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> points;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = SequenceLength(text, i);
        points.push_back(text.substr(i, n));
        i += n;
    }
    return points;
}

bool IsDigit(std::string_view p) { return p.size() == 1 && p[0] >= '0' && p[0] <= '9'; }
bool IsSeparator(std::string_view p) { return p.size() == 1 && (p[0] == '.' || p[0] == ',' || p[0] == ':'); }

}  // namespace

std::string RightToLeft::PrepareForDisplay(std::string_view text) {
    std::vector<std::string_view> points = CodePoints(text);
    std::reverse(points.begin(), points.end());
    // Put each number back in reading order.
    for (std::size_t i = 0; i < points.size();) {
        if (!IsDigit(points[i])) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < points.size() && (IsDigit(points[j]) || (IsSeparator(points[j]) && j + 1 < points.size() &&
                                                           IsDigit(points[j + 1])))) {
            ++j;
        }
        std::reverse(points.begin() + static_cast<std::ptrdiff_t>(i), points.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
    }
    std::string out;
    out.reserve(text.size());
    for (auto p : points) out.append(p);
    return out;
}

std::string RightToLeft::ReverseCharacter(std::string_view text) {
    std::vector<std::string_view> points = CodePoints(text);
    std::string out;
    out.reserve(text.size());
    for (auto it = points.rbegin(); it != points.rend(); ++it) out.append(*it);
    return out;
}

}  // namespace ph
