#pragma once
// Base of the layout groups: places the active children of this object (those with a
// RectTransform and not ignoring layout) inside this rectangle less the padding, each child
// anchored to the top-left (the group sets its anchors, position and, where it controls them,
// its size). childAlignment places the children where they do not fill the space.

#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class FieldVisitor;
class RectTransform;

class LayoutGroup : public Component, public ILayoutGroupController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    // The children laid out, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;

    // The fields of every group: padding ({"left","right","top","bottom"}), childAlignment.
    static void BindLayoutGroupFields(LayoutGroup& group, FieldVisitor& fields);

protected:
    // Puts a child `position` from this rectangle's left (axis 0) or top (axis 1) edge, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // Where leftover space goes on an axis: 0 before, 0.5 around, 1 after the children.
    float AlignmentOnAxis(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }
};

}  // namespace engine
