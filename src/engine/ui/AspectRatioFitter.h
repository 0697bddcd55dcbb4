#pragma once
// Keeps its own rectangle at an aspect ratio (width / height):
// - WidthControlsHeight: the height follows the width;
// - HeightControlsWidth: the width follows the height;
// - FitInParent: as large as fits inside the parent, centred (anchors stretched, pivot kept);
// - EnvelopeParent: as small as covers the parent.

#include "engine/objects/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class FieldVisitor;

class AspectRatioFitter : public Component, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    void SetLayout() override;

    // The field list of object trees: aspectMode (an integer in the order above), aspectRatio.
    static void BindFields(AspectRatioFitter& fitter, FieldVisitor& fields);
};

}  // namespace engine
