/*
 * Drives the crash reporter's log file through its size cap and checks the bytes left in the
 * current and the old copy. The cap is lowered to 40 bytes so that a few short lines reach it. The
 * reporter is one shared instance, so the fixture clears it around each test and gives it a
 * temporary data folder.
 */
#include "sdk/cloud/CrashReporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using sdk::cloud::CrashReporter;

// Binary mode keeps line ends as written, so the comparisons are byte for byte.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CrashReporterTest : public ::testing::Test {
protected:
    CrashReporterTest() {
        EXPECT_TRUE(engine::Application::SetPersistentDataPath(temp.path() / "data"));
        CrashReporter::Instance().Clear();
    }
    // The body runs before `temp` is destroyed, so the reporter is cleared while its folder still
    // exists.
    ~CrashReporterTest() override {
        CrashReporter::Instance().SetMaxLogBytes(0);
        CrashReporter::Instance().Clear();
    }

    fs::path Folder() const { return temp.path() / "data" / "sdk" / "cloud"; }
    // Throws when the folder doesn't exist, so it is only usable after something has been logged.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(Folder())) names.insert(e.path().filename().string());
        return names;
    }

    test_support::TempFolder temp;
};

TEST_F(CrashReporterTest, TheLogIsRotatedAtItsCapKeepingOneOldCopy) {
    EXPECT_EQ(CrashReporter::kMaxLogBytes, 1024u * 1024u);
    CrashReporter& reporter = CrashReporter::Instance();
    reporter.SetMaxLogBytes(40);
    const fs::path log = Folder() / "crash_reports.log";
    const fs::path old = Folder() / "crash_reports.log.1";

    reporter.Log("first line");          // "log first line\n": 15 bytes
    reporter.RecordException("boom 1");  // "non-fatal boom 1\n": 17 bytes, 32 in all
    EXPECT_EQ(Contents(log), "log first line\nnon-fatal boom 1\n");
    EXPECT_FALSE(fs::exists(old));

    reporter.Log("second line");  // 16 more would make 48: rotated first
    EXPECT_EQ(Contents(old), "log first line\nnon-fatal boom 1\n");
    EXPECT_EQ(Contents(log), "log second line\n");

    reporter.Log("third line");   // 31 bytes: fits
    reporter.Log("fourth line");  // would make 47: the second rotation replaces the old copy
    EXPECT_EQ(Contents(old), "log second line\nlog third line\n");
    EXPECT_EQ(Contents(log), "log fourth line\n");
    EXPECT_EQ(Files(), (std::set<std::string>{"crash_reports.log", "crash_reports.log.1"}));

    // A line longer than the cap is cut to it, so neither file grows past it.
    reporter.RecordException(std::string(100, 'x'));
    EXPECT_EQ(Contents(old), "log fourth line\n");
    // The prefix takes 10 bytes and the newline 1, which leaves 29 of the 100 characters under the
    // cap of 40.
    EXPECT_EQ(Contents(log), "non-fatal " + std::string(29, 'x') + "\n");
    EXPECT_LE(fs::file_size(log), 40u);

    // The records in memory are whole.
    EXPECT_EQ(reporter.logLines().size(), 4u);
    // The cut applies to the file only: the report in memory keeps its 100 characters, and the
    // four plain log lines survive both rotations and the third one.
    EXPECT_EQ(reporter.reports().back(), std::string(100, 'x'));
}

}  // namespace
