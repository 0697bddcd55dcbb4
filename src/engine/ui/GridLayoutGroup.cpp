/*
 * Places children in a grid of equal cells. ShapeFor turns a child count into columns and rows,
 * from the constraint or from what fits in the current rectangle; SetLayout then maps each child
 * index to a cell and writes its position and size. The preferred sizes come from the same cell
 * arithmetic, but only the height goes through ShapeFor.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up, so a partly filled line counts as a line: 7 children in 3 columns give (7 + 3 - 1) /
// 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// n cells have only n - 1 gaps, so one gap is added to the space before dividing: 320 wide with
// cells of 100 and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing a
// cell that fits exactly, and at least 1 is returned so callers can divide by it.
int Fit(float space, float cell, float gap) {
    if (cell + gap <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

}  // namespace

GridLayoutGroup::Shape GridLayoutGroup::ShapeFor(int count) const {
    Shape s;
    const int fixed = std::max(1, constraintCount);
    const Vector2 own = rectTransform() ? rectTransform()->size() : Vector2{};
    switch (constraint) {
        case Constraint::FixedColumnCount:
            s.columns = fixed;
            s.rows = CeilDiv(count, s.columns);
            break;
        case Constraint::FixedRowCount:
            s.rows = fixed;
            s.columns = CeilDiv(count, s.rows);
            break;
        case Constraint::Flexible:
            if (startAxis == Axis::Horizontal) {
                s.columns = Fit(own.x - padding.horizontal(), cellSize.x, spacing.x);
                s.rows = CeilDiv(count, s.columns);
            } else {
                s.rows = Fit(own.y - padding.vertical(), cellSize.y, spacing.y);
                s.columns = CeilDiv(count, s.rows);
            }
            break;
    }
    // Only as many lines along the start axis as there are children.
    if (startAxis == Axis::Horizontal) {
        // Affects alignment: with room for 5 columns but only 2 children, the grid is 2 columns
        // wide and those two are aligned as a block.
        s.columns = std::min(s.columns, std::max(count, 1));
    } else {
        s.rows = std::min(s.rows, std::max(count, 1));
    }
    return s;
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    // With at least one child, both sides of the shape are 1 or more, which the divisions and
    // remainders below rely on.
    if (children.empty() || rectTransform() == nullptr) return;
    const int n = static_cast<int>(children.size());
    const Shape shape = ShapeFor(n);
    const Vector2 own = rectTransform()->size();
    const float requiredX =
        static_cast<float>(shape.columns) * cellSize.x + static_cast<float>(shape.columns - 1) * spacing.x;
    const float requiredY =
        static_cast<float>(shape.rows) * cellSize.y + static_cast<float>(shape.rows - 1) * spacing.y;
    // The room left over is shared out by the alignment fraction: 500 inside the padding, 320
    // required and a fraction of 0.5 start the grid 90 after the padding.
    const float startX = padding.left + (own.x - padding.horizontal() - requiredX) * AlignmentOnAxis(0);
    const float startY = padding.top + (own.y - padding.vertical() - requiredY) * AlignmentOnAxis(1);
    for (int i = 0; i < n; ++i) {
        // Index 5 lands at x 2, y 1 when filling rows of 3 columns, and at x 1, y 2 when filling
        // columns of 3 rows.
        int x = startAxis == Axis::Horizontal ? i % shape.columns : i / shape.rows;
        int y = startAxis == Axis::Horizontal ? i / shape.columns : i % shape.rows;
        // Mirroring the cell index, not the position, makes an incomplete last line begin at the
        // start corner's side.
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight) x = shape.columns - 1 - x;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight) y = shape.rows - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + static_cast<float>(x) * (cellSize.x + spacing.x), cellSize.x);
        SetChildAlongAxis(child, 1, startY + static_cast<float>(y) * (cellSize.y + spacing.y), cellSize.y);
    }
}

float GridLayoutGroup::preferredWidth() const {
    const int n = static_cast<int>(LayoutChildren().size());
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        columns = CeilDiv(n, std::max(1, constraintCount));
    } else {
        // Flexible ignores the current width here and asks for a roughly square grid: 7 children
        // give ceil(2.65) = 3 columns.
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    return padding.horizontal() + static_cast<float>(columns) * cellSize.x +
           static_cast<float>(columns - 1) * spacing.x;
}

float GridLayoutGroup::preferredHeight() const {
    const int n = static_cast<int>(LayoutChildren().size());
    // Under Flexible this depends on the rectangle's current size, so with a horizontal startAxis
    // the width must be settled before the result is meaningful.
    const int rows = ShapeFor(n).rows;
    return padding.vertical() + static_cast<float>(rows) * cellSize.y +
           static_cast<float>(rows - 1) * spacing.y;
}

void GridLayoutGroup::BindFields(GridLayoutGroup& g, FieldVisitor& f) {
    BindLayoutGroupFields(g, f);
    f.Field("cellSize", g.cellSize);
    f.Field("spacing", g.spacing);
    f.Field("startCorner", g.startCorner);
    f.Field("startAxis", g.startAxis);
    f.Field("constraint", g.constraint);
    f.Field("constraintCount", g.constraintCount);
}

}  // namespace engine
