#pragma once
// Colour tags in texts: "<color=#RRGGBB>", "<color=#RRGGBBAA>" or a colour name (red, green,
// blue, white, black, yellow, orange, grey), closed by "</color>"; tags nest. Text outside any
// tag takes the base colour. Anything that is not a well-formed tag stays as text, and so does a
// "</color>" with nothing to close.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class RichText {
public:
    struct Span {
        std::string text;
        Color color;
    };

    // The text cut into spans of one colour each, tags removed.
    static std::vector<Span> Parse(std::string_view text, Color base);
    // The text without its tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
