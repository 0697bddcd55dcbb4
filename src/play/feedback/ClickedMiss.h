#pragma once
// The HUD's miss marker: the red ring shown where a tap on the picture found nothing.
// ShowMiss(pos) places it at a point of the HUD's rectangle and shows it for half a second;
// then it is parked off screen at (1000, 1000). Showing it again while it shows starts the half
// second over at the new place.
//
//     {"type": "ClickedMiss", "Rect": {"ref": "ClickedMiss"}}
//
//     hud->ClickedMiss()->ShowMiss(hudLocalPoint);
//
// Placeholder for the find feedback's miss marker: the marker's pulse (grow, shrink, grow and
// vanish) comes with the find feedback, which replaces this class behind the same names.
//
// A component of the HUD template; the marker's rectangle is the template's. Main thread only.

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ClickedMiss : public engine::Component {
public:
    // Where the marker waits while it is not shown, in the HUD's local units.
    static constexpr engine::Vector2 kParked{1000, 1000};
    // How long the marker shows, seconds of game time.
    static constexpr float kShowSeconds = 0.5f;

    // The marker's rectangle (set in the template); its anchored position is the shown point.
    engine::Ref<engine::RectTransform> Rect;

    // Places the marker at `pos` (the HUD's local units), then shows it.
    void ShowMiss(engine::Vector2 pos);
    // Shows the marker where it is, for kShowSeconds.
    void ShowMiss();
    // Parks the marker off screen.
    void ResetMiss();
    // Whether the marker is showing now.
    bool IsShowing() const { return remaining_ > 0; }

    // The field list of object trees: Rect (a reference).
    static void BindFields(ClickedMiss& miss, engine::FieldVisitor& fields);
    // Registers the component type "ClickedMiss"; safe to call again.
    static void Register();

protected:
    void Update() override;

private:
    // Seconds of showing left; 0 when parked.
    float remaining_ = 0;
};

}  // namespace ph
