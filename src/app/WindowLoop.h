#pragma once
// The frame loop in a desktop window: the engine's WindowRenderer draws, the InputSystem pumps
// SDL's events in each frame's input phase (closing the window ends the loop; focus and
// background changes reach the player), and frames are stepped with the measured time between
// them, at most 60 a second.

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/WindowRenderer.h"

namespace engine {
class InputSystem;
class Player;
}  // namespace engine

namespace ph::app {

class StopSignal;

class WindowLoop {
public:
    static constexpr double kMaxFramesPerSecond = 60;

    // Opens the "Picture Hunt" window of `size` pixels drawing the 1080 x 1920 game; null when
    // SDL cannot (the renderer has said why on the console). With `keepLastFrame` every frame is
    // kept for a screenshot at the end.
    static std::unique_ptr<WindowLoop> Open(engine::Vector2Int size, bool keepLastFrame);

    explicit WindowLoop(std::unique_ptr<engine::WindowRenderer> renderer);

    engine::WindowRenderer& renderer() { return *renderer_; }

    // Runs frames until the window is closed, a stop signal arrives, the game asks to quit
    // (engine::Application::Quit, after the frame that asked) or `frames` frames have run.
    // Sets the input system's quit, focus and pause handlers. In the background nothing is
    // stepped; the loop waits for the app to come back. Returns the number of frames run. The
    // caller calls player.Quit().
    int Run(engine::Player& player, engine::InputSystem& input, std::optional<int> frames,
            const StopSignal& stop);

private:
    std::unique_ptr<engine::WindowRenderer> renderer_;
};

}  // namespace ph::app
