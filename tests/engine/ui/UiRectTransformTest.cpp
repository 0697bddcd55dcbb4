// Rect transforms (anchors, pivot, sizes, re-layout when the parent changes) and canvas scaling.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using ui_test::ExpectNear;

// This is the rectangle's own corner 0, which turns with it. For a turned rectangle it need not be
// the lowest or leftmost point, so the tests with rotation use worldRect instead.
Vector2 BottomLeft(const RectTransform& r) {
    return r.GetWorldCorners()[0].xy();
}
Vector2 TopRight(const RectTransform& r) {
    return r.GetWorldCorners()[2].xy();
}

class RectTransformTest : public ui_test::UiTest {
protected:
    // A 400 x 200 panel in the middle of the 1080 x 1920 canvas: x 340..740, y 860..1060.
    RectTransform* canvas = MakeCanvas();
    RectTransform* panel = Box("Panel", canvas, {0, 0}, {400, 200});
};

// The size is the span between the anchors plus the size delta. The pivot is placed at the
// anchored position, counted from the point that lies at the pivot's fraction between the anchors.
TEST_F(RectTransformTest, AnchorsPivotAndSizesPlaceTheRectangleInItsParent) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 bottomLeft, topRight;
    };
    // Take the middle half: the anchors span x 440..640, so the width is 200 + 0. The pivot is at
    // the right end, 640 - 10 = 630, and the rectangle covers 430..630. With the margins, the
    // width is 400 - 20 = 380 and centred, so 350..730.
    const std::vector<Case> cases{
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {500, 955}, {600, 1005}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {350, 880},
         {730, 1040}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {345, 1005}, {395, 1055}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {340, 870}, {740, 900}},
        {"middle half, pivot right",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {1, 0.5f},
         {-10, 0},
         {0, 100},
         {430, 910},
         {630, 1010}},
        {"right edge, outside", {1, 0.5f}, {1, 0.5f}, {0, 0.5f}, {0, 0}, {30, 30}, {740, 945}, {770, 975}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* r = RectTransform::Create("Child", panel);
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        ExpectNear(BottomLeft(*r), c.bottomLeft);
        ExpectNear(TopRight(*r), c.topRight);
        ExpectNear(r->size(), c.topRight - c.bottomLeft);
        // The local rectangle is measured from the pivot.
        ExpectNear({r->rect().x, r->rect().y}, {-c.pivot.x * r->size().x, -c.pivot.y * r->size().y});
        engine::DestroyImmediate(r->gameObject());
    }
}

// No canvas update is forced here, so a change to the panel has to reach the child and the
// grandchild by the time their corners are read.
TEST_F(RectTransformTest, ChildrenFollowWhenTheParentsRectangleChanges) {
    RectTransform* fill = RectTransform::Create("Fill", panel);
    fill->SetAnchors({0, 0}, {1, 1});
    // Leaves a margin of 10 at the left and right and 20 at the top and bottom, whatever size the
    // panel takes.
    fill->SetSizeDelta({-20, -40});
    RectTransform* corner = RectTransform::Create("Corner", fill);
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({5, -5});

    panel->SetSizeDelta({600, 300});  // x 240..840, y 810..1110
    ExpectNear(BottomLeft(*fill), {250, 830});
    ExpectNear(TopRight(*fill), {830, 1090});
    // Fill's top-left corner is at (250, 1090); 5 in and 5 down is (255, 1085), and the box hangs
    // 50 below that.
    ExpectNear(BottomLeft(*corner), {255, 1035});
    ExpectNear(corner->anchoredPosition(), {5, -5});

    // Setting the pivot keeps the anchored position and moves the rectangle: the panel now covers
    // x 540..1140, y 960..1260, and both descendants shift by (300, 150).
    panel->SetPivot({0, 0});  // the panel's anchored point is now its bottom-left corner
    ExpectNear(BottomLeft(*panel), {540, 960});
    ExpectNear(BottomLeft(*corner), {555, 1185});
    ExpectNear(BottomLeft(*fill), {550, 980});
}

// Child and panel both have their pivot in the middle and the anchors are centred, so the anchored
// position equals the local position, measured from the panel's centre at (540, 960).
TEST_F(RectTransformTest, MovingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform* r = Box("Child", panel, {10, 10}, {20, 20});
    r->SetLocalPosition({-30, 40, 0});
    ExpectNear(r->anchoredPosition(), {-30, 40});
    r->SetPosition({100, 100, 0});
    ExpectNear(r->anchoredPosition(), {100 - 540, 100 - 960});

    // Re-parented keeping the world position: the anchored position is measured in the new parent.
    RectTransform* other = Box("Other", canvas, {200, 0}, {100, 100});
    // The new parent's centre is at (740, 960), so the child's unchanged world position (100, 100)
    // becomes (-640, -860).
    r->SetParent(other, true);
    ExpectNear(BottomLeft(*r), {90, 90});
    ExpectNear(r->anchoredPosition(), {100 - 740, 100 - 960});
    // Without keeping it, the anchored values stay and the rectangle moves with the new parent.
    r->SetParent(panel, false);
    ExpectNear(r->anchoredPosition(), {100 - 740, 100 - 960});
    // The centre moves to (540 - 640, 960 - 860) = (-100, 100), and half of the 20 x 20 size is
    // taken off to reach the corner.
    ExpectNear(BottomLeft(*r), {100 - 740 + 540 - 10, 100 - 960 + 960 - 10});
}

// With the pivot at the top-left corner, the panel's origin and the point its child's anchors
// refer to are different places. A rectangle left at the parent's origin would therefore fail the
// centre check.
TEST_F(RectTransformTest, APlainTransformMadeARectangleStartsAtItsAnchors) {
    panel->SetPivot({0, 1});  // the panel's origin is now its top-left corner
    engine::GameObject* go = engine::GameObject::Create("Plain", panel);
    go->transform()->SetLocalPosition({7, 8, 3});
    go->transform()->SetLocalEulerZ(30);
    // The x and y of 7 and 8 give way to the anchors, while depth and rotation carry over from the
    // plain transform.
    auto* r = go->ReplaceTransform<RectTransform>();
    ExpectNear(r->anchoredPosition(), {0, 0});
    ExpectNear(r->worldRect().center(), panel->worldRect().center());
    EXPECT_FLOAT_EQ(r->localPosition().z, 3);
    EXPECT_FLOAT_EQ(r->localEulerZ(), 30);
}

TEST_F(RectTransformTest, EdgeInsetsAndSizesWithCurrentAnchors) {
    struct Case {
        RectTransform::Edge edge;
        Vector2 bottomLeft, topRight;
    };
    // Inset 10, size 50 from each edge; the other axis stays centred at 20 x 20.
    const std::vector<Case> cases{
        {RectTransform::Edge::Left, {350, 950}, {400, 970}},
        {RectTransform::Edge::Right, {680, 950}, {730, 970}},
        {RectTransform::Edge::Top, {530, 1000}, {550, 1050}},
        {RectTransform::Edge::Bottom, {530, 870}, {550, 920}},
    };
    for (const Case& c : cases) {
        RectTransform* r = Box("Child", panel, {0, 0}, {20, 20});
        // An off-centre pivot, so the inset has to be measured from the rectangle's edge; one
        // measured from the pivot would land elsewhere.
        r->SetPivot({0.3f, 0.7f});
        r->SetAnchoredPosition({0, 0});
        r->SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        // Only the edge's axis moved; put the other one back in the middle.
        const bool horizontal = c.edge == RectTransform::Edge::Left || c.edge == RectTransform::Edge::Right;
        // With the pivot at 0.7 and an anchored y of 0, a height of 20 covers 946..966. Moving the
        // pivot to 0.5 keeps the anchored position and brings it to 950..970, while the pivot on
        // the inset axis must stay, or that edge would move.
        r->SetPivot(horizontal ? Vector2{r->pivot().x, 0.5f} : Vector2{0.5f, r->pivot().y});
        ExpectNear(BottomLeft(*r), c.bottomLeft);
        ExpectNear(TopRight(*r), c.topRight);
        engine::DestroyImmediate(r->gameObject());
    }

    RectTransform* stretched = RectTransform::Create("Stretched", panel);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({0, 0});
    // The anchors stay stretched, so a width of 150 in a parent 400 wide is stored as a delta of
    // 150 - 400 = -250. When the panel grows to 500, the width becomes 250.
    stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_FLOAT_EQ(stretched->size().x, 150);
    EXPECT_FLOAT_EQ(stretched->sizeDelta().x, -250);
    panel->SetSizeDelta({500, 200});
    EXPECT_FLOAT_EQ(stretched->size().x, 250) << "the size delta is kept, so it still stretches";
}

TEST_F(RectTransformTest, ScaledAndTurnedRectanglesTakeTheirCornersAlong) {
    RectTransform* r = Box("Child", panel, {0, 0}, {100, 50});
    // Scaling works about the pivot in the middle, so the 100 x 50 box doubles to both sides of
    // (540, 960).
    r->SetLocalScale({2, 2, 1});
    ExpectNear(BottomLeft(*r), {440, 910});
    ExpectNear(TopRight(*r), {640, 1010});
    // The scale goes back to 1 first, so the sizes that follow show the rotation alone.
    r->SetLocalScale({1, 1, 1});
    r->SetLocalEulerZ(90);
    const engine::Rect box = r->worldRect();
    ExpectNear({box.width, box.height}, {50, 100});
    // Both points depend on the turn. Turned, the box covers x 515..565, y 910..1010, which takes
    // in (540, 1000) but not (580, 960); before the turn it was the other way round.
    EXPECT_TRUE(r->ContainsWorldPoint({540, 1000}));
    EXPECT_FALSE(r->ContainsWorldPoint({580, 960}));
}

class CanvasScalingTest : public ui_test::UiTest {};

// With MatchWidthOrHeight, 0 follows the width and 1 the height. Expand takes the smaller of the
// two ratios, so the canvas is never smaller than 1080 x 1920; Shrink takes the larger, so it is
// never bigger.
TEST_F(CanvasScalingTest, TheCanvasCoversTheScreenAtTheScaleOfItsRule) {
    using Mode = engine::CanvasScaler::ScreenMatchMode;
    struct Case {
        const char* what;
        engine::Vector2Int screen;
        Mode mode;
        float match;
        float scale;
    };
    // For 1536 x 2048 the ratios are 1.4222 by width and 1.0667 by height. Halfway is their
    // geometric mean, the root of 1.517, or about 1.2317; the plain average of 1.2444 would be
    // outside the tolerance.
    const std::vector<Case> cases{
        {"reference screen", {1080, 1920}, Mode::MatchWidthOrHeight, 0, 1},
        {"half size", {540, 960}, Mode::MatchWidthOrHeight, 0, 0.5f},
        {"tall phone, by width", {1080, 2340}, Mode::MatchWidthOrHeight, 0, 1},
        {"tall phone, by height", {1080, 2340}, Mode::MatchWidthOrHeight, 1, 2340.0f / 1920},
        {"tablet, by width", {1536, 2048}, Mode::MatchWidthOrHeight, 0, 1536.0f / 1080},
        {"tablet, halfway", {1536, 2048}, Mode::MatchWidthOrHeight, 0.5f, 1.2316f},
        {"tablet, expand", {1536, 2048}, Mode::Expand, 0, 2048.0f / 1920},
        {"tablet, shrink", {1536, 2048}, Mode::Shrink, 0, 1536.0f / 1080},
    };
    // One canvas goes through all cases, so each sets the screen, the mode and the match value
    // anew and leaves nothing over from the one before.
    RectTransform* rt = MakeCanvas();
    auto* canvas = rt->gameObject()->GetComponent<engine::Canvas>();
    auto* scaler = rt->gameObject()->GetComponent<engine::CanvasScaler>();
    RectTransform* topRight = RectTransform::Create("TopRight", rt);
    topRight->SetAnchors({1, 1}, {1, 1});
    topRight->SetPivot({1, 1});
    topRight->SetSizeDelta({100, 100});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Screen::SetSize(c.screen.x, c.screen.y);
        scaler->screenMatchMode = c.mode;
        scaler->matchWidthOrHeight = c.match;
        // The scaler's settings are plain fields, so the update has to be forced before the new
        // scale and size can be read.
        engine::Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(canvas->currentScale(), c.scale, 1e-3);
        // The looser tolerance is needed because 1.2316 in the table is rounded: dividing 2048 by
        // it is already about 0.1 off.
        ExpectNear(rt->size(), {c.screen.x / c.scale, c.screen.y / c.scale}, 0.5f);
        // World units are screen pixels here: the canvas reaches from the origin to the screen's
        // size at every scale, while its own size is counted in scaled units.
        ExpectNear(BottomLeft(*rt), {0, 0}, 0.01f);
        ExpectNear(TopRight(*rt), {static_cast<float>(c.screen.x), static_cast<float>(c.screen.y)}, 0.05f);
        // A corner-anchored child stays in the screen's corner, scaled.
        ExpectNear(TopRight(*topRight), {static_cast<float>(c.screen.x), static_cast<float>(c.screen.y)},
                   0.05f);
        EXPECT_NEAR(topRight->worldRect().width, 100 * c.scale, 0.05f);
        // A screen point and the canvas point agree.
        ExpectNear(canvas->ScreenToCanvasPoint({static_cast<float>(c.screen.x), 0}),
                   {rt->size().x / 2, -rt->size().y / 2}, 0.05f);
    }
}

TEST_F(CanvasScalingTest, ConstantPixelSizeAndNestedCanvases) {
    RectTransform* rt = MakeCanvas();
    auto* scaler = rt->gameObject()->GetComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    engine::Canvas::ForceUpdateCanvases();
    // The expected size assumes a screen of 1080 x 1920, which this test does not set itself:
    // halved by the factor 2, that is 540 x 960.
    ExpectNear(rt->size(), {540, 960});

    RectTransform* inner = Box("Inner", rt, {0, 0}, {100, 100});
    auto* nested = inner->gameObject()->AddComponent<engine::Canvas>();
    // Asked before any update, so the nested canvas has to find its root through its parents as
    // soon as it is added.
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), rt->gameObject()->GetComponent<engine::Canvas>());
    engine::Canvas::ForceUpdateCanvases();
    // A nested canvas keeps its own rectangle.
    ExpectNear(inner->size(), {100, 100});
    // The nested canvas must not be listed as a root, or it would be laid out over the whole
    // screen like the outer one.
    EXPECT_EQ(engine::Canvas::RootCanvases().size(), 1u);
}

}  // namespace
