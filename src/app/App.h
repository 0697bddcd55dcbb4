#pragma once
// One run of the game: folders, the engine's world and frame loop, the game's wiring, then the
// window or headless loop until it ends.

#include "app/CommandLine.h"

namespace ph::app {

// Exit code when the data folder cannot be made.
inline constexpr int kDataFolderExitCode = 1;

// Runs the game with `options`; returns the process exit code. Every run ends with
// player.Quit(), so components get OnApplicationQuit however the loop stopped.
int Run(const Options& options);

}  // namespace ph::app
