#pragma once
// Right-to-left text as the game stores it for renderers that lay glyphs out left to right: the
// code points reversed (never bytes), each run of digits (with the separators . , : between its
// digits) kept in reading order. The same step undoes itself, so RestoreLogical gives back the
// text in reading order, which a shaping renderer needs to join Arabic letters.

#include <string>
#include <string_view>

namespace engine {

class RightToLeftText {
public:
    // The text prepared for a left-to-right renderer.
    static std::string PrepareForDisplay(std::string_view text);
    // The reading-order text a prepared one came from.
    static std::string RestoreLogical(std::string_view prepared) { return PrepareForDisplay(prepared); }
    // Whether a code point belongs to a right-to-left script (Hebrew, Arabic and their forms).
    static bool IsRightToLeft(char32_t codePoint);
};

}  // namespace engine
