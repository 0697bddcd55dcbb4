#pragma once
// Sizes its own rectangle to what its content asks for: the object's minimum or preferred size
// (see LayoutUtility: its Text's text, its layout group's children) on each axis that fits.
// A scroll view's content usually has one beside its layout group.

#include "engine/objects/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class FieldVisitor;

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout() override;

    // The field list of object trees: horizontalFit, verticalFit (as integers in the order above).
    static void BindFields(ContentSizeFitter& fitter, FieldVisitor& fields);
};

}  // namespace engine
