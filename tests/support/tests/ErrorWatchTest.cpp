// The error watch that holds a test to the error lines it logs: what passes, what fails and what
// the failure names.

#include "support/ErrorWatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Console.h"
#include "support/ConsoleCapture.h"

namespace {

using engine::Console;
using test_support::ErrorWatch;

struct WatchCase {
    const char* name;
    std::function<void(ErrorWatch&)> announce;
    std::vector<std::string> logged;
    // A text of the one failure the watch adds; empty when it adds none.
    std::string failure;
};

void RunCase(const WatchCase& c) {
    ErrorWatch watch;
    c.announce(watch);
    for (const std::string& text : c.logged) Console::LogError(text);
}

TEST(ErrorWatchTest, ErrorLinesPassOnlyAsAnnounced) {
    const auto none = [](ErrorWatch&) {};
    const std::vector<WatchCase> cases = {
        {"nothing logged", none, {}, ""},
        {"an unannounced line", none, {"socket closed"}, "unannounced error line:\n    \"socket closed\""},
        {"two unannounced lines", none, {"first", "second"}, "unannounced error lines:\n    \"first\"\n    \"second\""},
        {"a count met", [](ErrorWatch& w) { w.ExpectErrors(2); }, {"a", "b"}, ""},
        {"a count not reached", [](ErrorWatch& w) { w.ExpectErrors(2); }, {"a"},
         "announced 2 error lines, 1 logged:\n    \"a\""},
        {"a count exceeded", [](ErrorWatch& w) { w.ExpectErrors(1); }, {"a", "b"},
         "announced 1 error line, 2 logged"},
        {"counts add up", [](ErrorWatch& w) { w.ExpectErrors(1); w.ExpectErrors(1); }, {"a", "b"}, ""},
        {"a text met", [](ErrorWatch& w) { w.ExpectError("not found"); }, {"Sprite key \"x\" not found"}, ""},
        {"a text not met", [](ErrorWatch& w) { w.ExpectError("not found"); }, {"denied"},
         "announced an error line that has substring \"not found\"; none was logged\n"
         "  unannounced error line:\n    \"denied\""},
        {"a matcher met", [](ErrorWatch& w) { w.ExpectError(::testing::StartsWith("Load")); }, {"Load of a failed"}, ""},
        {"one line meets one announcement only",
         [](ErrorWatch& w) { w.ExpectError("x"); w.ExpectError("x"); }, {"x"},
         "announced an error line that has substring \"x\"; none was logged"},
        {"a broad text announced first leaves the line a narrow one needs",
         [](ErrorWatch& w) { w.ExpectError("Load"); w.ExpectError("Load of b"); }, {"Load of b", "Load of a"}, ""},
        {"texts and a count together", [](ErrorWatch& w) { w.ExpectError("b"); w.ExpectErrors(2); },
         {"a", "b", "c"}, ""},
        {"texts and a count together, one line short", [](ErrorWatch& w) { w.ExpectError("b"); w.ExpectErrors(2); },
         {"a", "b"}, "announced 2 error lines besides those announced by text, 1 logged:\n    \"a\""},
        {"any number allowed, none logged", [](ErrorWatch& w) { w.AllowErrors(); }, {}, ""},
        {"any number allowed, some logged", [](ErrorWatch& w) { w.AllowErrors(); }, {"a", "b", "c"}, ""},
        {"allowed lines do not excuse a missing text", [](ErrorWatch& w) { w.AllowErrors(); w.ExpectError("z"); },
         {"a"}, "has substring \"z\"; none was logged"},
    };
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.failure.empty()) {
            RunCase(c);
        } else {
            EXPECT_NONFATAL_FAILURE(RunCase(c), c.failure);
        }
    }
}

TEST(ErrorWatchTest, OnlyErrorLinesCountAndEveryThreadsLinesDo) {
    EXPECT_NONFATAL_FAILURE(
        {
            ErrorWatch watch;
            Console::Log("info");
            Console::LogWarning("warning");
            std::thread([] { Console::LogError("from a worker"); }).join();
        },
        "unannounced error line:\n    \"from a worker\"");
}

TEST(ErrorWatchTest, ClearingACaptureKeepsItsErrorLinesWithTheWatch) {
    test_support::ConsoleCapture console;
    EXPECT_NONFATAL_FAILURE(
        {
            ErrorWatch watch;
            Console::LogError("cleared away");
            console.Clear();
            EXPECT_TRUE(console.Errors().empty());
        },
        "\"cleared away\"");
}

TEST(ErrorWatchTest, AnInnerWatchKeepsItsLinesFromTheOuterOne) {
    ErrorWatch outer;
    {
        ErrorWatch inner;
        inner.ExpectErrors(1);
        Console::LogError("inner");
        EXPECT_EQ(outer.Lines(), std::vector<std::string>{});
    }
    Console::LogError("outer");
    EXPECT_EQ(outer.Lines(), std::vector<std::string>{"outer"});
    EXPECT_NONFATAL_FAILURE(outer.Verify(), "\"outer\"");
}

}  // namespace
