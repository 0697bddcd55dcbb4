/*
 * Once a frame, Process hit-tests each touch and, by its phase, passes it to Press, Move or
 * Release, then lets an idle mouse hover as pointer 0 and releases pointers that have vanished.
 * Enter serves all of these paths: it compares the ancestor chain under the pointer with the one
 * stored in hovered_ and sends the exits and enters that differ. Press and drag state lives in
 * pointers_ between frames; Press fills it, Move and Release act on it, and Release clears it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "engine/input/Input.h"
#include "engine/loop/Player.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

GameObject* TopTarget(Vector2 point) {
    const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

}  // namespace

EventSystem& EventSystem::Current() {
    return Runtime::Current().ModuleState<EventSystem>();
}

void EventSystem::Install(Player& player) {
    EventSystem& system = Current();
    if (system.installedOn_ == &player) return;
    system.installedOn_ = &player;
    player.AddHook(FramePhase::Input, [] {
        // The runtime is looked up every frame instead of captured, so the hook does nothing while
        // no runtime is current.
        if (Runtime* runtime = Runtime::TryCurrent()) runtime->ModuleState<EventSystem>().Process();
    });
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    if (!enabled) {
        // Release touches hovered_ but not pointers_, so both maps are cleared after the loop.
        // Handlers called from here still see enabled() as true.
        for (auto& [id, p] : pointers_) Release(p, nullptr, true, false);
        pointers_.clear();
        hovered_.clear();
    }
    enabled_ = enabled;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto& touches = Input::touches();
    bool anyTouch = false;
    for (const Touch& t : touches) {
        // A negative id lets every touch through.
        if (pointerId >= 0 && t.fingerId != pointerId) continue;
        anyTouch = true;
        if (TopTarget(t.position) != nullptr) return true;
    }
    // The mouse counts only when no touch matched: with a finger on empty space the answer is
    // false, even if the mouse rests over a button.
    if (anyTouch || !(pointerId == -1 || pointerId == 0) || !mouseSeen_) return false;
    return TopTarget(Input::mousePosition()) != nullptr;
}

void EventSystem::Process() {
    if (!enabled_) return;
    // Canvases are updated before the first hit test, so raycasts don't work on stale layout.
    Canvas::ForceUpdateCanvases();
    const Vector2 mouse = Input::mousePosition();
    // This latches at the first change of mouse position. Until then finger 0 is forgotten on
    // lifting, like the other fingers.
    if (mouse != lastMouse_) mouseSeen_ = true;
    lastMouse_ = mouse;

    std::set<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.insert(t.fingerId);
        PointerEventData& p = pointers_[t.fingerId];
        p.pointerId = t.fingerId;
        // Movement since the last processed position: from (100, 50) to (104, 50) gives (4, 0). A
        // new pointer has no earlier position, which is why Began zeroes it.
        p.delta = t.position - p.position;
        p.position = t.position;
        GameObject* target = TopTarget(p.position);
        p.pointerCurrentRaycast = target;
        const bool keepHover = t.fingerId == 0 && mouseSeen_;
        switch (t.phase) {
            case TouchPhase::Began:
                // A press still open under this finger is closed as cancelled first, so its
                // handlers get their pointer-up before the new press overwrites the state.
                if (p.pressed) Release(p, target, true, true);
                p.delta = {};
                Enter(p, target);
                Press(p, target);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // A touch can first be seen in mid-movement, for example after events were
                // switched back on; it then counts as a fresh press.
                if (!p.pressed) {
                    Enter(p, target);
                    Press(p, target);
                } else {
                    Move(p, target);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(p, target, t.phase == TouchPhase::Canceled, keepHover);
                if (!keepHover) pointers_.erase(t.fingerId);
                break;
        }
    }
    if (mouseSeen_ && !seen.contains(0)) {
        PointerEventData& p = pointers_[0];
        p.pointerId = 0;
        // The touch that pressed is gone without an end phase, so its press is cancelled before
        // hovering resumes.
        if (p.pressed) Release(p, nullptr, true, true);
        p.delta = mouse - p.position;
        p.position = mouse;
        GameObject* target = TopTarget(mouse);
        p.pointerCurrentRaycast = target;
        Enter(p, target);
    }
    // Touches that vanished without ending (input was reset) are released without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.contains(it->first) || (it->first == 0 && mouseSeen_)) {
            ++it;
            continue;
        }
        Release(it->second, nullptr, true, false);
        it = pointers_.erase(it);
    }
}

void EventSystem::Enter(PointerEventData& p, GameObject* target) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = target; g != nullptr; g = g->parent()) chain.emplace_back(g);
    std::vector<Ref<GameObject>>& old = hovered_[p.pointerId];
    auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& g) {
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    const std::vector<Ref<GameObject>> previous = old;
    // The stored chain is replaced before handlers run; the comparisons below use the local
    // copies.
    old = chain;
    p.pointerEnter = target;
    for (const Ref<GameObject>& g : previous) {
        if (g && !contains(chain, g)) {
            ExecuteEvents::Execute<IPointerExitHandler>(g.get(),
                                                        [&p](IPointerExitHandler& h) { h.OnPointerExit(p); });
        }
    }
    // Enters run from the root down, exits from the deepest object up. Moving between two siblings
    // exits one and enters the other, while their shared parents get neither.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !contains(previous, *it)) {
            ExecuteEvents::Execute<IPointerEnterHandler>(
                it->get(), [&p](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        }
    }
}

void EventSystem::Press(PointerEventData& p, GameObject* target) {
    p.pressed = true;
    p.pressPosition = p.position;
    p.eligibleForClick = true;
    p.dragging = false;
    // Reset before the handlers below are called, so that one of them can turn the threshold off
    // for this press.
    p.useDragThreshold = true;
    p.used = false;
    p.rawPointerPress = target;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, [&p](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // Without a down handler the click handler becomes the pressed object, so that Release can
    // still match it for a click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    p.pointerPress = pressed;
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    if (p.pointerDrag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            p.pointerDrag.get(),
            [&p](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
    }
}

void EventSystem::Move(PointerEventData& p, GameObject* target) {
    Enter(p, target);
    if (!p.pointerDrag) return;
    if (!p.dragging) {
        const float moved = (p.position - p.pressPosition).magnitude();
        // The distance is measured from the press point, not per frame: with a threshold of 10,
        // moving 6 and then 5 pixels in a line starts the drag at 11.
        if (p.useDragThreshold && moved < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.get(),
                                                  [&p](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        p.dragging = true;
    }
    // For a button inside a draggable list, the button gets its pointer-up here and loses the
    // click, and clearing pointerPress keeps Release from sending a second one.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(),
                                                  [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress.reset();
        p.rawPointerPress.reset();
    }
    // A pointer held still sends no drag events, though the drag stays open.
    if (p.delta != Vector2{} && p.pointerDrag) {
        ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), [&p](IDragHandler& h) { h.OnDrag(p); });
    }
}

void EventSystem::Release(PointerEventData& p, GameObject* target, bool canceled, bool keepHover) {
    if (p.pointerPress) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.get(),
                                                  [&p](IPointerUpHandler& h) { h.OnPointerUp(p); });
    }
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    // A click needs the nearest click handler under the pointer to be the pressed object itself.
    // If a child without a click handler took the down, its parent gets no click.
    if (!canceled && p.pointerPress && p.pointerPress == click && p.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(click,
                                                     [&p](IPointerClickHandler& h) { h.OnPointerClick(p); });
    }
    if (p.pointerDrag && p.dragging) {
        // Cancelling suppresses the drop but not the end-drag, so a handler that saw the drag
        // begin can finish it.
        if (!canceled) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, [&p](IDropHandler& h) { h.OnDrop(p); });
        }
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(),
                                                [&p](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    p.pressed = false;
    p.pointerPress.reset();
    p.rawPointerPress.reset();
    p.pointerDrag.reset();
    p.dragging = false;
    p.eligibleForClick = false;
    if (!keepHover) {
        // Entering null sends the remaining exits but leaves an empty chain in hovered_, so the
        // entry is erased afterwards.
        Enter(p, nullptr);
        hovered_.erase(p.pointerId);
    }
}

}  // namespace engine
