/*
 * Feeds touches, mouse, wheel, keys and app events to the input layer and checks what game code
 * reads back through Input's static functions. Input arrives by three routes: Inject calls on
 * Input, SDL events passed to HandleEvent, and, in the last test, SDL's own queue. What is
 * injected or handled shows in the polled state after the next Frames call, so tests put input in
 * first, advance a frame and then read. Focus, pause and quit take another path: their handlers
 * are called with no frame in between.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// The touch timing checks count in these units, so it has to equal the time one Frames(1)
// advances.
constexpr float kFrame = 1.0f / 60.0f;

// Input's state is static and outlives a test, so the destructor clears it; otherwise a key or
// touch left down here would still be down in the next test.
class InputTest : public test_support::EngineTest {
protected:
    InputTest() {
        // The expected pixels rest on this size: 0.5 of the width is 540, and a y of 1800 from the
        // top is 120 from the bottom.
        engine::Screen::SetSize(1080, 1920);
        // With false, tests hand events to HandleEvent themselves; the windowed test installs
        // again with true to have frames read SDL's queue.
        input.Install(player, false);
    }
    ~InputTest() override { Input::Reset(); }

    // Coordinates are SDL's, with y counted from the top. Any type other than motion is filled in
    // as a left button event, so this does not suit wheel events.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 with y from the top, not as
    // pixels. The touch device is the same for all, so the finger id alone tells fingers apart.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A nonzero repeat marks the key-down events SDL sends while a key is held.
    static SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }

    // Built after the base class, so player exists when the constructor body installs it, and
    // still alive when the destructor resets Input.
    engine::InputSystem input;
};

// One frame of a touch's life: what to inject before the frame, then what to read after it.
struct TouchStep {
    const char* name;
    // Empty means that the frame passes with no event for the finger.
    std::optional<TouchPhase> inject;
    Vector2 at;
    // At 0 the expectations below are not looked at, since there is no touch to read.
    int count;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
    // Time since the touch last changed, not since the last frame, so a frame of rest before a
    // change makes it two frames.
    float deltaTime;
};

// The steps share one finger and build on each other, so their order matters. The touch goes down
// on frame 1 and rests on frame 2, so the drag on frame 3 reports two frames of time and a delta
// of {130, 260} - {100, 200} = {30, 60}. A move to the present position counts as rest, which is
// why the lift after it also reports two frames.
TEST_F(InputTest, AnInjectedTouchGoesThroughItsPhasesFrameByFrame) {
    const std::vector<TouchStep> steps = {
        {"down", TouchPhase::Began, {100, 200}, 1, TouchPhase::Began, {100, 200}, {}, 0},
        {"held still", std::nullopt, {}, 1, TouchPhase::Stationary, {100, 200}, {}, kFrame},
        {"dragged", TouchPhase::Moved, {130, 260}, 1, TouchPhase::Moved, {130, 260}, {30, 60}, 2 * kFrame},
        {"dragged on", TouchPhase::Moved, {140, 260}, 1, TouchPhase::Moved, {140, 260}, {10, 0}, kFrame},
        {"moved to where it is",
         TouchPhase::Moved,
         {140, 260},
         1,
         TouchPhase::Stationary,
         {140, 260},
         {},
         kFrame},
        {"lifted", TouchPhase::Ended, {140, 260}, 1, TouchPhase::Ended, {140, 260}, {}, 2 * kFrame},
        {"gone", std::nullopt, {}, 0, TouchPhase::Began, {}, {}, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.inject) Input::InjectTouch(3, *s.inject, s.at);
        Frames(1);
        // Has to stop the test on a mismatch, as GetTouch(0) with no touch logs an error.
        ASSERT_EQ(Input::touchCount(), s.count);
        if (s.count == 0) continue;
        const engine::Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 3);
        EXPECT_EQ(t.phase, s.phase);
        EXPECT_EQ(t.position, s.position);
        EXPECT_EQ(t.deltaPosition, s.delta);
        EXPECT_NEAR(t.deltaTime, s.deltaTime, 1e-5f);
    }
}

// Three events in one gap take two frames: Began keeps the first for itself, then Moved and Ended
// merge into the second. The delta there is 20 - 10 = 10, so the skipped move to 15 is not lost
// from the distance.
TEST_F(InputTest, ATapBetweenTwoFramesStillBeginsAndEndsOnFramesOfTheirOwn) {
    Input::InjectTouch(0, TouchPhase::Began, {10, 10});
    Input::InjectTouch(0, TouchPhase::Moved, {15, 10});
    Input::InjectTouch(0, TouchPhase::Ended, {20, 10});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{20, 10}));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{10, 0}));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);

    // The same finger down again right after it ended begins anew on the next frame.
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    Input::InjectTouch(0, TouchPhase::Ended, {1, 1});
    Input::InjectTouch(0, TouchPhase::Began, {2, 2});
    // One frame each for the first Began, its Ended and the second Began, so the third frame shows
    // the new touch at {2, 2}.
    Frames(3);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{2, 2}));
}

// The delta runs from the position at the previous frame to the last one injected: 25 - 0 = 25,
// not 10 + 25. The time is two frames because the second of the opening frames was a rest.
TEST_F(InputTest, MovesWithinOneFrameAddUp) {
    Input::InjectTouch(2, TouchPhase::Began, {0, 0});
    Frames(2);
    Input::InjectTouch(2, TouchPhase::Moved, {10, 0});
    Input::InjectTouch(2, TouchPhase::Moved, {25, 5});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{25, 5}));
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 2 * kFrame, 1e-5f);

    // Out and back within a frame is no move at all.
    Input::InjectTouch(2, TouchPhase::Moved, {90, 90});
    // Returns to where the previous frame left the finger, so the net delta is zero and the phase
    // is Stationary.
    Input::InjectTouch(2, TouchPhase::Moved, {25, 5});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
}

// A finger id without a Began makes no touch, and events after a cancel do not revive it. The
// canceled touch is still reported for one frame so that game code can react to it.
TEST_F(InputTest, CanceledTouchesEndAndStrayEventsAreDropped) {
    Input::InjectTouch(7, TouchPhase::Moved, {5, 5});  // never went down
    Input::InjectTouch(8, TouchPhase::Ended, {5, 5});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    Input::InjectTouch(1, TouchPhase::Began, {5, 5});
    Frames(1);
    Input::InjectTouch(1, TouchPhase::Canceled, {6, 5});
    Input::InjectTouch(1, TouchPhase::Moved, {50, 50});  // after its end
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // Checked before the deliberate error below, to show that stray events are dropped without a
    // message.
    EXPECT_TRUE(console.Errors().empty());
    console.ExpectError("No touch 0 (there are 0)");
    Input::GetTouch(0);
    // An expected error is still listed, so the count is 1 and not 0.
    EXPECT_EQ(console.Errors().size(), 1u);
}

TEST_F(InputTest, TwoFingersPinchByTheChangeOfTheirDistance) {
    Input::InjectTouch(0, TouchPhase::Began, {400, 1000});
    Input::InjectTouch(1, TouchPhase::Began, {600, 1000});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::pinchDelta(), 0);  // nothing to compare with yet

    // The distance grows from 600 - 400 = 200 to 680 - 400 = 280, giving 80, and the center is
    // (400 + 680) / 2 = 540.
    Input::InjectTouch(1, TouchPhase::Moved, {680, 1000});
    Frames(1);
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 80);
    EXPECT_EQ(Input::pinchCenter(), (Vector2{540, 1000}));

    Input::InjectTouch(0, TouchPhase::Moved, {500, 1000});
    Input::InjectTouch(1, TouchPhase::Moved, {500, 1240});
    Frames(1);
    // Both moves count before the distance is taken: the fingers are now 240 apart vertically,
    // against 280 before, so the pinch is -40.
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 240 - 280);

    Frames(1);
    EXPECT_EQ(Input::pinchDelta(), 0);
}

// Wheel steps within a frame add up, 1.5 + 0.5 = 2, and are scaled by wheelPinchPixels to stand in
// for a pinch. Both readings fall back to zero on the next frame.
TEST_F(InputTest, TheWheelPinchesAboutTheMouseForOneFrame) {
    Input::InjectMouseMove({300, 700});
    Input::InjectWheel({0, 1.5f});
    Input::InjectWheel({0, 0.5f});
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 2}));
    EXPECT_FLOAT_EQ(Input::pinchDelta(), 2 * Input::wheelPinchPixels());
    EXPECT_EQ(Input::pinchCenter(), (Vector2{300, 700}));
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
    EXPECT_EQ(Input::pinchDelta(), 0);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1;
    // A flipped wheel reports the opposite sign, so 1 has to read as -1.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.HandleEvent(wheel);
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -1}));
}

TEST_F(InputTest, TheLeftMouseButtonIsFingerZeroWithYCountedFromTheBottom) {
    input.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 1800));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // 1920 - 1800 = 120.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 120}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Mouse buttons count as keys here.
    EXPECT_TRUE(Input::anyKeyDown());

    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 150, 1700));
    // SDL can mirror a finger as mouse events. Were this one taken, the mouse would end at {999,
    // 921} instead of {150, 220}.
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 999, 999, SDL_TOUCH_MOUSEID));  // a touch seen as a mouse
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{50, 100}));
    EXPECT_EQ(Input::mousePosition(), (Vector2{150, 220}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    input.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 150, 1700));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);

    // Moving without the button held moves the mouse only.
    input.HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 20));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 1900}));
}

// SDL's ids are arbitrary, so game code sees small numbers handed out from 0. Positions become
// pixels with y turned over: 0.25 from the top is 0.75 * 1920 = 1440 from the bottom.
TEST_F(InputTest, SdlFingersGetTheLowestFreeNumbersAndScreenPositions) {
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 42, 0.1f, 0.9f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{540, 1440}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    input.HandleEvent(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    // Shows the lift and frees number 0, which the next finger down takes.
    Frames(1);
    input.HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.75f, 0.5f));
    input.HandleEvent(Finger(SDL_FINGERMOTION, 42, 0.2f, 0.9f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    // The index into the touches is not the finger number: the older touch, number 1, now comes
    // first.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // 0.1 of the width is 108 pixels; the fractions are not exact in floats, hence the tolerance.
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 108, 1e-3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{810, 960}));
}

TEST_F(InputTest, BackAndEscapeAreTheSameKeyDownForOneFrame) {
    for (const SDL_Scancode code : {SDL_SCANCODE_AC_BACK, SDL_SCANCODE_ESCAPE}) {
        SCOPED_TRACE(code);
        input.HandleEvent(Key(SDL_KEYDOWN, code));
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
        EXPECT_TRUE(Input::anyKey());
        // A repeat must not count as a fresh press, or holding Back would fire its action again
        // and again.
        input.HandleEvent(Key(SDL_KEYDOWN, code, 1));  // held, repeating
        Frames(1);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
        EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
        input.HandleEvent(Key(SDL_KEYUP, code));
        Frames(1);
        EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
        EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
        EXPECT_FALSE(Input::anyKey());
        Frames(1);
        EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    }
    Input::InjectKey(KeyCode::Escape, true);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, ScancodesReadAsTheirKeys) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    for (const Case& c : {Case{SDL_SCANCODE_A, KeyCode::A}, Case{SDL_SCANCODE_Z, KeyCode::Z},
                          Case{SDL_SCANCODE_0, KeyCode::Alpha0}, Case{SDL_SCANCODE_9, KeyCode::Alpha9},
                          Case{SDL_SCANCODE_F12, KeyCode::F12}, Case{SDL_SCANCODE_RETURN, KeyCode::Return},
                          Case{SDL_SCANCODE_LEFT, KeyCode::LeftArrow}}) {
        SCOPED_TRACE(c.code);
        input.HandleEvent(Key(SDL_KEYDOWN, c.code));
        Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        // Releases the key so that it is not still held when the next pair is tried.
        input.HandleEvent(Key(SDL_KEYUP, c.code));
        Frames(1);
    }
    input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_KP_HASH));  // not a key the game reads
    Frames(1);
    EXPECT_FALSE(Input::anyKeyDown());
}

// Four background and foreground events make two pause changes, and minimizing and restoring make
// two more. The second restore adds nothing, and neither does losing focus, which goes to its own
// handler.
TEST_F(InputTest, AppEventsReachTheirHandlersOncePerChange) {
    int quits = 0;
    std::vector<bool> focus;
    std::vector<bool> pauses;
    // The handlers hold references to locals, so they are good only while this test body runs.
    input.SetQuitHandler([&] { ++quits; });
    input.SetFocusHandler([&](bool f) { focus.push_back(f); });
    input.SetPauseHandler([&](bool p) { pauses.push_back(p); });

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.HandleEvent(quit);
    input.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    input.HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    for (const Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND,
                              SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND}) {
        SDL_Event e{};
        e.type = type;
        input.HandleEvent(e);
    }
    input.HandleEvent(Window(SDL_WINDOWEVENT_MINIMIZED));
    input.HandleEvent(Window(SDL_WINDOWEVENT_RESTORED));
    input.HandleEvent(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(InputTest, AWindowedRunPumpsSdlEventsAtTheStartOfTheFrame) {
    // Replaces the fixture's install, so that Frames reads SDL's queue with no call to
    // HandleEvent.
    input.Install(player, true);
    SDL_Event key = Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    // A negative result means SDL could not queue the event, which says nothing about the input
    // code, so the test is skipped.
    if (SDL_PushEvent(&key) < 0 || SDL_PushEvent(&text) < 0)
        GTEST_SKIP() << "SDL events are not available here";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_EQ(Input::inputString(), "hé");
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    // Typed text lasts one frame, like the key-down flag.
    EXPECT_EQ(Input::inputString(), "");
}

}  // namespace
