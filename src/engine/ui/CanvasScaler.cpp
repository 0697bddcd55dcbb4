/*
 * Turns a screen size into the scale that Canvas::UpdateRect divides that size by: a fixed factor,
 * or a ratio to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.h"

namespace engine {

float CanvasScaler::ScaleFor(Vector2Int screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Keeps zero out of the divisions and the logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float byWidth = static_cast<float>(screen.x) / referenceResolution.x;
    const float byHeight = static_cast<float>(screen.y) / referenceResolution.y;
    // For a reference of 800x600 and a 1600x900 screen the ratios are 2 and 1.5. Expand takes 1.5,
    // a canvas about 1067x600; Shrink takes 2, a canvas of 800x450.
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average would give 1.25.
    const float logScale = std::log2(byWidth) + (std::log2(byHeight) - std::log2(byWidth)) * match;
    return std::exp2(logScale);
}

void CanvasScaler::BindFields(CanvasScaler& s, FieldVisitor& f) {
    f.Field("uiScaleMode", s.uiScaleMode);
    f.Field("referenceResolution", s.referenceResolution);
    f.Field("screenMatchMode", s.screenMatchMode);
    f.Field("matchWidthOrHeight", s.matchWidthOrHeight);
    f.Field("scaleFactor", s.scaleFactor);
}

}  // namespace engine
