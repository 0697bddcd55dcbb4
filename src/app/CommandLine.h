#pragma once
// The app's command line: which mode to run in, for how long, and where its folders are.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ph::app {

// What one run of the app should do.
struct Options {
    // No window: frames are stepped with a fixed delta.
    bool headless = false;
    // Frames to run before exiting with 0; unset: run until the window closes or a stop signal.
    std::optional<int> frames;
    // The persistent data folder (made when missing).
    std::filesystem::path dataDir;
    // The content folder, when not the engine's default.
    std::optional<std::filesystem::path> contentDir;
    // Seconds of one headless frame.
    double delta = 1.0 / 60.0;
    // Where to write a PNG of the last frame when the run ends.
    std::optional<std::filesystem::path> screenshot;
    // Pixels of the window, or of the headless picture (the game draws at 1080 x 1920 and is scaled to it).
    int windowWidth = 540;
    int windowHeight = 960;
    // Open a sound device when headless too (a window always opens one). Without it a headless run
    // starts no SDL audio at all: sounds still play for their length, unheard.
    bool sound = false;
};

// The outcome of reading the command line: either options to run with, or an exit code with the
// text to print (help and version on stdout, a complaint on stderr).
struct ParsedCommandLine {
    std::optional<Options> options;
    int exitCode = 0;
    std::string out;
    std::string err;
};

// Exit code of a bad option or value.
inline constexpr int kUsageExitCode = 2;

// Reads argv (argv[0] included). `defaultDataDir` is the data folder when --data-dir is not given.
ParsedCommandLine ParseCommandLine(std::span<const char* const> args,
                                   const std::filesystem::path& defaultDataDir);

// The app's version, "major.minor.patch".
std::string_view Version();

}  // namespace ph::app
