#pragma once
// For benchmarks that load real content: a watch over the console's error lines, so a run whose
// load logged an error stops with that error instead of timing a broken load. Owned by the code
// that times the load; any thread may write the lines it watches.

#include <cstddef>
#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/core/Console.h"

namespace bench_support {

class ConsoleErrors {
public:
    ConsoleErrors() {
        sink_ = engine::Console::AddSink([this](const engine::ConsoleLine& line) {
            if (line.level != engine::LogLevel::Error) return;
            std::lock_guard lock(mutex_);
            if (first_.empty()) first_ = line.text;
        });
    }
    ~ConsoleErrors() { engine::Console::RemoveSink(sink_); }
    ConsoleErrors(const ConsoleErrors&) = delete;
    ConsoleErrors& operator=(const ConsoleErrors&) = delete;

    // Throws with the first error written since this watch began.
    void ThrowIfAny() const {
        std::lock_guard lock(mutex_);
        if (!first_.empty()) throw std::runtime_error("an error was logged: " + first_);
    }

private:
    // The console sink's id.
    std::size_t sink_ = 0;
    // Guards first_.
    mutable std::mutex mutex_;
    // The first error line; empty while none came.
    std::string first_;
};

}  // namespace bench_support
