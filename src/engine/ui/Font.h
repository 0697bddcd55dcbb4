#pragma once
// A TrueType font at one pixel size, shaped by SDL_ttf (with HarfBuzz, so Arabic letters join).
// Fonts are found by name: "<content root>/fonts/<name>.ttf", else the system's DejaVu folder
// (/usr/share/fonts/truetype/dejavu/<name>.ttf). The build copies DejaVuSans.ttf into
// content/fonts/. Fonts are shared per runtime: Get gives the same font for the same name and size.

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
    // The file a font name stands for (empty when none exists).
    static std::string PathOf(std::string_view name);

    Font(Key, TtfLibrary library, TTF_Font* font, std::string name, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    TTF_Font* handle() const { return font_; }
    const std::string& name() const { return name_; }
    int pixelSize() const { return pixelSize_; }
    // Pixels from one line's top to the next one's.
    int lineSkip() const;
    // Pixels of one line's glyph box.
    int height() const;

private:
    TtfLibrary library_;
    TTF_Font* font_;
    std::string name_;
    int pixelSize_;
};

}  // namespace engine
