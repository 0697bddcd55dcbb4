#pragma once
// A texture drawn in its RectTransform's rectangle; uvRect picks the part shown (0..1 across the
// texture, (0,0) at its bottom-left). In object trees the texture is named by a sprite key
// ("Props/photo") and the sprite's texture is used.

#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class FieldVisitor;

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    // The key the texture came from in an object tree (written back as it is).
    std::string textureKey;

    // Sizes the rectangle to the texture's pixel size times the uvRect's size.
    void SetNativeSize();
    float preferredWidth() const override;
    float preferredHeight() const override;

    // The field list of object trees: color, raycastTarget, texture (a sprite key), uvRect
    // ({"x","y","width","height"}).
    static void BindFields(RawImage& image, FieldVisitor& fields);

protected:
    void OnDraw(Renderer& renderer, Color effects) const override;
};

}  // namespace engine
