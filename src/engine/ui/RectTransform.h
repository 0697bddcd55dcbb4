#pragma once
// The transform of user-interface objects: a rectangle placed relative to the parent's rectangle.
//
// The anchors (anchorMin, anchorMax) are fractions of the parent's rectangle; where they are apart
// the rectangle stretches with the parent. sizeDelta is the size beyond the anchors' span,
// anchoredPosition where the pivot sits relative to the anchors' reference point (the point
// between the anchors at the pivot's fractions). Units are the canvas's: pixels of the reference
// resolution. These values are the truth; the local position follows from them and the parent's
// rectangle, and is kept up to date whenever either changes (moving the local position from
// outside, by SetLocalPosition or a tween, moves the anchored position with it).

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/objects/Transform.h"
#include "engine/render/Rect.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    // A new user-interface object under `parent` (a root of the active scene when null), its
    // rectangle 100 x 100 at the anchors' reference point.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // The anchors, pivot, anchored position and size delta are kept as they are by each setter:
    // moving the anchors or the pivot moves or resizes the rectangle.
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);

    // The rectangle in local units, relative to the pivot: x = -pivot.x * width.
    Rect rect() const;
    Vector2 size() const;
    // The size the parent's rectangle gives the anchors' span (zero without a RectTransform parent).
    Vector2 parentSize() const;
    // The corners in world space (screen pixels for a screen-space canvas): bottom-left,
    // top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The smallest screen-aligned box around the world corners.
    Rect worldRect() const;
    // Whether a world point lies in the rectangle (turned and scaled as the transform is).
    bool ContainsWorldPoint(Vector2 world) const;

    // Makes the rectangle `size` long on the axis, whatever the parent's size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent: `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Stretches over the whole parent (anchors 0..1, no size delta, centred).
    void StretchToParent();

    // The parent's transform as a RectTransform, or null.
    RectTransform* parentRect() const;
    // Positions and sizes the children again (what a change of this rectangle does on its own).
    void LayoutChildren();
    // Bumped whenever this rectangle's size or pivot changes (layout code compares it).
    unsigned version() const { return version_; }

    void CopyLocalFrom(const Transform& other) override;

protected:
    void OnLocalPositionChanged() override;
    void OnParentChanged() override;

private:
    // The local position the values give, with the current parent rectangle.
    void ApplyPosition();
    // Re-applies this rectangle's position and, when its size or pivot changed, its children's.
    template <typename F>
    void Change(F&& change);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    unsigned version_ = 0;
    bool applying_ = false;
};

}  // namespace engine
