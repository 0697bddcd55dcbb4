#pragma once
// Tags in texts: colour, "<color=#RRGGBB>", "<color=#RRGGBBAA>" or a colour name (red, green,
// blue, white, black, yellow, orange, grey), closed by "</color>"; and bold, "<b>" closed by
// "</b>". Tags nest, colour and bold inside each other in any order. Text outside any colour tag
// takes the base colour, outside any bold tag the regular face. Anything that is not a
// well-formed tag stays as text, and so does a closing tag with nothing to close.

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
        // Drawn with the bold face.
        bool bold = false;
    };

    // The text cut into spans of one colour and weight each, tags removed.
    static std::vector<Span> Parse(std::string_view text, Color base);
    // The text without its tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine
