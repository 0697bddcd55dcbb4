#pragma once
// Sets the scale of the Canvas on the same object from the screen size.
//
// ScaleWithScreenSize (the default) scales from a reference resolution, portrait 1080 x 1920:
// - MatchWidthOrHeight blends, on a log scale, between matching the width (matchWidthOrHeight 0,
//   the default: the canvas is always 1080 units wide and its height follows the screen's shape)
//   and matching the height (1: always 1920 units tall);
// - Expand takes the smaller of the two scales (the whole reference area fits on screen);
// - Shrink takes the larger (the reference area covers the screen).
// ConstantPixelSize uses scaleFactor as it is.

#include "engine/core/Math.h"
#include "engine/objects/Component.h"

namespace engine {

class FieldVisitor;

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between blends.
    float matchWidthOrHeight = 0;
    // The scale of ConstantPixelSize.
    float scaleFactor = 1;

    // Screen pixels per canvas unit on a screen of `screen` pixels.
    float ScaleFor(Vector2Int screen) const;

    // The field list of object trees: uiScaleMode, referenceResolution, screenMatchMode,
    // matchWidthOrHeight, scaleFactor (modes as integers in the order above).
    static void BindFields(CanvasScaler& scaler, FieldVisitor& fields);
};

}  // namespace engine
