// The error watch that holds every test to the error lines it logs: what passes, what fails and
// what the failure names; and that a test program's main() keeps one around each test.

#include "support/ErrorWatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Console.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"

extern char** environ;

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

// The watch verifies in its destructor, so its failure is added before this function returns and
// the caller's EXPECT_NONFATAL_FAILURE can catch it.
void RunCase(const WatchCase& c) {
    ErrorWatch watch;
    c.announce(watch);
    for (const std::string& text : c.logged) Console::LogError(text);
}

// Each case gets a watch of its own, inside the one main() keeps, so the lines logged here do not
// count against this test.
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
        // Names the case in a failure report, since all the cases share the same two checks below.
        SCOPED_TRACE(c.name);
        if (c.failure.empty()) {
            // Nothing intercepts failures here, so one that the watch adds fails this test
            // directly.
            RunCase(c);
        } else {
            // Passes only on exactly one non-fatal failure containing the text. "a text not met"
            // therefore also shows that two problems, the missing text and the line left over, are
            // joined in one message.
            EXPECT_NONFATAL_FAILURE(RunCase(c), c.failure);
        }
    }
}

// The singular heading followed directly by the worker's line shows that the info and warning
// lines were not kept: a second kept line would make it "lines". The thread is joined inside the
// block, so its line arrives before the watch verifies.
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
    // The capture announces to the innermost watch: here the one main() keeps around this test.
    console.ExpectError("announced through the capture");
    Console::LogError("announced through the capture");
}

TEST(ErrorWatchTest, AnInnerWatchKeepsItsLinesFromTheOuterOne) {
    ErrorWatch outer;
    {
        ErrorWatch inner;
        // Lets the inner watch end without a failure, which nothing here would intercept.
        inner.ExpectErrors(1);
        Console::LogError("inner");
        EXPECT_EQ(outer.Lines(), std::vector<std::string>{});
    }
    Console::LogError("outer");
    EXPECT_EQ(outer.Lines(), std::vector<std::string>{"outer"});
    // Verifying here puts the expected failure inside the macro. The destructor's later call then
    // does nothing; otherwise it would fail this test for real.
    EXPECT_NONFATAL_FAILURE(outer.Verify(), "\"outer\"");
}

// The test below starts its own program again, running only itself. In that child (told by the
// environment) it logs one error line, announced or not, and the child's exit code and report say
// whether main()'s watch failed it.
constexpr const char* kChildMode = "PH_ERROR_WATCH_CHILD";

TEST(ErrorWatchInMainTest, AnUnannouncedErrorFailsTheTestThatLoggedIt) {
    // The variable is set only for the child, which returns from this branch and so never starts a
    // child of its own.
    if (const char* mode = std::getenv(kChildMode)) {
        // Goes to the watch main() keeps, as this test opens none.
        if (std::string(mode) == "announced") test_support::ExpectError("child's error");
        Console::LogError("child's error");
        return;
    }

    char self[4096] = {};
    // readlink writes no terminator; the zeroed buffer and the byte held back provide one.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    const test_support::TempFolder folder;
    // Runs this test in a child process and fills `output` with what it wrote to stdout and
    // stderr. Returns the exit code, or -1 when the child could not be started or did not exit
    // normally, so neither can pass for the 0 or 1 checked below.
    const auto runChild = [&](const std::string& mode, std::string& output) {
        const std::string outPath = (folder.path() / (mode + ".txt")).string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // File actions run in the order added: stderr must be duplicated after stdout is opened on
        // the file, or it would follow the parent's stdout.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // The parent's environment without gtest's own settings (sharding, output files), which
        // would make the child run some other share of the tests or write over the parent's report.
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            // rfind from position 0 tests for a prefix: "GTEST_OUTPUT=xml" is dropped,
            // "MY_GTEST_X=1" stays.
            if (std::string_view(*e).rfind("GTEST_", 0) != 0) env.emplace_back(*e);
        }
        env.push_back(std::string(kChildMode) + "=" + mode);
        std::vector<char*> envp;
        // Pointers are taken only once `env` is complete, because a further push_back could move
        // the strings and leave them dangling. The list ends in null, as posix_spawn requires.
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        // Must stay equal to this test's suite and name, or the child would not reach the branch
        // at the top.
        std::string filter = "--gtest_filter=ErrorWatchInMainTest.AnUnannouncedErrorFailsTheTestThatLoggedIt";
        char* argv[] = {self, filter.data(), nullptr};
        pid_t child = 0;
        // posix_spawn returns the error number itself, with 0 for success.
        const int spawned = ::posix_spawn(&child, self, &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        if (spawned != 0) return -1;
        int status = 0;
        ::waitpid(child, &status, 0);
        // Read only after waitpid, when the child has written its whole report.
        std::ifstream in(outPath);
        output.assign(std::istreambuf_iterator<char>(in), {});
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    std::string output;
    // RUN_ALL_TESTS returns 1 when a test failed, and main() passes that on as the exit code.
    EXPECT_EQ(runChild("unannounced", output), 1) << output;
    EXPECT_THAT(output, ::testing::HasSubstr("unannounced error line:\n    \"child's error\""));
    // main()'s listener adds the failure after the test body has returned; this line shows it is
    // still charged to that test.
    EXPECT_THAT(output, ::testing::HasSubstr("[  FAILED  ] ErrorWatchInMainTest.AnUnannouncedErrorFailsTheTestThatLoggedIt"));

    EXPECT_EQ(runChild("announced", output), 0) << output;
}

}  // namespace
