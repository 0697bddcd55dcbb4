#pragma once
// Lays the children out in cells of cellSize, `spacing` apart, filling rows (startAxis
// Horizontal) or columns (Vertical) from startCorner. The number of columns (or rows) is what
// fits in the rectangle (Flexible), or fixed by constraintCount. The grid as a whole is placed by
// childAlignment inside the padding; every child is sized to the cell.

#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    // The field list of object trees: padding, childAlignment, cellSize, spacing, startCorner,
    // startAxis, constraint, constraintCount.
    static void BindFields(GridLayoutGroup& group, FieldVisitor& fields);

private:
    struct Shape {
        int columns = 1;
        int rows = 1;
    };
    // Columns and rows for `count` children in the current rectangle.
    Shape ShapeFor(int count) const;
};

}  // namespace engine
