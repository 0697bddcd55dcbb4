#pragma once
// One run of the game: folders, the engine's world and frame loop, the game's wiring, then the
// window or headless loop until it ends.

#include "app/CommandLine.h"

namespace ph::app {

// Exit code when the data folder cannot be made.
inline constexpr int kDataFolderExitCode = 1;
// Exit code when the screenshot asked for cannot be written.
inline constexpr int kScreenshotExitCode = 3;

// Runs the game with `options`; returns the process exit code. Both modes draw through the
// engine's RenderSystem (a window, or an off-screen picture of the window's size when headless),
// with the UI pass, input, the event system and tweens installed on the frame loop. Every run
// ends with player.Quit(), so components get OnApplicationQuit however the loop stopped; the
// screenshot, when asked for, is written after the last frame.
int Run(const Options& options);

}  // namespace ph::app
