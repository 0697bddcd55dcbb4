#pragma once
// One pointer (a finger, or the mouse as finger 0) as the event system tracks it, passed to
// every pointer handler. Positions are screen pixels, origin bottom-left.

#include "engine/core/Math.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"

namespace engine {

struct PointerEventData {
    // The finger number (Input's fingerId); the mouse is 0.
    int pointerId = 0;
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    // Where the pointer went down.
    Vector2 pressPosition;
    // The topmost raycast target under the pointer now (null over nothing).
    Ref<GameObject> pointerCurrentRaycast;
    // The object that got the pointer-down (or, without a down handler, would get the click).
    Ref<GameObject> pointerPress;
    // The raycast target the pointer went down on.
    Ref<GameObject> rawPointerPress;
    // The object that gets the drag events.
    Ref<GameObject> pointerDrag;
    // The deepest object the pointer is inside (entered).
    Ref<GameObject> pointerEnter;
    bool dragging = false;
    // Whether releasing on pointerPress would click it (a drag that took over cancels it).
    bool eligibleForClick = false;
    // Whether a drag waits for the pointer to move the event system's drag threshold; a
    // potential-drag handler may turn it off (sliders start dragging at once).
    bool useDragThreshold = true;
    // Whether the pointer is down.
    bool pressed = false;
    // Set by a handler that wants later handlers of the same event to know it was dealt with.
    bool used = false;
};

}  // namespace engine
