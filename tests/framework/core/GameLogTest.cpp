// Log lines with the info and warning operations compiled in (as in dev builds).
#ifndef ENABLE_LOG
#define ENABLE_LOG
#endif

#include "framework/core/GameLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "framework/core/GameLaunch.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::LogLevel;
using ph::GameLog;

// A file that cannot be opened gives an empty list. The tests read while the logger still has the
// file open, so they rely on each line being written out by the time its call returns.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class GameLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The logger's settings are static and outlast a test, so they are reset on both sides of
        // it.
        ResetLog();
        // Local time 2024-03-05 18:07:09 in a zone one hour ahead of UTC.
        clock_->SetUtc({2024, 3, 5, 17, 7, 9, 0, engine::DateTimeKind::Utc});
        clock_->SetUtcOffset(3600, "UTC+1");
        ASSERT_TRUE(engine::Application::SetPersistentDataPath(data_.path()));
    }
    // Runs before the fixture's members are destroyed, so the log file is closed while data_ still
    // exists.
    void TearDown() override { ResetLog(); }

    // Back to the settings a process starts with.
    static void ResetLog() {
        GameLog::CloseLogFile();
        GameLog::EnableLogTime = false;
        GameLog::EnableLogFile = false;
        GameLog::EnableLogStack = true;
        GameLog::PreFix = "> ";
        GameLog::LogFileDir.clear();
    }

    std::filesystem::path LogFolder() const { return data_.path() / "Log"; }

    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    // Has to be declared after clock_, since members are initialised in order and this one takes
    // the pointer.
    engine::ScopedClock scopedClock_{clock_};
    test_support::TempFolder data_;
    test_support::ConsoleCapture console_;
};

// The form is used only to label a failure; level and text are compared exactly.
struct LineCase {
    const char* form;
    std::function<void()> write;
    LogLevel level;
    std::string text;
};

// A failed ASSERT leaves this helper and skips the remaining cases, but the calling test carries
// on.
void ExpectEachWritesOneLine(test_support::ConsoleCapture& console, const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        // Without this the lines of earlier cases would add up and the count of one would fail
        // from the second case on.
        console.Clear();
        if (c.level == LogLevel::Error) console.ExpectErrors(1);
        c.write();
        const auto lines = console.Lines();
        ASSERT_EQ(lines.size(), 1u) << c.form;
        EXPECT_EQ(lines[0].level, c.level) << c.form;
        EXPECT_EQ(lines[0].text, c.text) << c.form;
    }
}

TEST_F(GameLogTest, ConsoleLinesOfEveryForm) {
    // The context pointer is accepted but leaves no trace in the line, whether it is null or not.
    const int context = 0;
    // Tagged lines show two spaces after ">" because the prefix ends in one and the tag part
    // begins with another.
    ExpectEachWritesOneLine(
        console_,
        {
            {"info message", [] { GAME_LOG("x"); }, LogLevel::Info, "> x"},
            {"info with context", [&] { GAME_LOG(42, &context); }, LogLevel::Info, "> 42"},
            {"info format", [] { GAME_LOG_FORMAT("{0} of {1}", 3, 5.5); }, LogLevel::Info, "> 3 of 5.5"},
            {"info tagged", [] { GAME_LOG("t", "m"); }, LogLevel::Info, ">  [t]::m"},
            {"info tagged format", [] { GAME_LOG("t", "{0}/{1}", 1, true); }, LogLevel::Info,
             ">  [t]::1/True"},
            {"warning message", [] { GAME_LOG_WARNING(false); }, LogLevel::Warning, "> False"},
            {"warning with context", [] { GAME_LOG_WARNING("w", nullptr); }, LogLevel::Warning, "> w"},
            {"warning format", [] { GAME_LOG_WARNING_FORMAT("{0}%", 0.25f); }, LogLevel::Warning, "> 0.25%"},
            {"warning tagged", [] { GAME_LOG_WARNING("t", std::string("m")); }, LogLevel::Warning,
             ">  [t]::m"},
            {"warning tagged format", [] { GAME_LOG_WARNING("t", "<{0}>", "a"); }, LogLevel::Warning,
             ">  [t]::<a>"},
            {"error message", [] { GameLog::LogError("x"); }, LogLevel::Error, "> x"},
            {"error of an absent text", [] { GameLog::LogError(static_cast<const char*>(nullptr)); },
             LogLevel::Error, "> "},
            {"error with context", [&] { GameLog::LogError("x", &context); }, LogLevel::Error, "> x"},
            {"error format", [] { GameLog::LogErrorFormat("{1}{0}", 'a', 'b'); }, LogLevel::Error, "> ba"},
            {"error tagged", [] { GameLog::LogError("t", "m"); }, LogLevel::Error, ">  [t]::m"},
            {"error tagged format", [] { GameLog::LogError("t", "{0:D3}", 7); }, LogLevel::Error,
             ">  [t]::007"},
            {"colour",
             [] {
                 // The extra parentheses keep the commas inside the braces from splitting the
                 // macro's arguments. 0.5 * 255 = 127.5 becomes 80 in hex, and alpha is left out.
                 GAME_LOG_COLOR("hi", (engine::Color{1.0f, 0.5f, 0.0f, 0.2f}));
             },
             LogLevel::Info, "<color=#FF8000>hi</color>"},
            {"colour clamps its parts",
             [] {
                 // 2.0 is cut to 1 (FF) and -1.0 to 0 (00); 0.0625 * 255 is about 15.9, which
                 // rounds to 16 (10).
                 GAME_LOG_COLOR(7, (engine::Color{2.0f, -1.0f, 0.0625f, 1.0f}));
             },
             LogLevel::Info, "<color=#FF0010>7</color>"},
        });
}

TEST_F(GameLogTest, TimeStampStandsDirectlyBeforeTheMessage) {
    // The stamp uses local time and adds no separator, so the message "1" after second 09 reads
    // "091". The space in the tagged line belongs to the tag.
    GameLog::EnableLogTime = true;
    ExpectEachWritesOneLine(
        console_,
        {
            {"message", [] { GameLog::LogError("x"); }, LogLevel::Error, "> 2024-03-05-18-07-09x"},
            {"tagged", [] { GameLog::LogError("t", "m"); }, LogLevel::Error, "> 2024-03-05-18-07-09 [t]::m"},
            {"format", [] { GameLog::LogErrorFormat("{0}", 1); }, LogLevel::Error, "> 2024-03-05-18-07-091"},
            {"colour has no time", [] { GAME_LOG_COLOR("c", engine::Color{}); }, LogLevel::Info,
             "<color=#000000>c</color>"},
        });
}

TEST_F(GameLogTest, WithStartSettingsAnErrorGoesToTheConsoleOnly) {
    GameLog::InitGameLog();
    console_.ExpectErrors(1);
    GameLog::LogError("x");
    const auto lines = console_.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "> x");
    // InitGameLog by itself creates nothing on disk; with EnableLogFile off, neither does the
    // error.
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));
    EXPECT_TRUE(GameLog::LogFileName.empty());
}

TEST_F(GameLogTest, AssertsWriteNothing) {
    GameLog::InitGameLog();
    // File logging is switched on so that a line from an assert would show up as a folder too, not
    // just on the console.
    GameLog::EnableLogFile = true;
    GAME_LOG_ASSERT(false, "m");
    GAME_LOG_ASSERT(false, "m", nullptr);
    GAME_LOG_ASSERT(false, "t", "m");
    GAME_LOG_ASSERT(false, "t", "{0}", 1);
    GAME_LOG_ASSERT_FORMAT(false, "{0}", 1);
    EXPECT_TRUE(console_.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(LogFolder()));
}

TEST_F(GameLogTest, FileIsNamedByTheFirstLineAndTakesEveryLevel) {
    GameLog::InitGameLog();
    GameLog::EnableLogFile = true;
    GameLog::EnableLogStack = false;
    console_.ExpectErrors(4);

    GAME_LOG("a");
    // The name is fixed by the first line at second 09; the stamp of the last line, five seconds
    // later, says 14 but goes to the same file.
    clock_->AdvanceMillis(5000);
    GAME_LOG_WARNING("b");
    GameLog::LogError("c");
    GameLog::LogErrorFormat("n={0}", 1);
    GAME_LOG_WARNING_FORMAT("w={0}", 2);
    GameLog::LogError("t", "m");
    GAME_LOG("t", "{0} items", 3);
    GAME_LOG_COLOR("not in the file", engine::Color{});
    GameLog::EnableLogTime = true;
    GameLog::LogError("x");

    EXPECT_EQ(GameLog::LogFileName, "2024_03_05_18_07_09.log");
    // Console and file texts differ: the prefix is missing in the file except for the untagged
    // format forms, and the colour line is not there at all.
    EXPECT_EQ(ReadLines(LogFolder() / "2024_03_05_18_07_09.log"),
              (std::vector<std::string>{"[I]a", "[W]b", "[E]c", "[E]> n=1", "[W]> w=2", "[E] [t]::m",
                                        "[I] [t]::3 items", "[E]2024-03-05-18-07-14x"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(LogFolder()), {}), 1);
}

TEST_F(GameLogTest, StackTraceFollowsEachFileLine) {
    GameLog::InitGameLog();
    GameLog::EnableLogFile = true;
    console_.ExpectErrors(2);
    GameLog::LogError("first");
    GameLog::LogError("second");

    const auto lines = ReadLines(LogFolder() / GameLog::LogFileName);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "[E]first");
    const auto second = std::find(lines.begin(), lines.end(), "[E]second");
    ASSERT_NE(second, lines.end());
    // The first message is at index 0, so an index above 1 for the second means that at least one
    // stack line lies between them.
    ASSERT_GT(second - lines.begin(), 1) << "no stack after the first line";
    for (auto it = lines.begin() + 1; it != second; ++it)
        EXPECT_NE(it->find("[0x"), std::string::npos) << *it;
    EXPECT_GT(lines.end() - second, 1) << "no stack after the second line";
}

TEST_F(GameLogTest, FailureToOpenIsReportedAndTheNextLineTriesAgain) {
    GameLog::EnableLogFile = true;
    GameLog::EnableLogStack = false;
    // A regular file cannot have children, so creating a folder below it fails on every platform.
    std::ofstream(data_.path() / "blocker") << "a file where a folder should be";

    // The message still reaches the console, followed by a separate report of the failure.
    // Clearing at the end lets the next call count its own two lines.
    const auto expectReported = [&](const char* why) {
        console_.ExpectError("> x");
        console_.ExpectError("LogToCache() ");
        const auto lines = console_.Lines();
        ASSERT_EQ(lines.size(), 2u) << why;
        EXPECT_EQ(lines[0].text, "> x") << why;
        EXPECT_EQ(lines[1].level, LogLevel::Error) << why;
        EXPECT_EQ(lines[1].text.rfind("LogToCache() ", 0), 0u) << why << ": " << lines[1].text;
        EXPECT_TRUE(GameLog::LogFileName.empty()) << why;
        console_.Clear();
    };

    GameLog::LogError("x");  // InitGameLog not called: no folder
    expectReported("no folder");
    GameLog::LogFileDir = (data_.path() / "blocker" / "Log").string() + "/";
    GameLog::LogError("x");
    expectReported("folder cannot be made");

    // Moves the clock from second 09 to 11, which shows that the name comes from the attempt that
    // succeeds and not from the first one.
    clock_->AdvanceMillis(2000);
    // Replaces the unusable LogFileDir, after which "y" opens a file. The two failed "x" lines are
    // not made up for, so "y" is its only line.
    GameLog::InitGameLog();
    console_.ExpectError("> y");
    GameLog::LogError("y");
    EXPECT_EQ(console_.Lines().size(), 1u);
    EXPECT_EQ(GameLog::LogFileName, "2024_03_05_18_07_11.log");
    EXPECT_EQ(ReadLines(LogFolder() / "2024_03_05_18_07_11.log"), std::vector<std::string>{"[E]y"});
}

TEST_F(GameLogTest, LinesFromSeveralThreadsStayWhole) {
    GameLog::InitGameLog();
    GameLog::EnableLogFile = true;
    GameLog::EnableLogStack = false;
    constexpr int kThreads = 8;
    constexpr int kLines = 200;

    console_.ExpectErrors(kThreads * kLines);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value, because the loop changes it while the threads are already
        // running.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) GameLog::LogError("w", "{0}-{1}", t, i);
        });
    }
    for (auto& thread : threads) thread.join();

    // A set is used because the order between threads is open: 8 * 200 = 1600 distinct lines. Its
    // size is compared with the raw line count first, since a set would hide a line written twice.
    std::set<std::string> expected;
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLines; ++i)
            expected.insert("[E] [w]::" + std::to_string(t) + "-" + std::to_string(i));
    }
    const auto lines = ReadLines(LogFolder() / GameLog::LogFileName);
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()), expected);
}

TEST_F(GameLogTest, CompiledInOperationsEvaluateTheirArguments) {
    int evaluated = 0;
    const auto arg = [&] {
        ++evaluated;
        return std::string("x");
    };
    GAME_LOG(arg());
    GAME_LOG_FORMAT("{0}", arg());
    GAME_LOG_WARNING("t", arg());
    GAME_LOG_WARNING_FORMAT("{0}", arg());
    GAME_LOG_COLOR(arg(), engine::Color{});
    // Here the condition is evaluated although an assert writes nothing, hence six evaluations but
    // five console lines.
    GAME_LOG_ASSERT(arg().empty(), "m");
    EXPECT_EQ(evaluated, 6);
    EXPECT_EQ(console_.Lines().size(), 5u);
}

TEST_F(GameLogTest, LaunchPreparesTheLogFolder) {
    ph::GameLaunch::Launch();
    // SetUp left LogFileDir empty, so this value can only come from Launch. It ends in a slash.
    EXPECT_EQ(GameLog::LogFileDir, engine::Application::persistentDataPath() + "/Log/");
}

}  // namespace
