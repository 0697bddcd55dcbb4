#pragma once
// Right-to-left texts stored left to right: reversed code point by code point (never by byte or
// 16-bit unit), so multi-byte UTF-8 comes out whole.

#include <string>
#include <string_view>

namespace ph {

class RightToLeft {
public:
    // The code points of `text` in reverse order. Bytes that are not valid UTF-8 are kept as single
    // units. An empty text gives an empty text.
    static std::string ReverseCharacter(std::string_view text);
    // A right-to-left text made ready for a renderer that lays glyphs out left to right: the code
    // points reversed, but each run of digits (with the separators between its digits) kept in
    // reading order.
    static std::string PrepareForDisplay(std::string_view text);
};

}  // namespace ph
