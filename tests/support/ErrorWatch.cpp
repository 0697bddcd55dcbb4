/*
 * Collects console error lines in a stack of watches and compares them with what was announced. A
 * single console sink hands error lines to the watch on top of the stack; a watch joins the stack
 * when constructed, and its destructor verifies before leaving it. One mutex guards the stack and
 * the contents of the watches, so announcements and lines may come from different threads. Verify
 * copies what it needs under that mutex, then matches and reports on the copies without holding
 * it.
 */
#include "support/ErrorWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>
#include <sstream>
#include <utility>

#include "engine/core/Console.h"

namespace test_support {
namespace {

// The live watches, innermost last.
struct Watches {
    std::mutex mutex;
    std::vector<ErrorWatch*> stack;
};

// Never destroyed: the console sink may still be called while the program's statics go away.
Watches& State() {
    static Watches* const watches = new Watches;
    return *watches;
}

// The description reads on from "an error line that", as in `has substring "not found"`.
std::string Describe(const ErrorWatch::TextMatcher& matcher) {
    std::ostringstream out;
    matcher.DescribeTo(&out);
    return out.str();
}

}  // namespace

ErrorWatch::ErrorWatch() {
    // The first watch adds the console sink; it stays for the life of the process and does nothing
    // while no watch lives.
    static const std::size_t sink = engine::Console::AddSink([](const engine::ConsoleLine& line) {
        if (line.level == engine::LogLevel::Error) Record(line.text);
    });
    (void)sink;
    Watches& state = State();
    std::lock_guard lock(state.mutex);
    state.stack.push_back(this);
}

ErrorWatch::~ErrorWatch() {
    Verify();
    Watches& state = State();
    std::lock_guard lock(state.mutex);
    // Removes this watch by value instead of popping the top, so a watch that ends out of order
    // does not take another one off.
    state.stack.erase(std::remove(state.stack.begin(), state.stack.end(), this), state.stack.end());
}

void ErrorWatch::ExpectErrors(int count) {
    std::lock_guard lock(State().mutex);
    expectedCount_ += count;
}

// Without this overload a string literal would be ambiguous: it converts equally well to
// std::string and to TextMatcher.
void ErrorWatch::ExpectError(const char* text) { ExpectError(std::string(text)); }

// HasSubstr is spelled out because a TextMatcher made from a plain string accepts only an equal
// line.
void ErrorWatch::ExpectError(const std::string& text) { ExpectError(TextMatcher(::testing::HasSubstr(text))); }

void ErrorWatch::ExpectError(TextMatcher matcher) {
    std::lock_guard lock(State().mutex);
    expected_.push_back(std::move(matcher));
}

void ErrorWatch::AllowErrors() {
    std::lock_guard lock(State().mutex);
    allowAny_ = true;
}

std::vector<std::string> ErrorWatch::Lines() const {
    std::lock_guard lock(State().mutex);
    return lines_;
}

void ErrorWatch::Verify(const char* file, int line) {
    std::vector<std::string> lines;
    std::vector<TextMatcher> expected;
    int expectedCount = 0;
    bool allowAny = false;
    {
        std::lock_guard lock(State().mutex);
        // A second call adds nothing: after an explicit Verify, the destructor's own call returns
        // here.
        if (verified_) return;
        verified_ = true;
        // Record takes the same non-recursive mutex, so a matcher or failure listener that logged
        // an error under this lock would deadlock.
        lines = lines_;
        expected = expected_;
        expectedCount = expectedCount_;
        allowAny = allowAny_;
    }

    // Pairs announcements with lines so that as many announcements as possible have a line of their
    // own, whatever the order they were made in (augmenting paths over "the matcher accepts the line").
    std::vector<std::vector<bool>> accepts(expected.size(), std::vector<bool>(lines.size()));
    for (std::size_t e = 0; e < expected.size(); ++e) {
        for (std::size_t l = 0; l < lines.size(); ++l) accepts[e][l] = expected[e].Matches(lines[l]);
    }
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> lineOf(expected.size(), kNone);
    std::vector<std::size_t> expectationOf(lines.size(), kNone);
    std::vector<bool> visited;
    // Gives announcement `e` a line that is free, or whose holder can move to another. Say "Load"
    // holds "Load of b" when "Load of b" is announced next: the search marks that line visited,
    // sends "Load" on to "Load of a", and takes the line. The visited marks also end the
    // recursion, as each line is tried once per search.
    std::function<bool(std::size_t)> pair = [&](std::size_t e) {
        for (std::size_t l = 0; l < lines.size(); ++l) {
            if (!accepts[e][l] || visited[l]) continue;
            visited[l] = true;
            if (expectationOf[l] == kNone || pair(expectationOf[l])) {
                expectationOf[l] = e;
                lineOf[e] = l;
                return true;
            }
        }
        return false;
    };
    for (std::size_t e = 0; e < expected.size(); ++e) {
        // Marks left from the previous search would hide lines that this announcement may still
        // reach.
        visited.assign(lines.size(), false);
        pair(e);
    }

    std::vector<std::string> problems;
    for (std::size_t e = 0; e < expected.size(); ++e) {
        if (lineOf[e] == kNone) {
            problems.push_back("announced an error line that " + Describe(expected[e]) + "; none was logged");
        }
    }
    std::vector<std::string> rest;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (expectationOf[l] == kNone) rest.push_back(lines[l]);
    }
    const int restCount = static_cast<int>(rest.size());
    // AllowErrors turns the count into a minimum: with ExpectErrors(2) as well, three lines left
    // over pass and one fails. Without it the number must be exact.
    if (allowAny ? restCount < expectedCount : restCount != expectedCount) {
        std::ostringstream out;
        if (expectedCount == 0) {
            out << "unannounced error line" << (restCount == 1 ? "" : "s") << ":";
        } else {
            out << "announced " << expectedCount << " error line" << (expectedCount == 1 ? "" : "s")
                << (expected.empty() ? "" : " besides those announced by text") << ", " << restCount
                << " logged" << (restCount ? ":" : "");
        }
        for (const std::string& text : rest) out << "\n    \"" << text << "\"";
        problems.push_back(out.str());
    }
    // All problems go into one failure, which the tests' EXPECT_NONFATAL_FAILURE relies on, as it
    // accepts exactly one.
    if (problems.empty()) return;

    std::ostringstream message;
    message << "The error lines logged differ from those announced (ExpectErrors / ExpectError / AllowErrors):";
    for (const std::string& problem : problems) message << "\n  " << problem;
    if (file != nullptr) {
        ADD_FAILURE_AT(file, line) << message.str();
    } else {
        ADD_FAILURE() << message.str();
    }
}

ErrorWatch* ErrorWatch::Current() {
    Watches& state = State();
    std::lock_guard lock(state.mutex);
    // The lock ends with this call, so the caller can go on to an announcing method, which locks
    // the same mutex itself.
    return state.stack.empty() ? nullptr : state.stack.back();
}

void ErrorWatch::Record(const std::string& text) {
    Watches& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.stack.empty()) state.stack.back()->lines_.push_back(text);
}

void ExpectErrors(int count) {
    if (ErrorWatch* watch = ErrorWatch::Current()) watch->ExpectErrors(count);
}
void ExpectError(const char* text) {
    if (ErrorWatch* watch = ErrorWatch::Current()) watch->ExpectError(text);
}
void ExpectError(const std::string& text) {
    if (ErrorWatch* watch = ErrorWatch::Current()) watch->ExpectError(text);
}
void ExpectError(ErrorWatch::TextMatcher matcher) {
    if (ErrorWatch* watch = ErrorWatch::Current()) watch->ExpectError(std::move(matcher));
}
void AllowErrors() {
    if (ErrorWatch* watch = ErrorWatch::Current()) watch->AllowErrors();
}

}  // namespace test_support
