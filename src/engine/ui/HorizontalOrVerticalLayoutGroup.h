#pragma once
// Lays the children out in a row (HorizontalLayoutGroup) or a column from the top
// (VerticalLayoutGroup), `spacing` apart. On each axis a group either controls the children's
// sizes (childControlWidth/Height: their preferred sizes, see LayoutUtility) or leaves them as
// they are. childForceExpand gives the children the space left over: along the row or column
// in equal parts (flexible LayoutElements take it first, by share), across it all of it; a
// child whose size the group does not control sits in its larger slot by childAlignment.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    float preferredWidth() const override { return PreferredOnAxis(0); }
    float preferredHeight() const override { return PreferredOnAxis(1); }

    // The fields of both groups: padding, childAlignment, spacing, childControlWidth,
    // childControlHeight, childForceExpandWidth, childForceExpandHeight.
    static void BindFields(HorizontalOrVerticalLayoutGroup& group, FieldVisitor& fields);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float ChildSize(const RectTransform& child, int axis) const;
    float PreferredOnAxis(int axis) const;
    void LayoutAlong(const std::vector<RectTransform*>& children, int axis);
    void LayoutAcross(const std::vector<RectTransform*>& children, int axis);

    bool vertical_;
};

}  // namespace engine
