/*
 * Measures and draws a string through two levels of cache, the laid-out blocks and the finished
 * texture. CurrentInputs gathers what a layout depends on, and BlockFor lays out again only when
 * that differs from what its slot holds. OnDraw paints from the block that layout() and
 * preferredHeight() use, so measuring and drawing agree. A returned block pointer refers to a slot
 * that a later call with other inputs overwrites.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Font.h"
#include "engine/ui/GraphicDrawing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RightToLeftText.h"

namespace engine {

Text::Inputs Text::CurrentInputs(bool wrap) const {
    Inputs in;
    in.text = text;
    in.font = font;
    in.fontSize = fontSize;
    in.color = color;
    const RectTransform* rt = rectTransform();
    // 0 means no wrapping, so a rectangle without width is raised to 1 to keep wrapping on.
    in.wrapWidth = wrap && horizontalOverflow == HorizontalWrapMode::Wrap && rt != nullptr
                       ? std::max(rt->size().x, 1.0f)
                       : 0;
    in.lineSpacing = lineSpacing;
    in.rich = supportRichText;
    in.prepared = rightToLeftPrepared;
    return in;
}

const TextLayout::Block* Text::BlockFor(const Inputs& in) const {
    // Separate slots keep preferredWidth and preferredHeight from evicting each other's block when
    // wrapping is on; with Overflow both share the unwrapped slot.
    Cached& slot = in.wrapWidth > 0 ? wrapped_ : unwrapped_;
    // A missing font is remembered too: the slot is valid with a null font, and the lookup is
    // repeated only when the inputs change.
    if (slot.valid && slot.inputs == in) return slot.font ? &slot.block : nullptr;
    slot.inputs = in;
    slot.valid = true;
    slot.font = Font::Get(in.font, in.fontSize);
    if (!slot.font) return nullptr;
    // Reading order is restored before parsing, so that Parse gets the tags and text in logical
    // order.
    const std::string logical = in.prepared ? RightToLeftText::RestoreLogical(in.text) : in.text;
    const std::vector<RichText::Span> spans =
        in.rich ? RichText::Parse(logical, in.color) : std::vector<RichText::Span>{{logical, in.color}};
    const bool anyBold = std::any_of(spans.begin(), spans.end(), [](const RichText::Span& s) { return s.bold; });
    // The bold face is fetched only when needed; while it is null, bold runs use the regular face.
    slot.bold = anyBold ? Font::GetBold(in.font, in.fontSize) : nullptr;
    slot.block = TextLayout::Layout(*slot.font, spans, in.wrapWidth, in.lineSpacing, slot.bold.get());
    return &slot.block;
}

float Text::preferredWidth() const {
    const TextLayout::Block* block = BlockFor(CurrentInputs(false));
    return block ? static_cast<float>(block->width) : 0;
}

float Text::preferredHeight() const {
    const TextLayout::Block* block = BlockFor(CurrentInputs(true));
    return block ? block->height() : 0;
}

const TextLayout::Block* Text::layout() const {
    return BlockFor(CurrentInputs(true));
}

std::string Text::displayedText() const {
    const std::string logical = rightToLeftPrepared ? RightToLeftText::RestoreLogical(text) : text;
    return supportRichText ? RichText::StripTags(logical) : logical;
}

void Text::OnDraw(Renderer& renderer, Color effects) const {
    const Inputs in = CurrentInputs(true);
    const TextLayout::Block* block = BlockFor(in);
    if (block == nullptr || block->width <= 0) return;
    const Rect r = rectTransform()->rect();
    std::size_t lines = block->lines.size();
    // Lines are dropped from the end until the rest fits. The half unit absorbs rounding: a block
    // 38 high still fits a rectangle of 37.6.
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        while (lines > 0 && block->HeightOf(lines) > r.height + 0.5f) --lines;
    }
    if (lines == 0) return;
    const float hf = HorizontalFraction(alignment);
    // The line count and the alignment fraction are compared separately because Inputs holds
    // neither the rectangle's height nor the alignment.
    if (!texture_ || !(textureInputs_ == in) || textureLines_ != lines || textureFraction_ != hf) {
        // Must choose the slot as BlockFor does, to rasterize with the fonts the block was
        // measured with.
        const Cached& slot = in.wrapWidth > 0 ? wrapped_ : unwrapped_;
        texture_ = Texture::FromImage(TextLayout::Rasterize(*slot.font, *block, lines, hf, slot.bold.get()), "text");
        textureInputs_ = in;
        textureLines_ = lines;
        textureFraction_ = hf;
    }
    if (!texture_) return;
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    const float vf = VerticalFractionFromTop(alignment);
    // y grows upwards here. With r.y = -50, height 100 and h = 20, top alignment gives 50 - 0 - 20
    // = 30 and bottom alignment 50 - 80 - 20 = -50.
    const Rect local{r.x + (r.width - w) * hf, r.yMax() - (r.height - h) * vf - h, w, h};
    DrawLocalRect(renderer, *transform(), *texture_, local, {0, 0, w, h}, effects);
}

void Text::BindFields(Text& t, FieldVisitor& f) {
    BindGraphicFields(t, f);
    f.Field("text", t.text);
    f.Field("font", t.font);
    f.Field("fontSize", t.fontSize);
    f.Field("alignment", t.alignment);
    f.Field("horizontalOverflow", t.horizontalOverflow);
    f.Field("verticalOverflow", t.verticalOverflow);
    f.Field("lineSpacing", t.lineSpacing);
    f.Field("supportRichText", t.supportRichText);
    f.Field("rightToLeftPrepared", t.rightToLeftPrepared);
}

}  // namespace engine
