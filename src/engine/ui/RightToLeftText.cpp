/*
 * Reverses the whole text by code point, which keeps multi-byte characters intact, then reverses
 * each digit run a second time so that numbers still read from left to right.
 */
#include "engine/ui/RightToLeftText.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

bool IsDigit(std::string_view p) {
    return p.size() == 1 && p[0] >= '0' && p[0] <= '9';
}
bool IsSeparator(std::string_view p) {
    return p.size() == 1 && (p[0] == '.' || p[0] == ',' || p[0] == ':');
}

}  // namespace

std::string RightToLeftText::PrepareForDisplay(std::string_view text) {
    std::vector<std::string_view> points = Utf8::Split(text);
    std::reverse(points.begin(), points.end());
    // "AB 12.5" first becomes "5.21 BA"; turning the run back gives "12.5 BA".
    for (std::size_t i = 0; i < points.size();) {
        if (!IsDigit(points[i])) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // A separator joins the run only with a digit right after it, so punctuation beside a
        // number stays outside.
        while (j < points.size() && (IsDigit(points[j]) || (IsSeparator(points[j]) && j + 1 < points.size() &&
                                                            IsDigit(points[j + 1])))) {
            ++j;
        }
        std::reverse(points.begin() + static_cast<std::ptrdiff_t>(i),
                     points.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
    }
    std::string out;
    out.reserve(text.size());
    for (std::string_view p : points) out.append(p);
    return out;
}

bool RightToLeftText::IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

}  // namespace engine
