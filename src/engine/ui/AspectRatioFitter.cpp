/*
 * Resizes the object's own rectangle to the wanted ratio, working from its current size in the two
 * axis modes and from the parent's size in the two parent modes.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void AspectRatioFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Written as a negated comparison so that a NaN ratio is turned away along with zero and
    // negative ones.
    if (rt == nullptr || aspectMode == AspectMode::None || !(aspectRatio > 0)) return;
    const Vector2 size = rt->size();
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.x / aspectRatio);
            break;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.y * aspectRatio);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const Vector2 parent = rt->parentSize();
            Vector2 delta{};
            const bool wide = parent.y * aspectRatio < parent.x;
            // With a 200x100 parent and ratio 1, wide is true. FitInParent then takes delta.x =
            // 100 - 200 = -100, giving 100x100; EnvelopeParent takes delta.y = 200 - 100 = 100,
            // giving 200x200.
            if (wide != (aspectMode == AspectMode::FitInParent)) {
                delta.y = parent.x / aspectRatio - parent.y;
            } else {
                delta.x = parent.y * aspectRatio - parent.x;
            }
            // With the anchors on the parent's corners, the size delta is added to the parent's
            // size, so an axis left at 0 matches the parent.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetAnchoredPosition({0, 0});
            rt->SetSizeDelta(delta);
            break;
        }
        case AspectMode::None:
            break;
    }
}

void AspectRatioFitter::BindFields(AspectRatioFitter& a, FieldVisitor& f) {
    f.Field("aspectMode", a.aspectMode);
    f.Field("aspectRatio", a.aspectRatio);
}

}  // namespace engine
