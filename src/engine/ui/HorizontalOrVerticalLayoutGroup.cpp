/*
 * Lays children out along one main axis and aligns them on the other, with a single set of methods
 * for rows and columns; axis 0 is x and 1 is y. SetLayout takes the main axis from vertical_, then
 * LayoutAlong shares out the length and LayoutAcross handles the other axis child by child.
 * ChildSize feeds both of them and the preferred sizes, so measuring and placing agree.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, int axis) const {
    if (Controls(axis)) return LayoutUtility::GetPreferredSize(child, axis);
    return axis == 0 ? child.size().x : child.size().y;
}

float HorizontalOrVerticalLayoutGroup::PreferredOnAxis(int axis) const {
    const std::vector<RectTransform*> children = LayoutChildren();
    // True when the axis asked for is the main one: x for a row, y for a column. Sizes add up
    // along it, while across it the largest child decides.
    const bool along = (axis == 1) == vertical_;
    float total = 0;
    for (const RectTransform* c : children) {
        const float s = ChildSize(*c, axis);
        total = along ? total + s : std::max(total, s);
    }
    if (along && children.size() > 1) total += spacing * static_cast<float>(children.size() - 1);
    return total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty() || rectTransform() == nullptr) return;
    const int main = vertical_ ? 1 : 0;
    LayoutAlong(children, main);
    LayoutAcross(children, 1 - main);
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(const std::vector<RectTransform*>& children, int axis) {
    const Vector2 own = rectTransform()->size();
    const float inner = (axis == 0 ? own.x : own.y) - PaddingTotal(axis);
    const std::size_t n = children.size();
    std::vector<float> sizes(n);
    std::vector<float> flexible(n);
    // n - 1 is unsigned and would wrap for an empty list; SetLayout returns before that can
    // happen.
    float total = spacing * static_cast<float>(n - 1);
    float flexTotal = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sizes[i] = ChildSize(*children[i], axis);
        flexible[i] = Controls(axis) ? LayoutUtility::GetFlexibleSize(*children[i], axis) : 0;
        total += sizes[i];
        flexTotal += flexible[i];
    }
    // A slot is the length reserved for a child, which may exceed the size the child is given.
    std::vector<float> slots = sizes;
    float extra = inner - total;
    if (extra > 0 && flexTotal > 0) {
        // With 100 to spare and flexible sizes 1 and 3, the slots grow by 25 and 75.
        for (std::size_t i = 0; i < n; ++i) slots[i] += extra * flexible[i] / flexTotal;
        // The spare length is now inside the slots, so it must not shift the start position as
        // well.
        extra = 0;
    } else if (extra > 0 && Expands(axis)) {
        for (float& s : slots) s += extra / static_cast<float>(n);
        extra = 0;
    }
    const float align = AlignmentOnAxis(axis);
    // When the children are too long, extra is negative and counts as 0, so the line starts at the
    // padding and overflows at the far end.
    float position = PaddingStart(axis) + std::max(extra, 0.0f) * align;
    for (std::size_t i = 0; i < n; ++i) {
        const float size = Controls(axis) ? slots[i] : sizes[i];
        SetChildAlongAxis(*children[i], axis, position + (slots[i] - size) * align, size);
        position += slots[i] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::LayoutAcross(const std::vector<RectTransform*>& children, int axis) {
    const Vector2 own = rectTransform()->size();
    const float inner = (axis == 0 ? own.x : own.y) - PaddingTotal(axis);
    const float align = AlignmentOnAxis(axis);
    for (RectTransform* child : children) {
        // A child larger than the inner length makes the offset below negative, so it overhangs
        // according to the alignment.
        const float size = Controls(axis) && Expands(axis) ? inner : ChildSize(*child, axis);
        SetChildAlongAxis(*child, axis, PaddingStart(axis) + (inner - size) * align, size);
    }
}

void HorizontalOrVerticalLayoutGroup::BindFields(HorizontalOrVerticalLayoutGroup& g, FieldVisitor& f) {
    BindLayoutGroupFields(g, f);
    f.Field("spacing", g.spacing);
    f.Field("childControlWidth", g.childControlWidth);
    f.Field("childControlHeight", g.childControlHeight);
    f.Field("childForceExpandWidth", g.childForceExpandWidth);
    f.Field("childForceExpandHeight", g.childForceExpandHeight);
}

}  // namespace engine
