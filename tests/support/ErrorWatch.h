#pragma once
// Holds a test to the error lines it logs. While an ErrorWatch lives, every error line written to
// the engine's console, from any thread, is kept by the innermost live watch. When the watch is
// verified (at the latest when it ends) it adds one test failure, naming the lines, unless every
// line it kept was announced: `ExpectErrors(n)` for n more lines of any text, `ExpectError(...)`
// for one line with a text or one a matcher accepts, `AllowErrors()` for any number more.
//
// Every test program's main() keeps one watch around each test, so a test fails on an error line
// it did not announce. Announcements go to the innermost watch: a test that opens its own watch
// keeps the lines logged meanwhile from the test's watch (the watch's own tests do that).
// The watch is separate from `ConsoleCapture`: clearing a capture's lines forgets nothing here.

#include <gmock/gmock.h>

#include <cstddef>
#include <string>
#include <vector>

namespace test_support {

class ErrorWatch {
public:
    using TextMatcher = ::testing::Matcher<const std::string&>;

    ErrorWatch();
    // Verifies (unless that is done already), then stops watching.
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    // Exactly `count` more error lines, of any text (on top of those announced one by one).
    void ExpectErrors(int count);
    // One error line containing `text`.
    void ExpectError(const char* text);
    void ExpectError(const std::string& text);
    // One error line the matcher accepts.
    void ExpectError(TextMatcher matcher);
    // Any number of further error lines, none included; for tests whose point is a noisy failure.
    void AllowErrors();

    // The error lines kept so far, in order.
    std::vector<std::string> Lines() const;

    // Checks the kept lines against the announcements once: each line announced by text or matcher
    // needs a line of its own that it accepts (paired so that as many as possible find one, in
    // whatever order they were announced); the lines left must be as many as `ExpectErrors` said
    // (or any number after `AllowErrors`). Adds one failure saying what differs, at `file`:`line`
    // when given.
    void Verify(const char* file = nullptr, int line = 0);

    // The innermost live watch, or null.
    static ErrorWatch* Current();

private:
    // Hands an error line to the innermost live watch, if any.
    static void Record(const std::string& text);

    // The error lines logged while this was the innermost watch; guarded by the watches' mutex.
    std::vector<std::string> lines_;
    // The lines announced one by one, in the order announced.
    std::vector<TextMatcher> expected_;
    // How many more lines, of any text, were announced.
    int expectedCount_ = 0;
    // Whether any number of further lines may come.
    bool allowAny_ = false;
    // Whether Verify ran.
    bool verified_ = false;
};

// Announcements to the innermost live watch (the one main() keeps around the running test, unless
// the test opened its own). While nothing watches, they do nothing.
void ExpectErrors(int count);
void ExpectError(const char* text);
void ExpectError(const std::string& text);
void ExpectError(ErrorWatch::TextMatcher matcher);
void AllowErrors();

}  // namespace test_support
