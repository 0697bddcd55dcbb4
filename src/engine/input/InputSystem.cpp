/*
 * Feeds SDL's events into Input from a hook on the player's Input phase. The hook drains SDL's
 * queue, turning the events it knows into Inject calls or quit, pause and focus callbacks, and
 * then calls Input::BeginFrame, so that what was just polled counts for this same frame. Without
 * event pumping the hook still runs BeginFrame, which is enough for injected input. SDL's finger
 * ids are mapped to small numbers that share one range with the mouse, whose left button is finger
 * 0.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/loop/Player.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

KeyCode FromScancode(SDL_Scancode code) {
    // Both enums must run without gaps over the ranges used here: SDL_SCANCODE_C is A plus 2 and
    // becomes KeyCode::A plus 2. The digit 0 is handled apart because SDL places it after 9.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    }
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    }
    switch (code) {
        case SDL_SCANCODE_ESCAPE:
        // The Android back button acts as Escape.
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// SDL's mouse coordinates (logical pixels, y down) as screen points (y up).
Vector2 FromMouse(int x, int y) {
    // With a height of 600, a mouse y of 10 becomes 590.
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

// SDL's normalised finger coordinates (0..1, y down) as screen points.
Vector2 FromFinger(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1 - y) * static_cast<float>(Screen::height())};
}

// SDL numbers the middle button 2 and the right one 3, so the two have to be reordered; other
// buttons give -1, which HandleEvent drops.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// The hook and the text handler capture this, so both must be gone before the object is.
InputSystem::~InputSystem() {
    Uninstall();
}

void InputSystem::Install(Player& player, bool pumpEvents) {
    // Takes off an earlier hook first; otherwise a second Install on the same player would run
    // BeginFrame twice a frame, and the second run would wipe the edges of the first.
    Uninstall();
    Input::Reset();
    fingers_.clear();
    mouseDown_ = false;
    player_ = &player;
    if (pumpEvents) {
        sdl_.emplace();
        Input::SetTextInputHandler([this](bool active) {
            if (!sdl_ || !sdl_->videoReady()) return;
            if (active) {
                SDL_StartTextInput();
            } else {
                SDL_StopTextInput();
            }
        });
    }
    hook_ = player.AddHook(FramePhase::Input, [this] {
        if (sdl_ && sdl_->videoReady()) {
            SDL_Event event;
            while (SDL_PollEvent(&event) != 0) HandleEvent(event);
        }
        Input::BeginFrame(Time::unscaledDeltaTime());
    });
}

void InputSystem::Uninstall() {
    if (player_ != nullptr) player_->RemoveHook(hook_);
    // Only an install with event pumping sets the handler, so only then is it cleared; one set by
    // other code stays.
    if (sdl_) Input::SetTextInputHandler(nullptr);
    player_ = nullptr;
    hook_ = 0;
    sdl_.reset();
}

// Finds the small id for an SDL finger, giving out the lowest free one when begin is true. With 0
// and 1 down, lifting 0 makes the next finger 0 again. Reuse does not merge two touches, since
// Input holds the new Began back until the frame after the old Ended.
int InputSystem::FingerFor(std::int64_t sdlFinger, bool begin) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    if (!begin) return -1;
    std::set<int> used;
    for (const auto& [sdl, id] : fingers_) used.insert(id);
    // The held left button already drives finger 0 in Input, so a finger that lands now gets 1 or
    // higher.
    if (mouseDown_) used.insert(0);
    int id = 0;
    while (used.contains(id)) ++id;
    fingers_.emplace(sdlFinger, id);
    return id;
}

void InputSystem::SetPaused(bool paused) {
    // SDL announces each switch in two steps, will and did, and the window may report minimising
    // too; the callback runs for the first of them only.
    if (paused == paused_) return;
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

void InputSystem::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (onQuit_) onQuit_();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (onFocus_) onFocus_(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (onFocus_) onFocus_(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat == 0)
                Input::InjectKey(FromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(e.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as a mouse; those come as fingers already.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int button = MouseButton(e.button.button);
            if (button < 0) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (button == 0) mouseDown_ = down;
            Input::InjectMouseButton(button, down, FromMouse(e.button.x, e.button.y));
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::InjectMouseMove(FromMouse(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL negates the amounts when the direction is flipped; undoing that keeps the sign
            // the same for either setting.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::InjectWheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touches SDL makes up from the mouse; the mouse is read as itself.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Only a press may claim an id. A motion or release of a finger that was already down
            // when Install cleared the map gets -1 and is dropped.
            const int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            Input::InjectTouch(id, phase, FromFinger(e.tfinger.x, e.tfinger.y));
            // Erased last, as the release itself still needs the mapped id.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
