#pragma once
// The engine's console: every developer message ends here. By default lines go to stderr;
// tests and tools attach sinks to see what was written.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct ConsoleLine {
    LogLevel level;
    std::string text;
};

class Console {
public:
    using Sink = std::function<void(const ConsoleLine&)>;

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink that sees every line from any thread; returns its id for RemoveSink.
    static std::size_t AddSink(Sink sink);
    static void RemoveSink(std::size_t id);
    // Whether lines still go to stderr as well (on by default).
    static void SetEchoToStderr(bool echo);
};

}  // namespace engine
