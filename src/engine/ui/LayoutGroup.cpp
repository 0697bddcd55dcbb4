/*
 * Shared helpers for concrete layout groups: LayoutChildren picks what to place, AlignmentOnAxis
 * says how to share out spare room, and SetChildAlongAxis writes the result to a child's
 * RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Children with a plain Transform are skipped. The test is activeSelf, so a child's own switch
// counts even while an ancestor is inactive.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (GameObject* child : gameObject()->children()) {
        auto* r = dynamic_cast<RectTransform*>(child->transform());
        if (r != nullptr && child->activeSelf() && !LayoutUtility::IgnoresLayout(*r)) out.push_back(r);
    }
    return out;
}

// Axis 1 measures down from the top edge, so a larger position puts the child lower.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

void LayoutGroup::BindLayoutGroupFields(LayoutGroup& g, FieldVisitor& f) {
    f.Field("padding", g.padding);
    f.Field("childAlignment", g.childAlignment);
}

}  // namespace engine
