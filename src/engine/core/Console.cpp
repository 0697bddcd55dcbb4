/*
 * Prints each message to stderr while echo is on, then hands it to the sinks in id order. The
 * level helpers all go through Write, which holds one lock throughout, so lines from different
 * threads do not mix and a slow sink delays other writers.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct ConsoleState {
    // Recursive, so a sink may log from inside its call; that line reaches the same sink again,
    // which must stop the recursion itself.
    std::recursive_mutex mutex;
    std::map<std::size_t, Console::Sink> sinks;
    std::size_t nextId = 1;
    bool echo = true;
};

ConsoleState& State() {
    static ConsoleState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void Console::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Console::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Console::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Console::Write(LogLevel level, std::string_view text) {
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    // Saves copying the text when nobody listens.
    if (state.sinks.empty()) return;
    ConsoleLine line{level, std::string(text)};
    for (auto& [id, sink] : state.sinks) sink(line);
}

std::size_t Console::AddSink(Sink sink) {
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    std::size_t id = state.nextId++;
    state.sinks.emplace(id, std::move(sink));
    return id;
}

void Console::RemoveSink(std::size_t id) {
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.erase(id);
}

void Console::SetEchoToStderr(bool echo) {
    ConsoleState& state = State();
    std::lock_guard lock(state.mutex);
    state.echo = echo;
}

}  // namespace engine
