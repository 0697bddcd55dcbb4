#pragma once
// Where the game's start-up is wired: the one place that connects the game's layers to the engine
// before the first frame runs.

namespace engine {
class Runtime;
class Player;
}  // namespace engine

namespace ph::app {

// The scene Wire opens: the splash, which loads the game scene.
inline constexpr const char* kFirstScene = "Splash";

// Called once by the app after the runtime exists, the engine's component types are registered and
// the folders are set, and before the first frame. This is where the game registers its component
// types, adds its frame hooks to `player` and opens its first scene (kFirstScene), whose start-up
// starts the services. It runs the same way in a window and headless, so tests that call it see the
// game as players do.
void Wire(engine::Runtime& runtime, engine::Player& player);

}  // namespace ph::app
