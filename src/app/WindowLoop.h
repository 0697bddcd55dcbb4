#pragma once
// The frame loop in a desktop window: SDL events become engine notifications, frames are stepped
// with the measured time between them, at most 60 a second.

#include <memory>
#include <optional>
#include <string>

#include "app/Sdl.h"

namespace engine {
class Player;
}

namespace ph::app {

class StopSignal;

class WindowLoop {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr double kMaxFramesPerSecond = 60;

    // Opens the "Picture Hunt" window with a renderer; null with `error` set when SDL cannot.
    static std::unique_ptr<WindowLoop> Open(std::string& error);

    // Runs frames until the window is closed, a stop signal arrives or `frames` frames have run.
    // Focus changes reach player.SetFocus, going to and from the background player.SetPause.
    // Returns the number of frames run. The caller calls player.Quit().
    int Run(engine::Player& player, std::optional<int> frames, const StopSignal& stop);

    WindowLoop(SdlVideo video, SdlWindow window, SdlRenderer renderer);

private:
    // Handles the queued events; returns false when the app should quit.
    bool PumpEvents(engine::Player& player);
    // The placeholder picture until the drawing layer exists: an empty dark frame.
    void Draw();

    // Declared in this order so the renderer goes first, then the window, then SDL itself.
    SdlVideo video_;
    SdlWindow window_;
    SdlRenderer renderer_;
    bool paused_ = false;
};

}  // namespace ph::app
