#pragma once
// A vertical list of many cells over a ScrollRect in which only the cells that are on screen
// exist as objects. A data source says how many cells there are, how tall each one is and which
// cell view shows a given index; the scroller places the views in the ScrollRect's content from
// the top down and, while the content scrolls, takes the views that left the viewport back
// (deactivated, kept under the content) and hands them out again for the cells that come in.
//
// Ownership: the scroller owns nothing but its bookkeeping. Cell views are objects under the
// ScrollRect's content (active ones shown, recycled ones inactive); the data source is a plain
// interface the scroller does not own (a component source is forgotten once it is destroyed).
//
// Layout: the content is anchored to the viewport's top edge, stretched across it, pivot at its
// top; its height is paddingTop + the cells' sizes + spacing between them + paddingBottom. A cell
// view is stretched across the content at the same anchors, `size` high, its top `offset` below
// the content's top. The scroll position is how far the content's top has moved above the
// viewport's top, 0..ScrollSize().

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace engine {
class FieldVisitor;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace engine::ui {

class RecyclingScroller;

// Base of the components that show one cell of a RecyclingScroller. A data source copies its
// cell template through RecyclingScroller::GetCellView and fills the view for the data index.
class RecyclingCellView : public Component {
public:
    // The index of the data this view shows; -1 while recycled.
    int dataIndex = -1;
    // The index of the cell in the list (equal to dataIndex: the list does not loop).
    int cellIndex = -1;
    // True while the view shows a cell.
    bool active = false;

    // Binds the view again to its dataIndex (RecyclingScroller::RefreshActiveCellViews).
    virtual void RefreshCellView() {}

private:
    friend class RecyclingScroller;
    // The template this view was copied from: recycled views are handed out again per template.
    Ref<RecyclingCellView> cellTemplate_;
};

// What a RecyclingScroller asks of its data.
class IRecyclingScrollerDataSource {
public:
    virtual ~IRecyclingScrollerDataSource() = default;
    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    // The height of the cell in canvas units.
    virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    // A view bound to the cell, normally from scroller.GetCellView(template). Null leaves a gap.
    virtual RecyclingCellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;
};

class RecyclingScroller : public Component {
public:
    // The scroll view; this object's ScrollRect when not set.
    Ref<ScrollRect> scrollRect;
    // Canvas units between two cells, and before the first and after the last.
    float spacing = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    // Canvas units above and below the viewport in which cells are kept as well.
    float lookAhead = 0;

    // A source that is a component is forgotten once that component is destroyed.
    void SetDataSource(IRecyclingScrollerDataSource* source);
    IRecyclingScrollerDataSource* dataSource() const;

    // A view copied from `cellTemplate` for the data source to fill: a recycled copy of the same
    // template when there is one, else a new copy under the content. It comes back active.
    RecyclingCellView* GetCellView(const RecyclingCellView& cellTemplate);

    // Asks the data source again for the cells and their sizes, recycles every view and shows the
    // cells at `scrollPositionFactor` (0 the top, 1 the bottom) of the list.
    void ReloadData(float scrollPositionFactor = 0);
    // Calls RefreshCellView on every active view, in data order.
    void RefreshActiveCellViews();

    // Canvas units the content's top is above the viewport's top (0 at the top of the list).
    float ScrollPosition() const;
    // Clamped to 0..ScrollSize(); the views follow at once.
    void SetScrollPosition(float position);
    // How far the list can scroll: its height beyond the viewport's, at least 0.
    float ScrollSize() const;
    // Canvas units of the list's height (the content's height after the last ReloadData).
    float ContentSize() const { return contentSize_; }
    // The top of the cell below the content's top.
    float GetCellOffset(int dataIndex) const;

    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // The active views in data order.
    std::vector<RecyclingCellView*> ActiveCellViews() const;
    // The active view of a data index, or null when that cell is not shown.
    RecyclingCellView* GetCellViewAtDataIndex(int dataIndex) const;
    // Views kept for reuse.
    int RecycledCount() const;

    // The field list of object trees: scrollRect (reference), spacing, paddingTop,
    // paddingBottom, lookAhead.
    static void BindFields(RecyclingScroller& scroller, FieldVisitor& fields);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    ScrollRect* Scroll() const;
    RectTransform* Content() const;
    RectTransform* Viewport() const;
    float ViewportHeight() const;
    // Shows exactly the cells that meet the viewport (with lookAhead), recycling the others.
    void UpdateVisibleCells();
    void Recycle(RecyclingCellView& view);
    void Place(RecyclingCellView& view, int dataIndex) const;
    // Listens to the scroll view's value changes (once).
    void Hook();

    // The data source (not owned) and, when it is a component, its life.
    IRecyclingScrollerDataSource* dataSource_ = nullptr;
    Ref<Component> dataSourceLife_;
    // True when the data source was a component (then a dead Ref means it is gone).
    bool dataSourceIsComponent_ = false;
    // Cell heights and their tops below the content's top, by data index.
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    // Height of the content after the last reload.
    float contentSize_ = 0;
    // Views showing cells, in data order.
    std::vector<Ref<RecyclingCellView>> active_;
    // Views waiting to be handed out again.
    std::vector<Ref<RecyclingCellView>> recycled_;
    // The scroll view listened to, and the listener's id there.
    Ref<ScrollRect> hooked_;
    int hookId_ = 0;
    // The scroll position the visible cells were last computed for.
    float lastPosition_ = -1;
    // Set while the visible cells are being updated (a data source that reloads from inside is ignored).
    bool updating_ = false;
};

}  // namespace engine::ui
