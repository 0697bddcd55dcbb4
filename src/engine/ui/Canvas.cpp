/*
 * Keeps a list of enabled canvases per runtime and fits the root ones to the screen. OnEnable and
 * OnDisable maintain the list, and RootCanvases filters and sorts it. ForceUpdateCanvases walks
 * the result, setting each rectangle before laying out the tree below it, because the layout works
 * from that size. Nested canvases are listed too and are dropped when the list is read.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/data/FieldVisitor.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The enabled canvases of one runtime.
struct CanvasList {
    std::vector<Canvas*> canvases;
    unsigned long long nextIndex = 0;
};

CanvasList& List() {
    return Runtime::Current().ModuleState<CanvasList>();
}

}  // namespace

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// Walks to the top of the hierarchy and keeps the last Canvas found, so the highest one wins over
// nearer ones. The walk itself does not test whether a canvas is enabled.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* go = gameObject()->parent(); go != nullptr; go = go->parent()) {
        if (auto* c = go->GetComponent<Canvas>()) root = c;
    }
    return root;
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

void Canvas::Awake() {
    // rectTransform() casts the object's transform, so UpdateRect does nothing unless it is a
    // RectTransform.
    gameObject()->ReplaceTransform<RectTransform>();
}

void Canvas::OnEnable() {
    CanvasList& list = List();
    // A canvas that is disabled and enabled again gets a new, higher index and so moves behind
    // others with the same sortingOrder.
    enableIndex_ = list.nextIndex++;
    list.canvases.push_back(this);
}

void Canvas::OnDisable() {
    // There may be no current runtime by now, in which case there is no list to leave.
    if (Runtime* runtime = Runtime::TryCurrent())
        std::erase(runtime->ModuleState<CanvasList>().canvases, this);
}

void Canvas::UpdateRect() {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !isRootCanvas()) return;
    const Vector2Int screen = Screen::size();
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    float scale = scaler != nullptr && scaler->enabled() ? scaler->ScaleFor(screen) : scaleFactor;
    // The scale is a divisor below, so zero, negative and NaN values fall back to 1.
    if (!(scale > 0)) scale = 1;
    scale_ = scale;
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // A 1920x1080 screen at scale 2 gives 960x540 canvas units, which the local scale of 2 turns
    // back into 1920x1080 pixels.
    rt->SetSizeDelta({static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale});
    if (rt->localScale() != Vector3{scale, scale, 1}) rt->SetLocalScale({scale, scale, 1});
    // The pivot is the centre, so this puts the middle of the canvas on the middle of the screen;
    // z is kept.
    rt->SetPosition({static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2, rt->position().z});
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const {
    return transform()->InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr) return roots;
    for (Canvas* c : runtime->ModuleState<CanvasList>().canvases) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    // Indices are unique within a runtime, so no two canvases compare equal and the unstable sort
    // still gives a fixed order.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableIndex_ < b->enableIndex_;
    });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) {
        c->UpdateRect();
        if (RectTransform* rt = c->rectTransform()) LayoutRebuilder::LayoutTree(*rt);
    }
}

void Canvas::BindFields(Canvas& c, FieldVisitor& f) {
    f.Field("sortingOrder", c.sortingOrder);
    f.Field("scaleFactor", c.scaleFactor);
    f.Field("referencePixelsPerUnit", c.referencePixelsPerUnit);
}

}  // namespace engine
