/*
 * Queues input events and turns them into one consistent picture per frame. The Inject methods
 * only append to a queue under its mutex; BeginFrame clears the previous frame's edges and deltas,
 * swaps the queue out, applies the events in order, and then publishes the touch list and the
 * pinch. The getters for touches, keys and the mouse read that result, so they agree with each
 * other for the whole frame. An event that would hide a touch's Began or Ended goes back to the
 * head of the queue for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Console.h"
#include "engine/objects/Runtime.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
constexpr int kMouseFinger = 0;

// One queued event of any kind; position doubles as the wheel's delta. The Inject methods fill the
// members by position, so their order here must match those calls.
struct Event {
    enum class Kind { Touch, Key, Wheel, MouseButton, MouseMove, Text } kind;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
};

struct TrackedTouch {
    Touch touch;
    // Seconds since the touch last moved or changed phase, up to the start of this frame.
    float sinceChange = 0;
};

// queueMutex covers the queue alone; the members after it are read and written with no lock, which
// ties them to the thread that runs BeginFrame.
struct State {
    std::mutex queueMutex;
    std::vector<Event> queue;

    std::vector<TrackedTouch> tracked;
    std::vector<Touch> touches;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held, down, up;
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mousePosition;
    Vector2 wheel;
    std::string text;
    float pinchDelta = 0;
    Vector2 pinchCenter;
    float wheelPinchPixels = 40;
};

// The input of the current world.
State& state() {
    return Runtime::Current().ModuleState<State>();
}

void Push(Event e) {
    State& s = state();
    std::lock_guard lock(s.queueMutex);
    s.queue.push_back(std::move(e));
}

TrackedTouch* FindTouch(State& s, int id) {
    for (auto& t : s.tracked) {
        if (t.touch.fingerId == id) return &t;
    }
    return nullptr;
}

bool Finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void MoveTo(TrackedTouch& t, Vector2 position) {
    if (position == t.touch.position) return;
    // Adds up over the frame, so several moves give one total: from x 10 to 15 and then to 12
    // leaves a delta of 2, not -3.
    t.touch.deltaPosition = t.touch.deltaPosition + (position - t.touch.position);
    t.touch.position = position;
}

// Applies one touch event; false when it has to wait for the next frame. A finger that began or
// ended on this frame goes into `waiting`, and its later events wait, in order.
bool ApplyTouch(State& s, std::set<int>& waiting, int id, TouchPhase phase, Vector2 position) {
    // A quick tap needs this: its Began is shown now, and its Ended from the same batch stays
    // queued until the next frame instead of overwriting the phase.
    if (waiting.contains(id)) return false;
    TrackedTouch* t = FindTouch(s, id);
    const bool finished = t != nullptr && Finished(t->touch.phase);
    if (phase == TouchPhase::Began && t == nullptr) {
        s.tracked.push_back({Touch{id, position, {}, TouchPhase::Began, 0}, 0});
        waiting.insert(id);
        return true;
    }
    if (t == nullptr) return true;  // no such finger down: dropped
    if (finished && phase == TouchPhase::Began) {
        waiting.insert(id);
        return false;
    }
    if (finished) return true;  // moves after the end: dropped
    // Also reached by a Began for a finger that is already down, which counts as a move, and by
    // end events, whose last position is taken before the phase is set.
    MoveTo(*t, position);
    if (Finished(phase)) {
        t->touch.phase = phase;
        waiting.insert(id);
    } else {
        // Moved when it is somewhere else than at the start of the frame.
        t->touch.phase =
            t->touch.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return true;
}

bool Apply(State& s, std::set<int>& waiting, const Event& e) {
    switch (e.kind) {
        case Event::Kind::Touch:
            return ApplyTouch(s, waiting, e.id, e.phase, e.position);
        case Event::Kind::Key: {
            const auto i = static_cast<std::size_t>(e.key);
            // Scancodes with no mapping arrive as None and stop here; the size check keeps the
            // bitset index in range.
            if (e.key == KeyCode::None || i >= s.held.size()) return true;
            // A repeated press or release changes nothing. Keys never wait, so a press and release
            // in one batch leave held false with both down and up true; a reader that polls only
            // GetKey misses that tap.
            if (e.down && !s.held[i]) {
                s.held[i] = true;
                s.down[i] = true;
            } else if (!e.down && s.held[i]) {
                s.held[i] = false;
                s.up[i] = true;
            }
            return true;
        }
        case Event::Kind::Wheel:
            s.wheel = s.wheel + e.position;
            return true;
        case Event::Kind::MouseButton: {
            if (e.id < 0 || e.id >= kMouseButtons) return true;
            const auto b = static_cast<std::size_t>(e.id);
            if (e.down == s.mouseHeld[b]) return true;
            // Runs before the mouse state below changes: when the finger has to wait, the whole
            // event is queued again and must still look unapplied next frame, or the check above
            // would drop it.
            if (e.id == 0 && !ApplyTouch(s, waiting, kMouseFinger,
                                         e.down ? TouchPhase::Began : TouchPhase::Ended, e.position)) {
                return false;
            }
            s.mousePosition = e.position;
            s.mouseHeld[b] = e.down;
            (e.down ? s.mouseDown : s.mouseUp)[b] = true;
            return true;
        }
        case Event::Kind::MouseMove:
            // A drag moves finger 0 as well; on the frame of the press the move waits, and the
            // cursor position with it.
            if (s.mouseHeld[0] && !ApplyTouch(s, waiting, kMouseFinger, TouchPhase::Moved, e.position))
                return false;
            s.mousePosition = e.position;
            return true;
        case Event::Kind::Text:
            s.text += e.text;
            return true;
    }
    return true;
}

void UpdatePinch(State& s) {
    s.pinchDelta = 0;
    s.pinchCenter = s.mousePosition;
    if (s.touches.size() >= 2) {
        const Touch& a = s.touches[0];
        const Touch& b = s.touches[1];
        s.pinchCenter = (a.position + b.position) / 2;
        // A touch that began this frame has no earlier position to compare, so the pinch stays 0
        // until the next frame.
        if (a.phase != TouchPhase::Began && b.phase != TouchPhase::Began) {
            // Subtracting each delta recovers where the fingers were at the start of the frame:
            // now at x 90 and 220 with deltas -10 and 20, they were at 100 and 200, so the
            // distance grew from 100 to 130 and pinchDelta is 30.
            const float before =
                ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
            s.pinchDelta = (a.position - b.position).magnitude() - before;
        }
        return;
    }
    s.pinchDelta = s.wheel.y * s.wheelPinchPixels;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Console::LogError("No touch " + std::to_string(index) + " (there are " +
                          std::to_string(touches.size()) + ")");
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

float Input::pinchDelta() {
    return state().pinchDelta;
}
Vector2 Input::pinchCenter() {
    return state().pinchCenter;
}
float Input::wheelPinchPixels() {
    return state().wheelPinchPixels;
}
void Input::SetWheelPinchPixels(float pixels) {
    state().wheelPinchPixels = pixels;
}

Vector2 Input::mousePosition() {
    return state().mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return state().wheel;
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < kMouseButtons && state().mouseHeld[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < kMouseButtons && state().mouseDown[static_cast<std::size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < kMouseButtons && state().mouseUp[static_cast<std::size_t>(b)];
}

bool Input::GetKey(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < state().held.size() && state().held[i];
}
bool Input::GetKeyDown(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < state().down.size() && state().down[i];
}
bool Input::GetKeyUp(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < state().up.size() && state().up[i];
}

bool Input::anyKey() {
    const State& s = state();
    return s.held.any() || std::ranges::any_of(s.mouseHeld, [](bool b) { return b; });
}
bool Input::anyKeyDown() {
    const State& s = state();
    return s.down.any() || std::ranges::any_of(s.mouseDown, [](bool b) { return b; });
}

const std::string& Input::inputString() {
    return state().text;
}

namespace {
// Whether a text field holds the window's text input (one per process, as the window is).
bool gTextInputActive = false;
// The window's switch; none in headless runs.
std::function<void(bool)>& TextInputHandler() {
    static std::function<void(bool)> handler;
    return handler;
}
}  // namespace

void Input::StartTextInput() {
    // Set before the handler runs, so a handler that asks textInputActive sees the new state.
    gTextInputActive = true;
    if (TextInputHandler()) TextInputHandler()(true);
}
void Input::StopTextInput() {
    gTextInputActive = false;
    if (TextInputHandler()) TextInputHandler()(false);
}
bool Input::textInputActive() {
    return gTextInputActive;
}
void Input::SetTextInputHandler(std::function<void(bool)> handler) {
    TextInputHandler() = std::move(handler);
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    Push({Event::Kind::Touch, fingerId, phase, position, KeyCode::None, false, {}});
}
void Input::InjectKey(KeyCode key, bool down) {
    Push({Event::Kind::Key, 0, TouchPhase::Began, {}, key, down, {}});
}
void Input::InjectWheel(Vector2 delta) {
    Push({Event::Kind::Wheel, 0, TouchPhase::Began, delta, KeyCode::None, false, {}});
}
void Input::InjectMouseButton(int button, bool down, Vector2 position) {
    Push({Event::Kind::MouseButton, button, TouchPhase::Began, position, KeyCode::None, down, {}});
}
void Input::InjectMouseMove(Vector2 position) {
    Push({Event::Kind::MouseMove, 0, TouchPhase::Began, position, KeyCode::None, false, {}});
}
void Input::InjectText(std::string_view text) {
    Push({Event::Kind::Text, 0, TouchPhase::Began, {}, KeyCode::None, false, std::string(text)});
}

void Input::BeginFrame(float deltaTime) {
    State& s = state();
    // Finished touches stayed for one whole frame so that readers could see Ended or Canceled.
    // They have to go before new events are applied, since a new Began with the same id would
    // otherwise find the old touch.
    std::erase_if(s.tracked, [](const TrackedTouch& t) { return Finished(t.touch.phase); });
    for (auto& t : s.tracked) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
        t.sinceChange += deltaTime;
    }
    s.down.reset();
    s.up.reset();
    s.mouseDown = {};
    s.mouseUp = {};
    s.wheel = {};
    s.text.clear();

    std::vector<Event> events;
    {
        std::lock_guard lock(s.queueMutex);
        // Taken in one swap so that the lock is not held while events are applied; anything pushed
        // meanwhile lands in the emptied queue.
        events.swap(s.queue);
    }
    std::set<int> waiting;
    std::vector<Event> later;
    for (auto& e : events) {
        if (!Apply(s, waiting, e)) later.push_back(std::move(e));
    }
    if (!later.empty()) {
        std::lock_guard lock(s.queueMutex);
        // The waiting events are older than those pushed since the swap, so they go in front.
        later.insert(later.end(), std::make_move_iterator(s.queue.begin()),
                     std::make_move_iterator(s.queue.end()));
        s.queue.swap(later);
    }

    s.touches.clear();
    for (auto& t : s.tracked) {
        // Time since the last change, not the frame time: at 0.02 s a frame, a touch that rests
        // for two frames after Began and then moves reports 0.02, 0.04 and 0.06, and the count
        // starts again from the move.
        t.touch.deltaTime = t.touch.phase == TouchPhase::Began ? 0 : t.sinceChange;
        if (t.touch.phase != TouchPhase::Stationary) t.sinceChange = 0;
        s.touches.push_back(t.touch);
    }
    UpdatePinch(s);
}

void Input::Reset() {
    State& s = state();
    {
        std::lock_guard lock(s.queueMutex);
        s.queue.clear();
    }
    s.tracked.clear();
    s.touches.clear();
    s.held.reset();
    s.down.reset();
    s.up.reset();
    s.mouseHeld = {};
    s.mouseDown = {};
    s.mouseUp = {};
    s.mousePosition = {};
    s.wheel = {};
    s.text.clear();
    s.pinchDelta = 0;
    s.pinchCenter = {};
    // A scale set through SetWheelPinchPixels is lost here, so it has to be set after
    // InputSystem::Install, which calls Reset.
    s.wheelPinchPixels = 40;
}

}  // namespace engine
