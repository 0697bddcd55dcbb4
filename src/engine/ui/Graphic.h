#pragma once
// Base of everything a canvas draws (Image, RawImage, Text). A graphic draws in its
// RectTransform's rectangle, in `color` multiplied by the tint its control sets (Button and the
// other controls tint their target graphic by state), by its own canvas alpha (a toggle's mark
// shows and hides this way) and by the alpha of the CanvasGroups above it. With raycastTarget
// it takes pointer hits inside its rectangle, even where it is transparent.

#include <optional>

#include "engine/core/Color.h"
#include "engine/objects/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Canvas;
class FieldVisitor;
class RectTransform;
class Renderer;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest Canvas on or above this object; null when outside any canvas.
    Canvas* canvas() const;

    // The tint a control's transition sets (white by default).
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // An alpha of its own, multiplied in when drawing (1 by default).
    float canvasAlpha() const { return canvasAlpha_; }
    void SetCanvasAlpha(float alpha) { canvasAlpha_ = alpha; }

    // Whether a screen point hits this graphic (its rectangle, turned and scaled as the transform is).
    virtual bool Raycast(Vector2 screenPoint) const;
    // Draws on the renderer; `groupAlpha` is the product of the CanvasGroup alphas above.
    void Draw(Renderer& renderer, float groupAlpha) const;

    // The size this graphic would like in layouts (0 when it has no opinion).
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }

    // Fields shared by every graphic: color, raycastTarget.
    static void BindGraphicFields(Graphic& graphic, FieldVisitor& fields);

protected:
    // Draws; `effects` is what multiplies the graphic's own colours: tint × canvas alpha × group alpha.
    virtual void OnDraw(Renderer& renderer, Color effects) const = 0;
    // Two colours multiplied part by part.
    static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

private:
    Color tint_{1, 1, 1, 1};
    float canvasAlpha_ = 1;
};

}  // namespace engine
