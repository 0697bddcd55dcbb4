#pragma once
// The HUD's miss marker: the red ring that pulses where a tap on the picture found nothing.
// ShowMiss(pos) places it at a point of the HUD's rectangle and plays its pulse, one sequence of
// four scale steps (to 1 in 0.3 s, to 0.8 in 0.15 s, to 1 in 0.15 s, to 0 in 0.3 s); when the
// sequence completes the marker is parked off screen at (1000, 1000). A miss while it pulses kills
// the running sequence and starts over at the new place.
//
//     {"type": "ClickedMiss", "Rect": {"ref": "ClickedMiss"}}
//
//     hud->ClickedMiss()->ShowMiss(hudLocalPoint);
//
// A component of the HUD template; the marker's rectangle is the template's. Main thread only.

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ClickedMiss : public engine::Component {
public:
    // Where the marker waits while it is not shown, in the HUD's local units.
    static constexpr engine::Vector2 kParked{1000, 1000};
    // Length of the whole pulse, seconds of game time.
    static constexpr float kShowSeconds = 0.9f;

    // The marker's rectangle (set in the template); its anchored position is the shown point.
    engine::Ref<engine::RectTransform> Rect;

    // Places the marker at `pos` (the HUD's local units), then plays the pulse.
    void ShowMiss(engine::Vector2 pos);
    // Plays the pulse where the marker is, from the start.
    void ShowMiss();
    // Stops the pulse and parks the marker off screen.
    void ResetMiss();
    // Whether the pulse is playing now.
    bool IsShowing() const { return _sequence.IsActive(); }

    // The field list of object trees: Rect (a reference).
    static void BindFields(ClickedMiss& miss, engine::FieldVisitor& fields);
    // Registers the component type "ClickedMiss"; safe to call again.
    static void Register();

private:
    // The running pulse, or an empty handle.
    engine::Sequence _sequence;
};

}  // namespace ph
