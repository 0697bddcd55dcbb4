/*
 * Derives a rectangle's size and local position from its anchors, pivot, size delta and anchored
 * position, measured against the parent rectangle. Sizes are computed on demand, but the local
 * position is stored, so it has to be refreshed when an input changes. Most setters go through
 * Change, which does that and passes size or pivot changes on to the children. Writes to the local
 * position come back through OnLocalPositionChanged, which keeps the anchored position in step.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/objects/GameObject.h"

namespace engine {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

bool Stretches(Vector2 min, Vector2 max) {
    return min.x != max.x || min.y != max.y;
}

}  // namespace

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* r = go->ReplaceTransform<RectTransform>();
    // Runs ApplyPosition, so the new rectangle starts at its anchors under the parent.
    r->SetAnchoredPosition({0, 0});
    return r;
}

RectTransform* RectTransform::parentRect() const {
    Transform* up = parent();
    return up ? dynamic_cast<RectTransform*>(up) : nullptr;
}

// Without a parent rectangle this is zero, so size() comes down to sizeDelta_ alone.
Vector2 RectTransform::parentSize() const {
    const RectTransform* up = parentRect();
    return up ? up->size() : Vector2{};
}

// The anchors' share of the parent plus the delta: parent width 200, anchors 0.25 to 0.75 and
// delta 20 give 100 + 20 = 120.
Vector2 RectTransform::size() const {
    const Vector2 p = parentSize();
    return {p.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            p.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// Local space has its origin at the pivot: width 100 with pivot 0.5 runs from -50 to 50.
Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The reference is the point between the anchors at the pivot's fraction. In a parent 200 wide
// with pivot 0.5, anchors 0 and 0 give -100, so an anchored x of 30 stores local x -70. The local
// z is kept.
void RectTransform::ApplyPosition() {
    Vector2 reference{};
    if (const RectTransform* up = parentRect()) {
        const Rect r = up->rect();
        reference = {r.x + r.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                     r.y + r.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    }
    // While this is set OnLocalPositionChanged returns at once, so the store below cannot rewrite
    // the anchored position it came from.
    applying_ = true;
    StoreLocalPosition(
        {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localPosition().z});
    applying_ = false;
}

// The inverse of ApplyPosition: a local position set from elsewhere becomes an offset from the
// same reference point.
void RectTransform::OnLocalPositionChanged() {
    if (applying_) return;
    Vector2 reference{};
    if (const RectTransform* up = parentRect()) {
        const Rect r = up->rect();
        reference = {r.x + r.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                     r.y + r.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    }
    anchoredPosition_ = localPosition().xy() - reference;
}

// The anchored position is kept and the local one recomputed, so the rectangle takes the same
// place relative to its new parent's anchors.
void RectTransform::OnParentChanged() {
    ApplyPosition();
    ++version_;
    LayoutChildren();
}

void RectTransform::CopyLocalFrom(const Transform& other) {
    Transform::CopyLocalFrom(other);
    if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        pivot_ = r->pivot_;
        anchoredPosition_ = r->anchoredPosition_;
        sizeDelta_ = r->sizeDelta_;
        ApplyPosition();
    }
}

// Runs an edit of the layout fields as one step, so several can change with a single reposition.
// Children are visited only if the size or pivot differs afterwards, since these alone shape the
// rect() their anchors are measured in.
template <typename F>
void RectTransform::Change(F&& change) {
    const Vector2 oldSize = size();
    const Vector2 oldPivot = pivot_;
    change();
    ApplyPosition();
    if (oldSize != size() || oldPivot != pivot_) {
        ++version_;
        LayoutChildren();
    }
}

void RectTransform::LayoutChildren() {
    if (gameObject() == nullptr) return;
    for (GameObject* child : gameObject()->children()) {
        auto* r = dynamic_cast<RectTransform*>(child->transform());
        if (r == nullptr) continue;
        r->ApplyPosition();
        // Only a child with separated anchors changes size with its parent. A child with a fixed
        // size keeps its rect(), so its own children stay right and the walk stops there.
        if (Stretches(r->anchorMin_, r->anchorMax_)) {
            ++r->version_;
            r->LayoutChildren();
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Change([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Change([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    Change([&] { pivot_ = v; });
}

// Moving alters neither size nor pivot, so Change is not needed; children keep their local
// positions and move along.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ApplyPosition();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Change([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float length) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parent = parentSize();
    Vector2 span = anchorMax_ - anchorMin_;
    // Solves size() for the delta: length 150 in a parent 200 wide with an anchor span of 0.5
    // gives 150 - 100 = 50.
    Change([&] { At(sizeDelta_, i) = length - At(parent, i) * At(span, i); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float length) {
    const int i = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    Change([&] {
        // Both anchors collapse onto the chosen edge, so the length no longer depends on the
        // parent's size; the other axis is untouched.
        At(anchorMin_, i) = end ? 1.0f : 0.0f;
        At(anchorMax_, i) = end ? 1.0f : 0.0f;
        At(sizeDelta_, i) = length;
        // Converts the inset to the pivot's offset from that edge. With inset 10, length 40 and
        // pivot 0.5, Left gives 30 and Top gives -30, since offsets from the far edges point
        // inwards as negatives.
        At(anchoredPosition_, i) =
            end ? -inset - length * (1 - At(pivot_, i)) : inset + length * At(pivot_, i);
    });
}

void RectTransform::StretchToParent() {
    Change([&] {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
        anchoredPosition_ = {0, 0};
    });
}

// Order: bottom-left, top-left, top-right, bottom-right in local terms, before any rotation.
std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.y, 0})};
}

Rect RectTransform::worldRect() const {
    const auto corners = GetWorldCorners();
    // Starting from infinities lets the first corner set all four bounds; a turned rectangle
    // yields its enclosing box.
    float left = std::numeric_limits<float>::infinity();
    float bottom = left;
    float right = -left;
    float top = -left;
    for (const Vector3& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// Tests in local space, so a turned rectangle is matched by its real shape, not by the larger box
// of worldRect.
bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    const Vector3 local = InverseTransformPoint({world.x, world.y, 0});
    return rect().Contains(local.xy());
}

}  // namespace engine
