// Layout groups, grids, fitters: where the children go after a canvas update.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

// A child's place as inset from the parent's top-left corner, and its size.
struct Place {
    // top grows downwards, the opposite of world y, so {10, 5, 50, 30} lies 10 to the right of and
    // 5 below the parent's corner.
    float left, top, width, height;
};

// Of the corners, 0 is bottom-left, 1 top-left and 2 top-right. The differences are in world
// units, so they equal layout units only while the canvas has scale 1 and nothing is turned or
// scaled.
void ExpectPlace(const RectTransform& parent, const RectTransform& child, Place expected) {
    const auto p = parent.GetWorldCorners();
    const auto c = child.GetWorldCorners();
    EXPECT_NEAR(c[0].x - p[1].x, expected.left, 0.01f) << child.name();
    EXPECT_NEAR(p[1].y - c[1].y, expected.top, 0.01f) << child.name();
    EXPECT_NEAR(c[2].x - c[0].x, expected.width, 0.01f) << child.name();
    EXPECT_NEAR(c[2].y - c[0].y, expected.height, 0.01f) << child.name();
}

// A and B are created in that order, and a layout group places its children in sibling order. Both
// start centred, so a group that did nothing would fail the checks.
class LayoutTest : public ui_test::UiTest {
protected:
    LayoutTest() {
        a = Box("A", panel, {0, 0}, {50, 30});
        b = Box("B", panel, {0, 0}, {70, 40});
    }

    engine::LayoutElement* Element(RectTransform* r) {
        return r->gameObject()->AddComponent<engine::LayoutElement>();
    }

    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = Box("Panel", canvas, {0, 0}, {300, 200});
    RectTransform* a = nullptr;
    RectTransform* b = nullptr;
};

// The flags for controlling sizes and forcing expansion keep their defaults, under which the
// children keep their own sizes and the free space is shared out by the alignment alone.
TEST_F(LayoutTest, RowsAndColumnsKeepPaddingSpacingAndAlignment) {
    struct Case {
        const char* what;
        bool vertical;
        TextAnchor alignment;
        Place a, b;
    };
    // Padding left 10, right 20, top 5, bottom 15 (inner 270 x 180), spacing 8, children 50 x 30 and 70 x 40.
    const std::vector<Case> cases{
        {"row, upper left", false, TextAnchor::UpperLeft, {10, 5, 50, 30}, {68, 5, 70, 40}},
        {"row, middle centre", false, TextAnchor::MiddleCenter, {81, 80, 50, 30}, {139, 75, 70, 40}},
        {"row, lower right", false, TextAnchor::LowerRight, {152, 155, 50, 30}, {210, 145, 70, 40}},
        {"column, upper left", true, TextAnchor::UpperLeft, {10, 5, 50, 30}, {10, 43, 70, 40}},
        {"column, middle centre", true, TextAnchor::MiddleCenter, {120, 56, 50, 30}, {110, 94, 70, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::HorizontalOrVerticalLayoutGroup* group =
            c.vertical ? static_cast<engine::HorizontalOrVerticalLayoutGroup*>(
                             panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>())
                       : panel->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        group->padding = {10, 20, 5, 15};
        group->spacing = 8;
        group->childAlignment = c.alignment;
        engine::Canvas::ForceUpdateCanvases();
        ExpectPlace(*panel, *a, c.a);
        ExpectPlace(*panel, *b, c.b);
        // The preferred size includes the padding and depends on the content, not on the panel:
        // 158 for a row and 98 for a column, whatever the alignment.
        EXPECT_FLOAT_EQ(c.vertical ? group->preferredHeight() : group->preferredWidth(),
                        c.vertical ? 5 + 30 + 8 + 40 + 15 : 10 + 50 + 8 + 70 + 20);
        // Removed at once, so that the next case's group is the only one arranging the panel.
        engine::DestroyImmediate(group);
    }
}

// One group is changed step by step, and each block of checks builds on the flags set before it.
TEST_F(LayoutTest, ControlledSizesComeFromPreferencesAndShareTheSpaceLeft) {
    auto* group = panel->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    group->padding = {10, 20, 5, 15};
    group->spacing = 8;
    group->childControlWidth = true;
    group->childControlHeight = true;
    auto* ea = Element(a);
    auto* eb = Element(b);
    // These preferences equal the sizes the boxes already have, so the first check expects the
    // same places as the plain upper-left row.
    ea->preferredWidth = 50;
    ea->preferredHeight = 30;
    eb->preferredWidth = 70;
    eb->preferredHeight = 40;

    engine::Canvas::ForceUpdateCanvases();
    ExpectPlace(*panel, *a, {10, 5, 50, 30});
    ExpectPlace(*panel, *b, {68, 5, 70, 40});

    // Forced to expand: the 142 left over in equal parts along the row, all of the height across.
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = true;
    engine::Canvas::ForceUpdateCanvases();
    ExpectPlace(*panel, *a, {10, 5, 121, 180});
    ExpectPlace(*panel, *b, {139, 5, 141, 180});

    // Flexible shares take the space first, 1 : 3.
    ea->flexibleWidth = 1;
    eb->flexibleWidth = 3;
    engine::Canvas::ForceUpdateCanvases();
    ExpectPlace(*panel, *a, {10, 5, 85.5f, 180});
    ExpectPlace(*panel, *b, {103.5f, 5, 176.5f, 180});

    // A child that ignores layout, and an inactive one, take no place.
    RectTransform* free = Box("Free", panel, {0, 0}, {10, 10});
    Element(free)->ignoreLayout = true;
    Box("Off", panel, {0, 0}, {10, 10})->gameObject()->SetActive(false);
    engine::Canvas::ForceUpdateCanvases();
    // Had either new child been counted, its width and another gap of 8 would have shrunk B. The
    // ignored one stays centred where it was made: (300 - 10) / 2 = 145 and (200 - 10) / 2 = 95.
    ExpectPlace(*panel, *b, {103.5f, 5, 176.5f, 180});
    ExpectPlace(*panel, *free, {145, 95, 10, 10});
}

// The group and the fitter share one object: the group works out the preferred height from its
// children, and the fitter makes the panel that high. With C as third child that is 118, down from
// 200.
TEST_F(LayoutTest, AContentSizeFitterTakesItsGroupsPreferredSize) {
    auto* group = panel->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->padding = {10, 20, 5, 15};
    group->spacing = 8;
    auto* fitter = panel->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    Box("C", panel, {0, 0}, {20, 12});
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(panel->size().y, 5 + 30 + 8 + 40 + 8 + 12 + 15);
    EXPECT_FLOAT_EQ(panel->size().x, 300) << "the other axis is left alone";
}

TEST_F(LayoutTest, GridsFillCellsFromTheirStartCorner) {
    // Gone at once, or they would take the first two cells. The fixture's a and b must not be used
    // in this test from here on.
    engine::DestroyImmediate(a->gameObject());
    engine::DestroyImmediate(b->gameObject());
    std::vector<RectTransform*> cells;
    // The cells are 5 x 5 when made, so the expected 60 x 40 can come only from the grid's
    // cellSize.
    for (int i = 0; i < 6; ++i) cells.push_back(Box("Cell" + std::to_string(i), panel, {0, 0}, {5, 5}));
    auto* grid = panel->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->padding = {10, 20, 5, 15};
    grid->cellSize = {60, 40};
    grid->spacing = {10, 5};
    using Grid = engine::GridLayoutGroup;
    struct Case {
        const char* what;
        Grid::Constraint constraint;
        Grid::Corner corner;
        Grid::Axis axis;
        TextAnchor alignment;
        Place first, last;
    };
    // Four columns take 4 * 60 + 3 * 10 = 270, exactly the inner width. The sixth cell is then
    // second in the second row, at 10 + 70 = 80 and 5 + 45 = 50. From the lower right the block
    // itself stays at the upper left and just the filling order turns round, so the first cell
    // gets the last place.
    const std::vector<Case> cases{
        // As many columns as fit: 4 (inner width 270), so 2 rows.
        {"flexible rows",
         Grid::Constraint::Flexible,
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {10, 5, 60, 40},
         {80, 50, 60, 40}},
        // 2 columns, 3 rows, centred: the grid is 130 x 130 inside 270 x 180.
        {"two columns, centred",
         Grid::Constraint::FixedColumnCount,
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {80, 30, 60, 40},
         {150, 120, 60, 40}},
        {"two columns from the lower right",
         Grid::Constraint::FixedColumnCount,
         Grid::Corner::LowerRight,
         Grid::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {80, 95, 60, 40},
         {10, 5, 60, 40}},
        // Filling columns: 4 rows fit (inner height 180), so 2 columns.
        {"flexible columns",
         Grid::Constraint::Flexible,
         Grid::Corner::UpperLeft,
         Grid::Axis::Vertical,
         TextAnchor::UpperLeft,
         {10, 5, 60, 40},
         {80, 50, 60, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid->constraint = c.constraint;
        // Set for every case, but it counts only with FixedColumnCount; the flexible cases work
        // out their own number from the space.
        grid->constraintCount = 2;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.alignment;
        engine::Canvas::ForceUpdateCanvases();
        ExpectPlace(*panel, *cells.front(), c.first);
        ExpectPlace(*panel, *cells.back(), c.last);
    }
}

TEST_F(LayoutTest, AspectRatioFittersKeepTheirShape) {
    using Mode = engine::AspectRatioFitter::AspectMode;
    struct Case {
        Mode mode;
        float ratio;
        Vector2 size;
    };
    // The child starts 100 x 50 inside the 300 x 200 panel.
    const std::vector<Case> cases{
        {Mode::WidthControlsHeight, 2, {100, 50}}, {Mode::WidthControlsHeight, 0.5f, {100, 200}},
        {Mode::HeightControlsWidth, 3, {150, 50}}, {Mode::FitInParent, 1, {200, 200}},
        {Mode::FitInParent, 3, {300, 100}},        {Mode::EnvelopeParent, 1, {300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new child for each case, because the fitter rewrites its size and the next case has to
        // start from 100 x 50 again.
        RectTransform* child = Box("Child", panel, {0, 0}, {100, 50});
        auto* fitter = child->gameObject()->AddComponent<engine::AspectRatioFitter>();
        fitter->aspectMode = c.mode;
        fitter->aspectRatio = c.ratio;
        engine::Canvas::ForceUpdateCanvases();
        ui_test::ExpectNear(child->size(), c.size);
        // Changing the size must not move the child: it grows or shrinks about the panel's centre.
        ui_test::ExpectNear(child->worldRect().center(), panel->worldRect().center());
        engine::DestroyImmediate(child->gameObject());
    }
}

}  // namespace
