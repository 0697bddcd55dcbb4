// The recycling list: only the cells meeting the viewport exist, views are handed out again while
// the list scrolls, ReloadData rebuilds from the data source, the scroll position survives a
// reload, and the list builds from an object tree.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTree.h"
#include "engine/ui/RecyclingScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::ui::RecyclingCellView;
using engine::ui::RecyclingScroller;

// A cell that counts how often it was bound.
class CountingCell : public RecyclingCellView {
public:
    int boundTo = -1;
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// A list of `sizes.size()` cells of the given heights, bound from one template.
class ListSource : public engine::ui::IRecyclingScrollerDataSource {
public:
    std::vector<float> sizes;
    RecyclingCellView* cellTemplate = nullptr;
    std::vector<int> binds;

    int GetNumberOfCells(RecyclingScroller&) override { return static_cast<int>(sizes.size()); }
    float GetCellViewSize(RecyclingScroller&, int dataIndex) override {
        return sizes[static_cast<size_t>(dataIndex)];
    }
    RecyclingCellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int) override {
        auto* cell = static_cast<CountingCell*>(scroller.GetCellView(*cellTemplate));
        cell->boundTo = dataIndex;
        binds.push_back(dataIndex);
        return cell;
    }
};

class RecyclingScrollerTest : public ui_test::UiTest {
protected:
    RecyclingScrollerTest() {
        engine::ComponentRegistry::Instance().Register<CountingCell>("TestCountingCell");
        // A 400 x 400 viewport over a content hanging from its top; 100 cells of 100 units.
        auto* view = ImageBox("View", canvas, {0, 0}, {400, 400});
        view->gameObject()->AddComponent<engine::RectMask2D>();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        content = RectTransform::Create("Content", view->transform());
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        scroller = view->gameObject()->AddComponent<RecyclingScroller>();

        RectTransform* templ = Box("CellTemplate", canvas, {0, 0}, {400, 100});
        templ->gameObject()->SetActive(false);
        source.cellTemplate = templ->gameObject()->AddComponent<CountingCell>();
        source.sizes.assign(100, 100);
        scroller->SetDataSource(&source);
    }

    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (RecyclingCellView* v : scroller->ActiveCellViews()) shown.push_back(v->dataIndex);
        return shown;
    }
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) r.push_back(i);
        return r;
    }
    // Every copy of the template under the content, active or recycled.
    int Copies() const { return static_cast<int>(content->childCount()); }

    RectTransform* canvas = MakeCanvas();
    engine::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RecyclingScroller* scroller = nullptr;
    ListSource source;
};

TEST_F(RecyclingScrollerTest, OnlyCellsMeetingTheViewportExistAndViewsAreReusedWhileScrolling) {
    scroller->ReloadData();
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 10000);
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 9600);
    EXPECT_EQ(Shown(), Range(0, 3));
    // Each view sits at its cell's place, stretched across the content.
    auto* third = static_cast<CountingCell*>(scroller->GetCellViewAtDataIndex(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->boundTo, 2);
    auto* rt = static_cast<RectTransform*>(third->transform());
    ui_test::ExpectNear(rt->anchoredPosition(), {0, -200});
    EXPECT_NEAR(rt->rect().width, 400, 1e-3);
    EXPECT_NEAR(rt->rect().height, 100, 1e-3);

    struct Case {
        float position;
        std::vector<int> shown;
    };
    // A cell is shown while any part of it is inside [position, position + 400).
    const std::vector<Case> cases{{250, Range(2, 6)}, {300, Range(3, 6)}, {9600, Range(96, 99)},
                                  {20000, Range(96, 99)}, {-50, Range(0, 3)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        scroller->SetScrollPosition(c.position);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_GE(scroller->ScrollPosition(), 0);
        EXPECT_LE(scroller->ScrollPosition(), 9600);
    }

    // Walking the whole list in small steps makes no more views than fit at once.
    source.binds.clear();
    for (float y = 0; y <= 9600; y += 37) scroller->SetScrollPosition(y);
    EXPECT_LE(Copies(), 5);
    EXPECT_EQ(static_cast<int>(scroller->ActiveCellViews().size()) + scroller->RecycledCount(), Copies());
    // Every cell that came in on the way was bound once, in order; 0..3 were shown already.
    EXPECT_EQ(source.binds, Range(4, 99));
}

TEST_F(RecyclingScrollerTest, DraggingTheContentBringsNewCellsIn) {
    scroller->ReloadData();
    Frames(1);
    // The viewport spans y 760..1160 on screen; drag the list up by 250 units.
    Gesture({540, 800}, {{540, 820}, {540, 1070}});
    EXPECT_NEAR(scroller->ScrollPosition(), 250, 1e-3);
    EXPECT_EQ(Shown(), Range(2, 6));
    EXPECT_LE(Copies(), 5);
    for (RecyclingCellView* v : scroller->ActiveCellViews())
        EXPECT_EQ(static_cast<CountingCell*>(v)->boundTo, v->dataIndex);
}

TEST_F(RecyclingScrollerTest, ReloadDataAsksTheSourceAgainAndKeepsTheViewsForReuse) {
    scroller->ReloadData();
    scroller->SetScrollPosition(1000);
    const int copies = Copies();

    // Fewer, taller cells with spacing and padding; the reload goes to the top.
    source.sizes.assign(3, 300);
    scroller->spacing = 20;
    scroller->paddingTop = 10;
    scroller->paddingBottom = 30;
    source.binds.clear();
    scroller->ReloadData();
    EXPECT_FLOAT_EQ(scroller->ContentSize(), 10 + 300 * 3 + 20 * 2 + 30);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 0);
    struct Place {
        int index;
        float offset;
    };
    for (const Place& p : std::vector<Place>{{0, 10}, {1, 330}, {2, 650}}) {
        SCOPED_TRACE(p.index);
        EXPECT_FLOAT_EQ(scroller->GetCellOffset(p.index), p.offset);
    }
    EXPECT_EQ(Shown(), Range(0, 1));
    EXPECT_EQ(source.binds, Range(0, 1));
    EXPECT_EQ(Copies(), copies) << "the reload made no new views";

    // The bottom of the list: factor 1.
    scroller->ReloadData(1);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), scroller->ScrollSize());
    EXPECT_EQ(Shown(), Range(1, 2));

    // An empty list shows nothing and does not scroll.
    source.sizes.clear();
    scroller->ReloadData();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(scroller->ScrollSize(), 0);
    EXPECT_EQ(scroller->RecycledCount(), Copies());
}

TEST_F(RecyclingScrollerTest, TheScrollPositionSurvivesAReloadAndRefreshTouchesOnlyActiveViews) {
    scroller->ReloadData();
    scroller->SetScrollPosition(1234);
    // As a list refreshes in place: remember, reload, put back.
    const float kept = scroller->ScrollPosition();
    scroller->ReloadData();
    scroller->SetScrollPosition(kept);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 1234);
    EXPECT_EQ(Shown(), Range(12, 16));

    scroller->RefreshActiveCellViews();
    int refreshed = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        auto* cell = content->GetChild(i)->gameObject()->GetComponent<CountingCell>();
        if (cell->active) {
            EXPECT_EQ(cell->refreshes, 1);
            ++refreshed;
        } else {
            EXPECT_EQ(cell->refreshes, 0) << "a recycled view is not refreshed";
        }
    }
    EXPECT_EQ(refreshed, 5);
}

TEST_F(RecyclingScrollerTest, AComponentSourceIsForgottenOnceDestroyed) {
    // A source on an object: destroying it leaves the list empty rather than calling into it.
    class ComponentSource : public engine::Component, public ListSource {};
    engine::ComponentRegistry::Instance().Register<ComponentSource>("TestComponentSource");
    auto* holder = engine::RectTransform::Create("Holder", canvas);
    auto* owned = holder->gameObject()->AddComponent<ComponentSource>();
    owned->sizes.assign(10, 100);
    owned->cellTemplate = source.cellTemplate;
    scroller->SetDataSource(owned);
    scroller->ReloadData();
    EXPECT_EQ(Shown(), Range(0, 3));
    engine::Destroy(holder->gameObject());
    Frames(1);
    EXPECT_EQ(scroller->dataSource(), nullptr);
    scroller->ReloadData();
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RecyclingScrollerTest, BuildsFromAnObjectTree) {
    const nlohmann::json tree = {
        {"name", "List"},
        {"transform", {{"type", "RectTransform"}, {"sizeDelta", {{"x", 400}, {"y", 400}}}}},
        {"components",
         {{{"type", "ScrollRect"}, {"content", {{"ref", "Content"}}}, {"horizontal", false}},
          {{"type", "RecyclingScroller"},
           {"scrollRect", {{"ref", ""}}},
           {"spacing", 12},
           {"paddingTop", 4},
           {"paddingBottom", 6},
           {"lookAhead", 50}}}},
        {"children", {{{"name", "Content"}, {"transform", {{"type", "RectTransform"}}}}}}};
    engine::GameObject* list = engine::ObjectTree::Build(tree, canvas);
    ASSERT_NE(list, nullptr);
    auto* built = list->GetComponent<RecyclingScroller>();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->scrollRect.get(), list->GetComponent<engine::ScrollRect>());
    EXPECT_FLOAT_EQ(built->spacing, 12);
    EXPECT_FLOAT_EQ(built->paddingTop, 4);
    EXPECT_FLOAT_EQ(built->paddingBottom, 6);
    EXPECT_FLOAT_EQ(built->lookAhead, 50);

    // The look-ahead keeps a cell above and below the viewport.
    source.sizes.assign(20, 100);
    built->spacing = 0;
    built->paddingTop = 0;
    built->SetDataSource(&source);
    built->ReloadData();
    built->SetScrollPosition(500);
    EXPECT_EQ(Shown().size(), 0u) << "the fixture's own list is untouched";
    std::vector<int> shown;
    for (RecyclingCellView* v : built->ActiveCellViews()) shown.push_back(v->dataIndex);
    EXPECT_EQ(shown, Range(4, 9));
}

}  // namespace
