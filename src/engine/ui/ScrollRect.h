#pragma once
// Scrolls a content rectangle inside a viewport by dragging. The content moves on the enabled
// axes (horizontal, vertical) by its anchored position. movementType:
// - Unrestricted: anywhere;
// - Elastic: past the edges while dragged, with growing resistance, springing back after;
// - Clamped: never past the edges (a content smaller than the viewport stays where its pivot
//   places it).
// With inertia the content keeps moving after a drag, slowing by decelerationRate per second.
//
// normalizedPosition is (0,0) with the content's bottom-left corner at the viewport's
// bottom-left, (1,1) with its top-right corner at the viewport's top-right; setting it is
// clamped to 0..1 unless Unrestricted. onValueChanged gets the new normalizedPosition after a
// frame in which it changed.

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class FieldVisitor;
class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible area; this object's rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the elastic spring takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed kept after one second.
    float decelerationRate = 0.135f;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    // Canvas units per second, while coasting after a drag.
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // The field list of object trees: content and viewport (references), horizontal, vertical,
    // movementType, elasticity, inertia, decelerationRate.
    static void BindFields(ScrollRect& scroll, FieldVisitor& fields);

protected:
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's box in the viewport's local units, at least as large as the viewport.
    Rect ContentBounds() const;
    // How far the content must move so that it no longer leaves the viewport after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(int axis, float value);
    Vector2 PointerInView(Vector2 screen) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 previousPosition_;
    Vector2 lastNormalized_{-1, -1};
};

}  // namespace engine
