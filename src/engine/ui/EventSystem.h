#pragma once
// Turns touches and the mouse into pointer events on the user interface, once a frame in the
// input phase (right after Input has taken the frame's events). One event system per runtime.
//
// For each touch (the mouse's left button is finger 0):
// - it goes down: enter, then pointer-down on the topmost raycast target under it (or the nearest
//   parent with a down handler); the object that takes the down (else the nearest click handler)
//   is the pressed object. The nearest drag handler is told a drag may follow.
// - it moves: enter and exit as it crosses objects; once it has moved dragThreshold pixels
//   from where it went down (at once when a handler turned useDragThreshold off), begin-drag and
//   then drag events go to the drag handler. When the drag handler is not the pressed object,
//   the pressed object gets its pointer-up and the click is cancelled.
// - it lifts: pointer-up on the pressed object; a click when the click handler under the pointer
//   is the pressed object and no drag took over; drop under the pointer and end-drag when
//   dragging; exit (unless the mouse stays there, hovering). A cancelled touch clicks nothing.
// When the mouse has moved, it also hovers: finger 0 stays tracked between presses, so
// controls under the mouse show as highlighted.
//
// Hit testing is GraphicRaycaster's (raycast targets in canvases with a GraphicRaycaster, topmost
// first, CanvasGroup blocksRaycasts honoured). Handlers run on the main thread in the input phase,
// before Update.

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Player;

class EventSystem {
public:
    // The event system of the current runtime.
    static EventSystem& Current();
    // Adds the input-phase hook that processes pointers each frame. Install it after the
    // InputSystem, so it sees the frame's input. Installing again on the same player adds nothing.
    static void Install(Player& player);

    // Processes this frame's pointers (what the hook does).
    void Process();

    // Whether a pointer is over a raycast target: the given finger, or with -1 any touch, else
    // the mouse position.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The raycast targets under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The pointers being tracked now (down, or the hovering mouse).
    const std::map<int, PointerEventData>& pointers() const { return pointers_; }

    // Pixels a pointer moves before a drag begins.
    float pixelDragThreshold = 10;
    // Switches event processing off and on (pointers down when switched off are released without clicks).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

private:
    void Press(PointerEventData& p, GameObject* target);
    void Move(PointerEventData& p, GameObject* target);
    void Release(PointerEventData& p, GameObject* target, bool canceled, bool keepHover);
    void Enter(PointerEventData& p, GameObject* target);

    std::map<int, PointerEventData> pointers_;
    // Objects each pointer is inside, deepest first.
    std::map<int, std::vector<Ref<GameObject>>> hovered_;
    Player* installedOn_ = nullptr;
    bool enabled_ = true;
    bool mouseSeen_ = false;
    Vector2 lastMouse_;
};

}  // namespace engine
