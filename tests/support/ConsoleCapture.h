#pragma once
// Records every console line written while it lives (from any thread).

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace test_support {

class ConsoleCapture {
public:
    ConsoleCapture()
        : id_(engine::Console::AddSink([this](const engine::ConsoleLine& line) {
              std::lock_guard lock(mutex_);
              lines_.push_back(line);
          })) {}
    ~ConsoleCapture() { engine::Console::RemoveSink(id_); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<engine::ConsoleLine> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // The texts of the error lines, in order.
    std::vector<std::string> Errors() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& l : lines_) {
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        }
        return out;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<engine::ConsoleLine> lines_;
    std::size_t id_;
};

}  // namespace test_support
