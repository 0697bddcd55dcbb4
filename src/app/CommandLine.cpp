/*
 * Turns argv into either an Options value to run with or an exit code and text, which the caller
 * prints. CLI11 writes straight into locals and Options fields bound by reference, and the
 * validators refuse bad values during the parse. Afterwards the locals are copied over, with the
 * optional fields set only for options that were given. Several values therefore pass through a
 * plain string or int first.
 */
#include "app/CommandLine.h"

#include <climits>
#include <cmath>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

namespace ph::app {
namespace {

constexpr const char* kName = "picture-hunt";

// A frame delta must be a finite positive number of seconds.
const CLI::Validator kPositiveSeconds(
    [](std::string& text) -> std::string {
        // CLI11 takes an empty string from a validator as acceptance and anything else as the
        // error message.
        double value = 0;
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value) || value <= 0) {
            return "expected a positive number of seconds, got " + text;
        }
        return {};
    },
    "");

const CLI::Validator kFrameCount(
    [](std::string& text) -> std::string {
        // Read wider than int, so 2147483648 still converts and is refused by the range test
        // instead of overflowing.
        long long value = 0;
        if (!CLI::detail::lexical_cast(text, value) || value < 0 || value > INT_MAX) {
            return "expected a whole number of frames from 0 to " + std::to_string(INT_MAX) + ", got " + text;
        }
        return {};
    },
    "");

// A window size "WxH", each side from 1 to 16384 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "540x960" gives "540" and "960". With "1x2x3" the second part is
    // "2x3", which is no number, so the text is refused.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    long long w = 0;
    long long h = 0;
    if (!CLI::detail::lexical_cast(text.substr(0, x), w) ||
        !CLI::detail::lexical_cast(text.substr(x + 1), h)) {
        return false;
    }
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    // Written only after both sides pass, so a refused text leaves the caller's values as they
    // were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

const CLI::Validator kWindowSize(
    [](std::string& text) -> std::string {
        int w = 0;
        int h = 0;
        if (!ParseWindowSize(text, w, h))
            return "expected WIDTHxHEIGHT in pixels (1 to 16384 each), got " + text;
        return {};
    },
    "");

}  // namespace

std::string_view Version() {
    return PH_VERSION;
}

ParsedCommandLine ParseCommandLine(std::span<const char* const> args,
                                   const std::filesystem::path& defaultDataDir) {
    Options options;
    options.dataDir = defaultDataDir;
    std::string dataDir = defaultDataDir.string();
    std::string contentDir;
    std::string screenshot;
    // Built from the defaults in Options, "540x960", so help shows them and an absent --window
    // parses back to the same size.
    std::string window = std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight);
    int frames = 0;

    CLI::App cli("Picture Hunt: a casual hidden-object game.", kName);
    cli.set_version_flag("--version", std::string(kName) + " " + std::string(Version()));
    cli.add_flag("--headless", options.headless, "Run without a window, stepping frames with a fixed delta");
    cli.add_flag("--sound", options.sound, "Play sound when headless too (headless runs open no sound device)");
    // The handle is kept because the value alone cannot tell --frames 0 from no --frames at all.
    CLI::Option* framesOption =
        cli.add_option("--frames", frames,
                       "Run N frames, then exit with 0 (default: until closed or stopped)")
            ->type_name("N")
            ->check(kFrameCount);
    cli.add_option("--data-dir", dataDir, "Persistent data folder, made when missing")
        ->type_name("DIR")
        ->capture_default_str();
    // Must exist already, unlike the data folder. The validator's description is blanked to keep
    // it out of the help text.
    CLI::Option* contentOption =
        cli.add_option("--content-dir", contentDir, "Content folder (pictures, catalogues, texts) to use")
            ->type_name("DIR")
            ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    cli.add_option("--delta", options.delta, "Seconds of one headless frame")
        ->type_name("SECONDS")
        ->check(kPositiveSeconds)
        ->capture_default_str();
    CLI::Option* screenshotOption =
        cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE when the run ends")
            ->type_name("FILE");
    cli.add_option("--window", window, "Size of the window (or of the headless picture) in pixels")
        ->type_name("WxH")
        ->check(kWindowSize)
        ->capture_default_str();

    ParsedCommandLine result;
    try {
        // Help and version requests arrive as exceptions too. CLI::Success derives from
        // CLI::ParseError, so its handler has to come first, or --help would end as a usage error.
        cli.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::Success& e) {
        // --help or --version: print and leave.
        std::ostringstream out;
        std::ostringstream err;
        // Given string streams, exit() writes there instead of to the console and returns 0 for a
        // Success.
        result.exitCode = cli.exit(e, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = kUsageExitCode;
        result.err = std::string(kName) + ": " + e.what() + "\nRun with --help for the options.\n";
        return result;
    }
    // The option has no check of its own, so an empty name gets through the parse and is caught
    // here.
    if (dataDir.empty()) {
        result.exitCode = kUsageExitCode;
        result.err = std::string(kName) + ": --data-dir: the folder name is empty\n";
        return result;
    }
    options.dataDir = dataDir;
    // --frames 0 stores 0 and the loops run no frame; without the option the field stays unset and
    // they run until stopped.
    if (*framesOption) options.frames = frames;
    if (*contentOption) options.contentDir = contentDir;
    if (*screenshotOption) {
        if (screenshot.empty()) {
            result.exitCode = kUsageExitCode;
            result.err = std::string(kName) + ": --screenshot: the file name is empty\n";
            return result;
        }
        options.screenshot = screenshot;
    }
    // The result can be ignored: the text is either the default or has passed kWindowSize.
    ParseWindowSize(window, options.windowWidth, options.windowHeight);
    // Set last, so each early return above leaves result.options empty.
    result.options = std::move(options);
    return result;
}

}  // namespace ph::app
