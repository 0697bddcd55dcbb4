#pragma once
// Lays a text out in lines and draws it into a picture, for Text. The text comes in reading order
// (as spans of one colour and weight); each line is cut into runs of one colour, weight and
// direction, bold runs measured and drawn with the bold face when one is given, and the
// runs are put in the order they show from left to right: a paragraph that starts with a
// right-to-left letter (Arabic, Hebrew) reads from the right, its numbers and Latin words still
// left to right. SDL_ttf shapes each run with HarfBuzz in its direction and script, so Arabic
// letters take their joined forms.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Image.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

class TextLayout {
public:
    struct Run {
        std::string text;
        Color color;
        bool rightToLeft = false;
        int width = 0;
        // Drawn with the bold face.
        bool bold = false;
    };
    struct Line {
        // Left to right as shown.
        std::vector<Run> runs;
        int width = 0;
    };
    struct Block {
        std::vector<Line> lines;
        // The widest line.
        int width = 0;
        // From one line's top to the next one's (the font's line skip times the line spacing).
        float lineStep = 0;
        // One line's glyph box.
        int glyphHeight = 0;
        // The height of the first `lines` lines.
        float HeightOf(std::size_t lineCount) const;
        float height() const { return HeightOf(lines.size()); }
    };

    // Lines break at "\n" and, when wrapWidth > 0, between words (inside a word longer than the
    // width); spaces at the end of a wrapped line are dropped. Bold spans use `bold` (the regular
    // face when null); the line height is the regular face's.
    static Block Layout(Font& font, const std::vector<RichText::Span>& spans, float wrapWidth,
                        float lineSpacing, Font* bold = nullptr);
    // The first `lineCount` lines drawn into a picture of block.width x the height of those lines,
    // each line placed at `horizontalFraction` of the free width (0 left, 0.5 centre, 1 right);
    // `bold` as for Layout.
    static Image Rasterize(Font& font, const Block& block, std::size_t lineCount, float horizontalFraction,
                           Font* bold = nullptr);
    // The width of one run in pixels.
    static int Measure(Font& font, std::string_view text, bool rightToLeft);
};

}  // namespace engine
