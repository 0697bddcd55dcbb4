#pragma once
// Records every console line written while it lives (from any thread). The error lines a test
// logs are also held by the test's ErrorWatch (support/ErrorWatch.h), which fails the test on any
// it did not announce; the capture's Expect... calls announce them there. Clear() forgets only the
// lines this capture shows: an unannounced error line already logged still fails the test.

#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "support/ErrorWatch.h"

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
    // Announce error lines to the innermost ErrorWatch (see there).
    void ExpectErrors(int count) const { test_support::ExpectErrors(count); }
    void ExpectError(const char* text) const { test_support::ExpectError(text); }
    void ExpectError(const std::string& text) const { test_support::ExpectError(text); }
    void ExpectError(ErrorWatch::TextMatcher matcher) const { test_support::ExpectError(std::move(matcher)); }
    void AllowErrors() const { test_support::AllowErrors(); }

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
