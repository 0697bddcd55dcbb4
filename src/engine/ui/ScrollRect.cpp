/*
 * Moves a content rectangle within a view by dragging, coasting and springing back, and reports
 * its place as a fraction of the hidden length. OnBeginDrag stores the starting points and OnDrag
 * places the content relative to them. LateUpdate moves the content when no drag is on, measures
 * the speed of a running drag for the coasting after it, and raises onValueChanged. Both take
 * their limits from CalculateOffset, which compares ContentBounds with the view's rectangle in the
 * view's local space.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kEpsilon = 0.001f;

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float Size(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// The distance shown for a pull past the edge: it grows ever more slowly and stays below viewSize.
// A pull of 100 in a view of 500 gives about 49.5; the sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Eases towards the target like a damped spring. The caller must keep `velocity` between frames,
// as each step continues from it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that would reach or pass the target lands on it and stops, so the spring does not
    // swing back and forth.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = View();
    const RectTransform* c = content.get();
    if (view == nullptr || c == nullptr) return {};
    float left = std::numeric_limits<float>::infinity();
    float bottom = left;
    float right = -left;
    float top = -left;
    // Going through world corners takes the content's own scale and rotation into account.
    for (const Vector3& corner : c->GetWorldCorners()) {
        const Vector3 p = view->InverseTransformPoint(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    Rect b{left, bottom, right - left, top - bottom};
    const Rect v = view->rect();
    const Vector2 pivot = c->pivot();
    // Content smaller than the view is treated as if it filled it, growing away from the pivot.
    // With pivot y at 1, a content of 100 in a view of 300 grows 200 downwards, which holds it at
    // the top.
    if (b.width < v.width) {
        b.x -= (v.width - b.width) * pivot.x;
        b.width = v.width;
    }
    if (b.height < v.height) {
        b.y -= (v.height - b.height) * pivot.y;
        b.height = v.height;
    }
    return b;
}

// Returns what must be added, after a move by `delta`, to close a gap between content and view
// edge. The bounds are at least as large as the view, so a gap opens on one side at most. A view
// from 0 to 300 with bounds from 50 to 1050 gives -50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || View() == nullptr || !content) return offset;
    const Rect b = ContentBounds();
    const Rect v = View()->rect();
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        const float min = Min(b, axis) + At(delta, axis);
        const float max = min + Size(b, axis);
        const float minOffset = Min(v, axis) - min;
        const float maxOffset = Min(v, axis) + Size(v, axis) - max;
        if (minOffset < -kEpsilon) {
            At(offset, axis) = minOffset;
        } else if (maxOffset > kEpsilon) {
            At(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const Vector2 current = c->anchoredPosition();
    // A switched-off axis keeps its current value, whatever the caller computed.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 n{};
    if (View() == nullptr || !content) return n;
    const Rect b = ContentBounds();
    const Rect v = View()->rect();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Size(b, axis) - Size(v, axis);
        // With nothing hidden there is no length to divide by, so the result is just 0 or 1.
        if (hidden <= kEpsilon) {
            At(n, axis) = Min(v, axis) > Min(b, axis) + kEpsilon ? 1.0f : 0.0f;
        } else {
            // 0 means the lower or left edges meet, 1 the upper or right ones. Bounds starting at
            // -700 with 700 hidden give 1, the top of a vertical list.
            At(n, axis) = (Min(v, axis) - Min(b, axis)) / hidden;
        }
    }
    return n;
}

// The inverse of normalizedPosition: it shifts the content by the distance between the wanted and
// the current low edge. It does not consult the horizontal and vertical switches. Listeners hear
// of the move at the next LateUpdate, not from here.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content.get();
    if (c == nullptr || View() == nullptr) return;
    if (movementType != MovementType::Unrestricted) value = std::clamp(value, 0.0f, 1.0f);
    const Rect b = ContentBounds();
    const Rect v = View()->rect();
    const float hidden = Size(b, axis) - Size(v, axis);
    const float wantedMin = Min(v, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    At(position, axis) += wantedMin - Min(b, axis);
    // Skips moves of up to 0.01, but the axis still loses its speed below.
    if (std::fabs(At(position, axis) - At(c->anchoredPosition(), axis)) > 0.01f)
        c->SetAnchoredPosition(position);
    At(velocity_, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAxis(0, x);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(1, y);
}

Vector2 ScrollRect::PointerInView(Vector2 screen) const {
    const RectTransform* view = View();
    return view ? view->InverseTransformPoint({screen.x, screen.y, 0}).xy() : screen;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // Stops any coasting before the drag itself begins.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    pointerStart_ = PointerInView(e.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    // Measured from the start of the drag, not from the last event, so limits applied on the way
    // do not add up and the content meets the pointer again when it returns.
    Vector2 position = contentStart_ + (PointerInView(e.position) - pointerStart_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect v = View()->rect();
        // The offset has already put the content on the edge; this moves it out again by the
        // damped part. An offset of -100 in a view of 500 leaves it about 49.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (c == nullptr) return;
    const float dt = Time::unscaledDeltaTime();
    // With no move added, this is how far the content is out of bounds already.
    const Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                // Starts from the coasting speed, so a fast throw runs past the edge before it is
                // drawn back.
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis),
                                                speed, elasticity, dt);
                At(velocity_, axis) = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of the frame
                // rate: at a rate of 0.1, a speed of 1000 is 100 after one second.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checks the new position, since coasting may have crossed the edge in this very step.
            const Vector2 clamp = CalculateOffset(position - c->anchoredPosition());
            position = position + clamp;
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        const Vector2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends in the measured speed to even out jerky input: a frame of 0.02 seconds takes a
        // fifth of it, one of 0.1 or more takes it whole.
        const float k = std::min(dt * 10, 1.0f);
        velocity_ = velocity_ + (measured - velocity_) * k;
    }
    // Must follow the speed measurement, which needs the position of the frame before.
    previousPosition_ = c->anchoredPosition();
    const Vector2 n = normalizedPosition();
    if (n != lastNormalized_) {
        // The value (-1, -1) marks that nothing was recorded yet, so the first position is stored
        // without calling listeners. Storing comes before the call, so a listener that moves the
        // content is compared with the new value next time.
        const bool first = lastNormalized_ == Vector2{-1, -1};
        lastNormalized_ = n;
        if (!first) onValueChanged.Invoke(n);
    }
}

void ScrollRect::BindFields(ScrollRect& s, FieldVisitor& f) {
    f.Ref("content", s.content);
    f.Ref("viewport", s.viewport);
    f.Field("horizontal", s.horizontal);
    f.Field("vertical", s.vertical);
    f.Field("movementType", s.movementType);
    f.Field("elasticity", s.elasticity);
    f.Field("inertia", s.inertia);
    f.Field("decelerationRate", s.decelerationRate);
}

}  // namespace engine
