#pragma once
// A sprite drawn in its RectTransform's rectangle (a plain rectangle of `color` without one).
// The user interface's picture is engine::ui::Image: engine::Image is the pixel buffer of the
// drawing layer. Its registered name in object trees is "Image".
//
// Filled images show a part of the sprite: Horizontal from the left (fillOrigin 0) or the right
// (1), Vertical from the bottom (0) or the top (1), Radial360 a pie slice from the bottom (0),
// right (1), top (2) or left (3), clockwise or not. preserveAspect fits the sprite's shape inside
// the rectangle (placed by the pivot). The Grey material draws the sprite in shades of grey
// (for greyed-out controls). The Spotlight material draws the rectangle in `color` (its sprite is
// not drawn) except inside a circle: centre "_Center" (x, y in the canvas's local units) and
// radius "_Slider" (canvas units) of its material values; the rectangle is drawn whole while the
// radius is 0 or less. The hole is cut as geometry, so both back ends draw it the same.
//
// Sliced images draw a sprite with a border (Sprite::border) in nine parts: the corners at their
// pixel size (one canvas unit per sprite pixel), the edges stretched along their side and the
// centre both ways, so a panel of any size keeps its rounded corners. Where the rectangle is
// smaller than two borders on an axis, both borders shrink in proportion. A sprite without a
// border is drawn as a simple image.

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMaterial.h"

namespace engine {
class FieldVisitor;
}

namespace engine::ui {

class Image : public Graphic {
public:
    // In object trees "imageType": Simple 0, Filled 1, Sliced 2.
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum class Material { None, Grey, Spotlight };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0..1, the part shown when Filled.
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    Material material = Material::None;
    // The named values the material reads (see UiMaterial).
    UiMaterial& materialValues() { return materialValues_; }
    const UiMaterial& materialValues() const { return materialValues_; }

    // Sizes the rectangle to the sprite's pixel size (one canvas unit per sprite pixel).
    void SetNativeSize();
    // The sprite's pixel size.
    float preferredWidth() const override;
    float preferredHeight() const override;

    // The field list of object trees: color, raycastTarget, sprite (its key), imageType, fillMethod,
    // fillAmount, fillOrigin, fillClockwise, preserveAspect, material (enums as integers).
    static void BindFields(Image& image, FieldVisitor& fields);

protected:
    void OnDraw(Renderer& renderer, Color effects) const override;

private:
    // The part of the local rectangle the whole sprite covers.
    Rect DrawRect() const;
    void DrawSliced(Renderer& renderer, const Texture& texture, Rect local, Rect source, Color color) const;
    void DrawRadial(Renderer& renderer, const Texture& texture, Rect local, Rect source, Color color) const;
    // The local rectangle less the Spotlight circle, in plain colour.
    void DrawSpotlight(Renderer& renderer, Rect local, Color color) const;

    // The values the material reads.
    UiMaterial materialValues_;
};

}  // namespace engine::ui
