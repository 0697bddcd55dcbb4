#pragma once
// A TrueType font at one pixel size, shaped by SDL_ttf (with HarfBuzz, so Arabic letters join).
// Fonts are found by name: "<content root>/fonts/<name>.ttf", else the system's DejaVu folder
// (/usr/share/fonts/truetype/dejavu/<name>.ttf). The build copies DejaVuSans.ttf into
// content/fonts/. Fonts are shared per runtime: Get gives the same font for the same name and size.
//
// The bold face of a font is the font "<name>-Bold" of the same family (DejaVuSans-Bold, which the
// build copies next to the regular face). A font with no such file is drawn bold by SDL_ttf's
// synthetic bold (TTF_STYLE_BOLD: each glyph's outline thickened by about a pixel at text sizes),
// which widens letters as a bold face does but less evenly.

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/TtfLibrary.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
    struct Key {};

public:
    // The font every Text uses unless told otherwise.
    static constexpr std::string_view kDefaultName = "DejaVuSans";

    // The font `name` at `pixelSize`; null (and a console error, once per name and size) when
    // its file cannot be found or read.
    static std::shared_ptr<Font> Get(std::string_view name, int pixelSize);
    // The bold face of `name` at `pixelSize`: "<name>-Bold" when its file exists, else `name` drawn
    // with synthetic bold (see above); null (and the console error of Get) when `name` has no file.
    static std::shared_ptr<Font> GetBold(std::string_view name, int pixelSize);
    // The file a font name stands for (empty when none exists).
    static std::string PathOf(std::string_view name);

    Font(Key, TtfLibrary library, TTF_Font* font, std::string name, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* handle() const { return font_; }
    const std::string& name() const { return name_; }
    int pixelSize() const { return pixelSize_; }
    // Whether SDL_ttf thickens the glyphs (a bold face made from a regular one).
    bool syntheticBold() const { return syntheticBold_; }
    // Pixels from one line's top to the next one's.
    int lineSkip() const;
    // Pixels of one line's glyph box.
    int height() const;

private:
    TtfLibrary library_;
    TTF_Font* font_;
    std::string name_;
    int pixelSize_;
    // Whether this handle draws with TTF_STYLE_BOLD (set by GetBold only).
    bool syntheticBold_ = false;
};

}  // namespace engine
