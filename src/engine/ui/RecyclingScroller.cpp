/*
 * Shows a long vertical list with few objects: ReloadData turns the data source's sizes into
 * running offsets, and UpdateVisibleCells searches those offsets for the indices that meet the
 * viewport. Views outside that range go to a pool, from which GetCellView serves the data source
 * when new indices come in. Scrolling reaches UpdateVisibleCells through the scroll view's value
 * event, the position check in LateUpdate and SetScrollPosition. Count and sizes are those of the
 * last ReloadData, so a change in either needs another one.
 */
#include "engine/ui/RecyclingScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/data/FieldVisitor.h"
#include "engine/data/ObjectTree.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

// Only a source that is also a Component can be watched through a Ref; a plain one must outlive
// its use here or be replaced with null. Setting a source shows nothing until ReloadData runs.
void RecyclingScroller::SetDataSource(IRecyclingScrollerDataSource* source) {
    dataSource_ = source;
    auto* component = dynamic_cast<Component*>(source);
    dataSourceIsComponent_ = component != nullptr;
    dataSourceLife_ = component;
}

IRecyclingScrollerDataSource* RecyclingScroller::dataSource() const {
    // The flag is needed because a plain source leaves the Ref empty too, which would otherwise
    // look like a destroyed component.
    if (dataSourceIsComponent_ && !dataSourceLife_) return nullptr;
    return dataSource_;
}

ScrollRect* RecyclingScroller::Scroll() const {
    if (ScrollRect* s = scrollRect.get()) return s;
    return GetComponent<ScrollRect>();
}

RectTransform* RecyclingScroller::Content() const {
    ScrollRect* s = Scroll();
    return s ? s->content.get() : nullptr;
}

RectTransform* RecyclingScroller::Viewport() const {
    ScrollRect* s = Scroll();
    if (s == nullptr) return nullptr;
    if (RectTransform* v = s->viewport.get()) return v;
    return dynamic_cast<RectTransform*>(s->transform());
}

float RecyclingScroller::ViewportHeight() const {
    const RectTransform* v = Viewport();
    return v ? v->rect().height : 0;
}

// Runs from Start and again from ReloadData, so a list filled before Start already listens, and a
// replaced scrollRect is picked up at the next reload.
void RecyclingScroller::Hook() {
    ScrollRect* s = Scroll();
    if (s == nullptr || hooked_ == s) return;
    if (ScrollRect* old = hooked_.get()) old->onValueChanged.RemoveListener(hookId_);
    hooked_ = s;
    // The listener holds a Ref instead of a bare `this`, so an event that comes after the scroller
    // is gone does nothing.
    Ref<RecyclingScroller> self(this);
    hookId_ = s->onValueChanged.AddListener([self](Vector2) {
        if (RecyclingScroller* scroller = self.get()) scroller->UpdateVisibleCells();
    });
}

void RecyclingScroller::Start() {
    Hook();
}

void RecyclingScroller::OnDestroy() {
    if (ScrollRect* s = hooked_.get()) s->onValueChanged.RemoveListener(hookId_);
    hooked_.reset();
}

// UpdateVisibleCells stores lastPosition_, so a move already handled by the event is not handled
// twice. The initial -1 makes a list resting at 0 update once.
void RecyclingScroller::LateUpdate() {
    // The content may have moved by a drag (input phase) or by code; the scroll view's own
    // coasting is caught through its onValueChanged.
    if (ScrollPosition() != lastPosition_) UpdateVisibleCells();
}

float RecyclingScroller::ScrollPosition() const {
    const RectTransform* c = Content();
    return c ? c->anchoredPosition().y : 0;
}

float RecyclingScroller::ScrollSize() const {
    return std::max(0.0f, contentSize_ - ViewportHeight());
}

void RecyclingScroller::SetScrollPosition(float position) {
    RectTransform* c = Content();
    if (c == nullptr) return;
    // Tested before the clamp, which would let NaN through. With a content of 1000 and a viewport
    // of 300, a request for 900 ends at 700.
    if (!std::isfinite(position)) position = 0;
    position = std::clamp(position, 0.0f, ScrollSize());
    if (ScrollRect* s = Scroll()) s->StopMovement();
    c->SetAnchoredPosition({c->anchoredPosition().x, position});
    UpdateVisibleCells();
}

float RecyclingScroller::GetCellOffset(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
    return offsets_[static_cast<size_t>(dataIndex)];
}

// Pool entries match by the template's address, so the same template object must be passed each
// time for reuse to work. Null comes back only when the copy fails.
RecyclingCellView* RecyclingScroller::GetCellView(const RecyclingCellView& cellTemplate) {
    RectTransform* content = Content();
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        RecyclingCellView* view = it->get();
        if (view == nullptr || view->cellTemplate_ != &cellTemplate) continue;
        recycled_.erase(it);
        view->gameObject()->SetActive(true);
        return view;
    }
    RecyclingCellView* copy = Instantiate(cellTemplate, content, false);
    if (copy == nullptr) return nullptr;
    // The const is dropped only to store the address in the Ref; it serves for comparison.
    copy->cellTemplate_ = const_cast<RecyclingCellView*>(&cellTemplate);
    copy->gameObject()->SetActive(true);
    return copy;
}

// Leaves active_ alone: callers clear or rebuild that list themselves.
void RecyclingScroller::Recycle(RecyclingCellView& view) {
    view.active = false;
    view.dataIndex = -1;
    view.cellIndex = -1;
    view.gameObject()->SetActive(false);
    recycled_.emplace_back(&view);
}

// Needs a dataIndex within the last reload's count, as the arrays are read unchecked. A zero width
// delta between anchors 0 and 1 gives the content's width, and the offset is negated because y
// grows upwards.
void RecyclingScroller::Place(RecyclingCellView& view, int dataIndex) const {
    auto* rt = dynamic_cast<RectTransform*>(view.transform());
    if (rt == nullptr) return;
    if (RectTransform* content = Content(); content != nullptr && rt->parent() != content)
        rt->SetParent(content, false);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, sizes_[static_cast<size_t>(dataIndex)]});
    rt->SetAnchoredPosition({0, -offsets_[static_cast<size_t>(dataIndex)]});
}

void RecyclingScroller::ReloadData(float scrollPositionFactor) {
    if (updating_) return;
    Hook();
    // Views return to the pool before the source is asked for new ones, so the reload can reuse
    // them.
    for (Ref<RecyclingCellView>& ref : active_)
        if (RecyclingCellView* view = ref.get()) Recycle(*view);
    active_.clear();
    sizes_.clear();
    offsets_.clear();
    IRecyclingScrollerDataSource* source = dataSource();
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    // With paddingTop 10, spacing 5 and sizes 50 and 30, the offsets are 10 and 65 and the content
    // is 95 high plus paddingBottom.
    float y = paddingTop;
    for (int i = 0; i < count; ++i) {
        float size = source->GetCellViewSize(*this, i);
        // Keeps one bad size from spoiling all later offsets and their rising order, which the
        // searches in UpdateVisibleCells rely on.
        if (!std::isfinite(size) || size < 0) size = 0;
        if (i > 0) y += spacing;
        offsets_.push_back(y);
        sizes_.push_back(size);
        y += size;
    }
    contentSize_ = y + paddingBottom;
    if (RectTransform* c = Content()) {
        // Only the vertical parts change. With anchor and pivot at the top, the anchored y equals
        // the scroll position.
        c->SetAnchors({c->anchorMin().x, 1}, {c->anchorMax().x, 1});
        c->SetPivot({c->pivot().x, 1});
        c->SetSizeDelta({c->sizeDelta().x, contentSize_});
    }
    if (!std::isfinite(scrollPositionFactor)) scrollPositionFactor = 0;
    // Comes after contentSize_ is set, since ScrollSize reads it; this call also creates the
    // visible views.
    SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
}

void RecyclingScroller::UpdateVisibleCells() {
    if (updating_) return;
    updating_ = true;
    const float position = ScrollPosition();
    lastPosition_ = position;
    // A list pulled down past its top has a negative position, so the top edge is held at 0 before
    // lookAhead widens it. Position 120, viewport 300 and lookAhead 20 give 100 to 440.
    const float top = std::max(0.0f, position) - lookAhead;
    const float bottom = position + ViewportHeight() + lookAhead;
    // The first cell whose bottom is below the top edge; the cells are in order and do not overlap.
    int first = 0;
    // A cell that ends exactly on the edge counts as outside: with 50-high cells, no spacing and
    // top 100, the search ends at index 2.
    for (int hi = NumberOfCells(); first < hi;) {
        const int mid = (first + hi) / 2;
        if (offsets_[static_cast<size_t>(mid)] + sizes_[static_cast<size_t>(mid)] <= top) {
            first = mid + 1;
        } else {
            hi = mid;
        }
    }
    // One past the last cell whose top is above the bottom edge.
    const auto endIt = std::lower_bound(offsets_.begin(), offsets_.end(), bottom);
    // The maximum makes the range empty instead of reversed when the window lies beyond the last
    // cell.
    const int end = std::max(first, static_cast<int>(endIt - offsets_.begin()));

    std::vector<Ref<RecyclingCellView>> kept;
    for (Ref<RecyclingCellView>& ref : active_) {
        RecyclingCellView* view = ref.get();
        if (view == nullptr) continue;
        if (view->dataIndex >= first && view->dataIndex < end) {
            kept.push_back(ref);
        } else {
            Recycle(*view);
        }
    }
    IRecyclingScrollerDataSource* source = dataSource();
    std::vector<Ref<RecyclingCellView>> next;
    size_t k = 0;
    for (int i = first; i < end && source != nullptr; ++i) {
        // The kept views are in rising index order, because active_ was built that way, so one
        // cursor is enough to merge them with the new ones.
        if (k < kept.size() && kept[k]->dataIndex == i) {
            next.push_back(kept[k++]);
            continue;
        }
        // The view's own index fields are set only after this returns, so the source must fill it
        // from the index it is passed.
        RecyclingCellView* view = source->GetCellView(*this, i, i);
        if (view == nullptr) continue;
        view->dataIndex = i;
        view->cellIndex = i;
        view->active = true;
        if (!view->gameObject()->activeSelf()) view->gameObject()->SetActive(true);
        // The source may return a view that still sits in the pool; left there, it could be handed
        // out a second time while shown.
        std::erase_if(recycled_, [view](const Ref<RecyclingCellView>& r) { return r.get() == view; });
        Place(*view, i);
        next.push_back(view);
    }
    active_ = std::move(next);
    updating_ = false;
}

void RecyclingScroller::RefreshActiveCellViews() {
    // Loops over a copied list, so a refresh that changes active_ does not invalidate the
    // iteration.
    for (RecyclingCellView* view : ActiveCellViews()) view->RefreshCellView();
}

std::vector<RecyclingCellView*> RecyclingScroller::ActiveCellViews() const {
    std::vector<RecyclingCellView*> views;
    for (const Ref<RecyclingCellView>& ref : active_)
        if (RecyclingCellView* view = ref.get()) views.push_back(view);
    return views;
}

RecyclingCellView* RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) const {
    for (const Ref<RecyclingCellView>& ref : active_)
        if (RecyclingCellView* view = ref.get(); view != nullptr && view->dataIndex == dataIndex) return view;
    return nullptr;
}

int RecyclingScroller::RecycledCount() const {
    // Destroyed views can linger in the pool, so only live entries count.
    return static_cast<int>(std::count_if(recycled_.begin(), recycled_.end(),
                                          [](const Ref<RecyclingCellView>& r) { return r.get() != nullptr; }));
}

void RecyclingScroller::BindFields(RecyclingScroller& s, FieldVisitor& f) {
    f.Ref("scrollRect", s.scrollRect);
    f.Field("spacing", s.spacing);
    f.Field("paddingTop", s.paddingTop);
    f.Field("paddingBottom", s.paddingBottom);
    f.Field("lookAhead", s.lookAhead);
}

}  // namespace engine::ui
