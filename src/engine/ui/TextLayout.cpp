/*
 * Turns styled spans into lines of runs, each of one colour, weight and direction, and paints them
 * into an image. Layout flattens the spans into one list of characters, cuts it at newlines and,
 * with a wrap width, between words; BuildLine then orders each piece as it appears on screen.
 * Rasterize draws the runs in that stored order and advances by their stored widths, so it needs
 * the same fonts as Layout.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "engine/render/SdlHandles.h"
#include "engine/ui/Font.h"
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Neutral characters, such as spaces and ASCII punctuation, get their direction from their
// neighbours in BuildLine.
enum class Direction { Neutral, Left, Right };

// bytes does not own its text, so the spans must outlive the list; runs copy the bytes. Only a
// blank or a tab counts as space, the places where a line may break.
struct Char {
    std::string_view bytes;
    std::size_t span;
    Direction direction;
    bool space;
};

bool IsNumberDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

Direction DirectionOf(char32_t c) {
    // Tested first because Arabic-Indic digits belong to the Arabic block, yet numbers read left
    // to right in Arabic as well.
    if (IsNumberDigit(c)) return Direction::Left;
    if (RightToLeftText::IsRightToLeft(c)) return Direction::Right;
    // The bound also keeps the argument within the range std::isalnum accepts.
    if (c < 0x80) return std::isalnum(static_cast<int>(c)) != 0 ? Direction::Left : Direction::Neutral;
    // Latin-1 signs, the multiplication and division signs, general punctuation and CJK
    // punctuation are neutral; what remains counts as Left.
    if ((c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x206F) ||
        (c >= 0x3000 && c <= 0x303F)) {
        return Direction::Neutral;
    }
    return Direction::Left;
}

// Sets the font's shaping direction and script for a run.
void Prepare(Font& font, std::string_view text, bool rightToLeft) {
    // The first right-to-left character decides the script for the whole run: Hebrew letters or
    // their presentation forms give Hebr, others leave Arab.
    const char* script = "Zzzz";
    if (rightToLeft) {
        script = "Arab";
        for (std::string_view p : Utf8::Split(text)) {
            const char32_t c = Utf8::Decode(p);
            if (RightToLeftText::IsRightToLeft(c)) {
                if ((c >= 0x0590 && c <= 0x05FF) || (c >= 0xFB1D && c <= 0xFB4F)) script = "Hebr";
                break;
            }
        }
    }
    // Both settings stay on the font until the next call, so each measurement and each drawing has
    // to prepare the font first.
    TTF_SetFontDirection(font.handle(), rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font.handle(), script);
}

// The face a run is measured and drawn with.
Font& FaceOf(Font& regular, Font* bold, bool boldRun) {
    return boldRun && bold != nullptr ? *bold : regular;
}

// One line of characters (reading order) in runs, left to right as shown.
TextLayout::Line BuildLine(Font& font, Font* bold, const std::vector<RichText::Span>& spans,
                           const std::vector<Char>& chars, std::size_t begin, std::size_t end,
                           bool rtlParagraph) {
    const Direction paragraph = rtlParagraph ? Direction::Right : Direction::Left;
    std::vector<Direction> resolved(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        Direction d = chars[i].direction;
        if (d == Direction::Neutral) {
            // The line's edges count as the paragraph's direction, which is what remains when no
            // directed character is found on that side.
            Direction before = paragraph;
            for (std::size_t k = i; k > begin; --k) {
                if (chars[k - 1].direction != Direction::Neutral) {
                    before = chars[k - 1].direction;
                    break;
                }
            }
            Direction after = paragraph;
            for (std::size_t k = i + 1; k < end; ++k) {
                if (chars[k].direction != Direction::Neutral) {
                    after = chars[k].direction;
                    break;
                }
            }
            // In a left-to-right paragraph, a space between two Hebrew words becomes Right and
            // keeps them in one group, while a space between a Latin and a Hebrew word becomes
            // Left.
            d = before == after ? before : paragraph;
        }
        resolved[i - begin] = d;
    }
    // Runs of one colour, weight and direction, in reading order, grouped by direction.
    std::vector<std::vector<TextLayout::Run>> groups;
    for (std::size_t i = begin; i < end; ++i) {
        const bool rtl = resolved[i - begin] == Direction::Right;
        const RichText::Span& span = spans[chars[i].span];
        // A change of direction opens a group, a change of colour or weight only a run within it.
        // Each group starts with one run, so back().back() exists.
        if (groups.empty() || groups.back().back().rightToLeft != rtl) {
            groups.push_back({TextLayout::Run{"", span.color, rtl, 0, span.bold}});
        } else if (!(groups.back().back().color == span.color) || groups.back().back().bold != span.bold) {
            groups.back().push_back({"", span.color, rtl, 0, span.bold});
        }
        groups.back().back().text.append(chars[i].bytes);
    }
    // From reading order to screen order: groups R1 L1 R2 in a right-to-left paragraph are shown
    // as R2 L1 R1.
    if (rtlParagraph) std::reverse(groups.begin(), groups.end());
    TextLayout::Line line;
    for (auto& group : groups) {
        // Runs of different colours inside a right-to-left group are read from the right as well.
        // Characters within a run stay in reading order, since the font's direction setting orders
        // them.
        if (group.front().rightToLeft) std::reverse(group.begin(), group.end());
        for (auto& run : group) {
            run.width = TextLayout::Measure(FaceOf(font, bold, run.bold), run.text, run.rightToLeft);
            line.width += run.width;
            line.runs.push_back(std::move(run));
        }
    }
    return line;
}

// Copies `src` (RGBA) over `dst` at (x, y), alpha times `alpha`, blending straight alpha.
void Composite(Image& dst, const Image& src, int x, int y, float alpha) {
    for (int sy = 0; sy < src.height(); ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.height()) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.width()) continue;
            const Color32 s = src.GetPixel(sx, sy);
            const float sa = s.a / 255.0f * alpha;
            // Skipping transparent source pixels also keeps oa above zero for the division below.
            if (sa <= 0) continue;
            const Color32 d = dst.GetPixel(dx, dy);
            const float da = d.a / 255.0f;
            // Source 200 at alpha 0.5 over an opaque 100 gives oa = 1 and (100 + 50) / 1 = 150.
            // Blending instead of overwriting keeps earlier glyphs visible where lines or runs
            // overlap.
            const float oa = sa + da * (1 - sa);
            auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
                return static_cast<std::uint8_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
            };
            dst.SetPixel(dx, dy,
                         {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b),
                          static_cast<std::uint8_t>(std::lround(oa * 255))});
        }
    }
}

}  // namespace

float TextLayout::Block::HeightOf(std::size_t lineCount) const {
    if (lineCount == 0) return 0;
    // Only the last line counts with its glyph height: three lines with a step of 20 and glyphs 18
    // high take 2 * 20 + 18 = 58.
    return lineStep * static_cast<float>(lineCount - 1) + static_cast<float>(glyphHeight);
}

int TextLayout::Measure(Font& font, std::string_view text, bool rightToLeft) {
    if (text.empty()) return 0;
    Prepare(font, text, rightToLeft);
    int w = 0;
    int h = 0;
    // SDL_ttf needs a zero-terminated string, which a string_view does not promise.
    const std::string copy(text);
    if (TTF_SizeUTF8(font.handle(), copy.c_str(), &w, &h) != 0) return 0;
    return w;
}

TextLayout::Block TextLayout::Layout(Font& font, const std::vector<RichText::Span>& spans, float wrapWidth,
                                     float lineSpacing, Font* bold) {
    Block block;
    block.lineStep = static_cast<float>(font.lineSkip()) * lineSpacing;
    block.glyphHeight = font.height();
    std::vector<Char> chars;
    for (std::size_t s = 0; s < spans.size(); ++s) {
        for (std::string_view p : Utf8::Split(spans[s].text)) {
            const char32_t c = Utf8::Decode(p);
            chars.push_back({p, s, c == '\n' ? Direction::Neutral : DirectionOf(c), c == ' ' || c == '\t'});
        }
    }
    auto addLine = [&](std::size_t b, std::size_t e, bool rtl) {
        block.lines.push_back(BuildLine(font, bold, spans, chars, b, e, rtl));
        block.width = std::max(block.width, block.lines.back().width);
    };
    std::size_t start = 0;
    // The <= yields a last empty line for empty text and for text ending in a newline: for "a\n"
    // start goes 0, 2, 3, and 2 gives the empty line.
    while (start <= chars.size()) {
        std::size_t end = start;
        while (end < chars.size() && chars[end].bytes != "\n") ++end;
        // The paragraph's direction is its first strong letter's.
        bool rtl = false;
        // Digits count as Left here, so a paragraph that opens with a number runs left to right.
        for (std::size_t i = start; i < end; ++i) {
            if (chars[i].direction != Direction::Neutral) {
                rtl = chars[i].direction == Direction::Right;
                break;
            }
        }
        // Trailing spaces are left out, so they never push a word to the next line. The whole line
        // is built for each test because shaping and run order make the width more than a sum of
        // letters.
        auto width = [&](std::size_t b, std::size_t e) {
            while (e > b && chars[e - 1].space) --e;
            return static_cast<float>(BuildLine(font, bold, spans, chars, b, e, rtl).width);
        };
        if (wrapWidth <= 0) {
            addLine(start, end, rtl);
        } else {
            std::size_t lineStart = start;
            std::size_t i = start;
            while (i < end) {
                // The next word with the spaces after it.
                std::size_t wordEnd = i;
                while (wordEnd < end && !chars[wordEnd].space) ++wordEnd;
                while (wordEnd < end && chars[wordEnd].space) ++wordEnd;
                // With words 40 wide, spaces 10 and a wrap width of 100, two words measure 90 and
                // stay; a third makes 140, so the line ends before it and that word is tried again
                // on the next line.
                if (width(lineStart, wordEnd) <= wrapWidth) {
                    i = wordEnd;
                    continue;
                }
                // No word has been accepted on this line yet. Taking at least one character moves
                // lineStart on; otherwise the loop would not end.
                if (i == lineStart) {
                    // A word longer than the line: as many of its letters as fit, at least one.
                    std::size_t cut = i + 1;
                    while (cut < wordEnd && width(lineStart, cut + 1) <= wrapWidth) ++cut;
                    i = cut;
                }
                // The spaces at the break belong to neither line: they are trimmed here, and the
                // next line starts after them.
                std::size_t e = i;
                while (e > lineStart && chars[e - 1].space) --e;
                addLine(lineStart, e, rtl);
                lineStart = i;
            }
            std::size_t e = end;
            while (e > lineStart && chars[e - 1].space) --e;
            // An empty paragraph still gets its line. If the loop already used up the text, as
            // with a single letter wider than the wrap width, no extra one is added.
            if (lineStart < end || end == start) addLine(lineStart, e, rtl);
        }
        start = end + 1;
    }
    return block;
}

Image TextLayout::Rasterize(Font& font, const Block& block, std::size_t lineCount, float horizontalFraction,
                            Font* bold) {
    lineCount = std::min(lineCount, block.lines.size());
    const int height = static_cast<int>(std::ceil(block.HeightOf(lineCount)));
    // At least 1 by 1, even for empty text or no lines.
    Image image(std::max(block.width, 1), std::max(height, 1));
    for (std::size_t i = 0; i < lineCount; ++i) {
        const Line& line = block.lines[i];
        float x = static_cast<float>(block.width - line.width) * horizontalFraction;
        // Computed from the line number, so rounding a fractional step does not add up over many
        // lines.
        const int y = static_cast<int>(std::lround(block.lineStep * static_cast<float>(i)));
        for (const Run& run : line.runs) {
            if (!run.text.empty()) {
                Font& face = FaceOf(font, bold, run.bold);
                Prepare(face, run.text, run.rightToLeft);
                auto byte = [](float v) {
                    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
                };
                // Glyphs are drawn opaque; the colour's alpha is applied once, in Composite.
                const SDL_Color fg{byte(run.color.r), byte(run.color.g), byte(run.color.b), 255};
                SurfaceHandle drawn(TTF_RenderUTF8_Blended(face.handle(), run.text.c_str(), fg));
                if (drawn)
                    Composite(image, Image::FromSurface(*drawn), static_cast<int>(std::lround(x)), y,
                              run.color.a);
            }
            // Advances by the measured width even when drawing failed, so later runs keep their
            // places.
            x += static_cast<float>(run.width);
        }
    }
    return image;
}

}  // namespace engine
