/*
 * Each constrained axis is measured through LayoutUtility and written back to the object's own
 * RectTransform, width before height, so the height is asked for with the new width already in
 * place.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (rt == nullptr) return;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        // An unconstrained axis is neither measured nor written, so its present size stays.
        if (mode == FitMode::Unconstrained) continue;
        const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                    : LayoutUtility::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(
            axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
    }
}

void ContentSizeFitter::BindFields(ContentSizeFitter& c, FieldVisitor& f) {
    f.Field("horizontalFit", c.horizontalFit);
    f.Field("verticalFit", c.verticalFit);
}

}  // namespace engine
