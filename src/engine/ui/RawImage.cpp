/*
 * Draws a chosen part of a texture into the object's rectangle and reports that part's pixel size
 * as the preferred size. The uvRect drives the drawing, the preferred size and SetNativeSize
 * alike, so a change to it affects all three.
 */
#include "engine/ui/RawImage.h"

#include "engine/data/FieldVisitor.h"
#include "engine/render/SpriteResolver.h"
#include "engine/ui/GraphicDrawing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTextures.h"

namespace engine {

void RawImage::SetNativeSize() {
    // Without a texture the preferred sizes are 0, and going on would collapse the rectangle.
    if (!texture) return;
    if (RectTransform* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
    }
}

float RawImage::preferredWidth() const {
    return texture ? static_cast<float>(texture->width()) * uvRect.width : 0;
}

float RawImage::preferredHeight() const {
    return texture ? static_cast<float>(texture->height()) * uvRect.height : 0;
}

void RawImage::OnDraw(Renderer& renderer, Color effects) const {
    // With no texture the white one is drawn, so the rectangle shows as a plain block in the
    // graphic's color.
    const std::shared_ptr<Texture>& drawn = texture ? texture : UiTextures::Current().white();
    const float w = static_cast<float>(drawn->width());
    const float h = static_cast<float>(drawn->height());
    // uvRect counts up from the bottom but source rows count from the top, so y is flipped. For a
    // 200 pixel high texture, uvRect y 0.5 and height 0.5 give source y 0 and height 100, the
    // upper half.
    const Rect source{uvRect.x * w, (1 - uvRect.y - uvRect.height) * h, uvRect.width * w, uvRect.height * h};
    DrawLocalRect(renderer, *transform(), *drawn, rectTransform()->rect(), source, Multiply(color, effects));
}

void RawImage::BindFields(RawImage& image, FieldVisitor& f) {
    BindGraphicFields(image, f);
    f.Field("texture", image.textureKey);
    // An empty key leaves the current texture alone, while a key that does not resolve clears it.
    if (f.reading() && !image.textureKey.empty()) {
        SpritePtr sprite = SpriteResolver::Resolve(image.textureKey);
        image.texture = sprite ? sprite->texture : nullptr;
    }
    nlohmann::json uv{{"x", image.uvRect.x},
                      {"y", image.uvRect.y},
                      {"width", image.uvRect.width},
                      {"height", image.uvRect.height}};
    f.Field("uvRect", uv);
    if (f.reading() && uv.is_object()) {
        // Members absent from the JSON take the full-texture defaults, not the image's earlier
        // values.
        image.uvRect = {uv.value("x", 0.0f), uv.value("y", 0.0f), uv.value("width", 1.0f),
                        uv.value("height", 1.0f)};
    }
}

}  // namespace engine
