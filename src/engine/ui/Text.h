#pragma once
// A text drawn with SDL_ttf in its RectTransform's rectangle.
//
// - `text` may carry colour and bold tags ("<color=#FF0000>3</color> <b>left</b>", see
//   RichText.h) when supportRichText is on; tags take no room. Bold is the font's bold face (see
//   Font::GetBold).
// - Lines break at "\n" and, with horizontalOverflow Wrap, between words at the rectangle's width.
//   verticalOverflow Truncate drops the lines that do not fit the rectangle's height.
// - alignment places the block of lines in the rectangle and each line within the block.
// - fontSize is in canvas units; lineSpacing multiplies the font's line height.
// - Right to left: Arabic and Hebrew in reading order are shaped and ordered by the renderer
//   (see TextLayout.h). The game stores right-to-left texts prepared for renderers without
//   shaping (reversed code point by code point, numbers kept; RightToLeftText.h); with
//   rightToLeftPrepared set, Text undoes that first, so a prepared text shows the same as the
//   text it was prepared from.
//
// The picture is made again only when something it depends on changes.

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class FieldVisitor;
class Font;

class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    std::string text;
    // A font name (see Font.h).
    std::string font{"DejaVuSans"};
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool rightToLeftPrepared = false;

    // The width of the text on one line per "\n" (no wrapping), tags not counted.
    float preferredWidth() const override;
    // The height of the text wrapped at the rectangle's width.
    float preferredHeight() const override;
    // The text in reading order with its tags removed (what is shown, before line breaking).
    std::string displayedText() const;
    // The lines as laid out at the rectangle's width (empty without a font).
    const TextLayout::Block* layout() const;

    // The field list of object trees: color, raycastTarget, text, font, fontSize, alignment,
    // horizontalOverflow, verticalOverflow, lineSpacing, supportRichText, rightToLeftPrepared.
    static void BindFields(Text& text, FieldVisitor& fields);

protected:
    void OnDraw(Renderer& renderer, Color effects) const override;

private:
    struct Inputs {
        std::string text;
        std::string font;
        int fontSize = 0;
        Color color;
        float wrapWidth = 0;
        float lineSpacing = 1;
        bool rich = true;
        bool prepared = false;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    Inputs CurrentInputs(bool wrap) const;
    // The block laid out for these inputs (cached for the last two: wrapped and unwrapped).
    const TextLayout::Block* BlockFor(const Inputs& inputs) const;

    struct Cached {
        Inputs inputs;
        std::shared_ptr<Font> font;
        // The bold face, when a span is bold.
        std::shared_ptr<Font> bold;
        TextLayout::Block block;
        bool valid = false;
    };
    mutable Cached wrapped_;
    mutable Cached unwrapped_;
    mutable std::shared_ptr<Texture> texture_;
    mutable Inputs textureInputs_;
    mutable std::size_t textureLines_ = 0;
    mutable float textureFraction_ = -1;
};

}  // namespace engine
