#pragma once
// What the player did, as the current frame sees it: touches, the mouse, the wheel, keys and
// typed text. Touches and keys come in as events (from SDL through InputSystem, or injected by
// headless runs and tests) and are applied at the start of the next frame, so phases advance
// exactly as with real fingers:
//
//   frame 1: Began   frame 2..: Moved or Stationary   last frame: Ended   the frame after: gone
//
// A touch that begins and ends between two frames still shows Began on one frame and Ended on
// the next. On the desktop the mouse's left button is finger 0. Screen positions are pixels with
// the origin at the bottom-left corner. The state belongs to the current world (Runtime): a new
// world starts with no touches, keys or pending events. Main thread.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // --- Touches ---
    static int touchCount();
    // The index-th touch (in the order they began); a console error and a default touch when
    // out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // --- Pinch ---
    // How many pixels the distance between the first two touches grew this frame (negative:
    // fingers closing). Without a two-finger pinch, the wheel stands in: mouseScrollDelta.y
    // times wheelPinchPixels (rolling away from the user spreads).
    static float pinchDelta();
    // The midpoint of the two touches, or the mouse position for the wheel.
    static Vector2 pinchCenter();
    // Pixels of pinch per wheel notch (40 by default).
    static float wheelPinchPixels();
    static void SetWheelPinchPixels(float pixels);

    // --- Mouse ---
    static Vector2 mousePosition();
    // Wheel notches this frame: y > 0 rolled away from the user, x > 0 to the right.
    static Vector2 mouseScrollDelta();
    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // --- Keys ---
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Whether any key or mouse button is held / went down this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& inputString();

    // --- The window's text input ---
    // A text field that takes the keyboard asks for the window's text input (on a phone this is
    // what brings up the on-screen keyboard) and gives it back when it lets go. The window's
    // switch is the handler InputSystem sets while it pumps SDL's events; headless runs have none
    // and only the flag changes.
    static void StartTextInput();
    static void StopTextInput();
    static bool textInputActive();
    // The window's switch (null: none). Set by InputSystem::Install, cleared by Uninstall.
    static void SetTextInputHandler(std::function<void(bool active)> handler);

    // --- Events (applied at the start of the next frame) ---
    // Began starts a touch, Moved or Stationary moves it, Ended or Canceled ends it; events for
    // fingers that are not down are dropped.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectKey(KeyCode key, bool down);
    // Wheel notches, added up over the frame.
    static void InjectWheel(Vector2 delta);
    // The left button (0) also drives finger 0.
    static void InjectMouseButton(int button, bool down, Vector2 position);
    static void InjectMouseMove(Vector2 position);
    static void InjectText(std::string_view text);

    // --- Frame loop ---
    // Ends the last frame's input and applies the events that came since.
    static void BeginFrame(float deltaTime);
    // Forgets all state and pending events (InputSystem::Install starts from nothing).
    static void Reset();
};

}  // namespace engine
