#pragma once
// Feeds Input from SDL in the frame loop's input phase. Windowed runs pump SDL's events there;
// headless runs install it without pumping and inject events through Input. Each SDL event is
// translated by HandleEvent: mouse (left button as finger 0) and wheel, fingers (normalised
// positions scaled to the Screen), keys (Android's back as Escape), text; quit, focus and
// background changes go to the handlers the app sets.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "engine/render/SdlContext.h"

union SDL_Event;

namespace engine {

class Player;

class InputSystem {
public:
    InputSystem() = default;
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Resets Input and adds the input-phase hook: pump SDL's events (when `pumpEvents`), then
    // apply what came since the last frame. The player must outlive this system or its Uninstall.
    void Install(Player& player, bool pumpEvents);
    void Uninstall();

    // Translates one SDL event.
    void HandleEvent(const SDL_Event& event);

    // The window was closed or the app is being ended.
    void SetQuitHandler(std::function<void()> handler) { onQuit_ = std::move(handler); }
    // The window gained (true) or lost (false) the keyboard focus.
    void SetFocusHandler(std::function<void(bool focused)> handler) { onFocus_ = std::move(handler); }
    // The app went to the background or was minimised (true), or came back (false); sent once
    // per change.
    void SetPauseHandler(std::function<void(bool paused)> handler) { onPause_ = std::move(handler); }

private:
    void SetPaused(bool paused);
    int FingerFor(std::int64_t sdlFinger, bool begin);

    Player* player_ = nullptr;
    int hook_ = 0;
    std::optional<SdlContext> sdl_;
    std::function<void()> onQuit_;
    std::function<void(bool)> onFocus_;
    std::function<void(bool)> onPause_;
    bool paused_ = false;
    bool mouseDown_ = false;
    // SDL finger ids of the fingers down, and the numbers they were given.
    std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
