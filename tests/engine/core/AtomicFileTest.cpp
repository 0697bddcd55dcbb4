/*
 * Runs AtomicFile against real files in a temporary folder. A write puts the whole content in a
 * temporary sibling named after the target, ".tmp-", the process id and a number, then renames it
 * over the target, so readers see the old content or the new, never a mix. The tests check this
 * after success, a simulated crash, errors and competing writers. The last one covers the cleanup
 * that walks a folder and removes temporaries whose process is gone. The fail point is static
 * state shared by all tests, so the fixture resets it after each one.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lists direct children only, folders included, so a forgotten temporary file shows up as an extra
// name in a set comparison.
std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// The id of a process that has ended (a child that exited at once and was reaped).
long DeadPid() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // process.
    if (child == 0) ::_exit(0);
    // Until it is waited for, an ended child stays a zombie whose id still counts as existing, so
    // the wait is what makes the id dead.
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

// Creates missing parent folders as well, which the cleanup test relies on for its nested paths
// and its links.
void Touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "partial";
}

class AtomicFileTest : public ::testing::Test {
protected:
    // An armed fail point outlives the test that set it; without the reset, a test that stopped
    // early would make a write in the next test fail.
    void TearDown() override { AtomicFile::SetFailPointForTests(AtomicFile::FailPoint::None); }

    test_support::TempFolder temp;
};

// The second content is shorter on purpose: overwriting in place would leave the tail of the first
// one behind "short".
TEST_F(AtomicFileTest, CreatesFoldersAndReplacesTheWholeContentLeavingNoTemporaryFiles) {
    const fs::path file = temp.path() / "one" / "two" / "save.json";
    ASSERT_TRUE(AtomicFile::Write(file, std::string_view("a much longer first content")));
    const auto second = AtomicFile::Write(file, std::string_view("short"));
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(second.error.empty());
    EXPECT_EQ(Contents(file), "short");

    // Zero bytes, 0xFF and a newline would expose C-string handling or text conversion on the way
    // to disk.
    const std::array<std::byte, 4> bytes{std::byte{0}, std::byte{0xFF}, std::byte{'\n'}, std::byte{0}};
    ASSERT_TRUE(AtomicFile::Write(file, bytes));
    // The explicit length 4 is needed because the literal starts with a zero byte and would
    // otherwise become an empty string.
    EXPECT_EQ(Contents(file), std::string("\0\xFF\n\0", 4));
    EXPECT_EQ(Names(file.parent_path()), std::set<std::string>{"save.json"});
}

TEST_F(AtomicFileTest, ACrashBeforeTheRenameLeavesTheOldFileIntact) {
    const fs::path file = temp.path() / "settings.json";
    ASSERT_TRUE(AtomicFile::Write(file, std::string_view(R"({"level":7})")));

    // The simulated crash makes Write return a failure instead of ending the process, so the test
    // can look at the disk as an interrupted write leaves it.
    AtomicFile::SetFailPointForTests(AtomicFile::FailPoint::CrashBeforeRename);
    const auto crashed = AtomicFile::Write(file, std::string_view(R"({"level":8,"coins":100})"));
    EXPECT_FALSE(crashed.ok);
    EXPECT_NE(crashed.error.find(file.string()), std::string::npos);

    // Readers still see the complete old content; the new one sits only in the temporary file.
    EXPECT_EQ(Contents(file), R"({"level":7})");
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(temp.path())) {
        if (entry.path() != file) leftovers.push_back(entry.path());
    }
    // Has to be an ASSERT, since the next lines index the first element.
    ASSERT_EQ(leftovers.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(leftovers[0].filename().string().rfind("settings.json.tmp-", 0), 0u);
    EXPECT_EQ(Contents(leftovers[0]), R"({"level":8,"coins":100})");

    // The fail point fires once; the next write goes through.
    ASSERT_TRUE(AtomicFile::Write(file, std::string_view(R"({"level":9})")));
    EXPECT_EQ(Contents(file), R"({"level":9})");
}

TEST_F(AtomicFileTest, FailuresNameTheCauseAndLeaveNothingBehind) {
    std::ofstream(temp.path() / "plain") << "a file, not a folder";
    // The parent "plain" is a regular file, so creating "sub" below it fails with the system's
    // "Not a directory" text.
    const fs::path blockedFolder = temp.path() / "plain" / "sub";
    const auto noFolder = AtomicFile::Write(blockedFolder / "x.json", std::string_view("data"));
    EXPECT_FALSE(noFolder.ok);
    EXPECT_EQ(noFolder.error, "Cannot create the folder " + blockedFolder.string() + ": Not a directory");

    // The rename fails when the target is a folder with files in it.
    const fs::path target = temp.path() / "taken";
    fs::create_directories(target / "inside");
    const auto noRename = AtomicFile::Write(target, std::string_view("data"));
    EXPECT_FALSE(noRename.ok);
    // Only the start of the message is compared; the reason after the colon comes from the system.
    EXPECT_EQ(noRename.error.rfind("Cannot replace " + target.string() + ": ", 0), 0u) << noRename.error;
    // By the time the rename fails the temporary file already exists, so this shows that Write
    // removes it on that path.
    EXPECT_EQ(Names(temp.path()), (std::set<std::string>{"plain", "taken"}));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
}

TEST_F(AtomicFileTest, NewFilesGetTheGivenPermissions) {
    const fs::path file = temp.path() / "secret.json";
    ASSERT_TRUE(
        AtomicFile::Write(file, std::string_view("{}"), fs::perms::owner_read | fs::perms::owner_write));
    // The struct keyword is required because a function named stat hides the type.
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // st_mode also holds the file type; the mask keeps only the permission bits, so 0100600
    // becomes 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AtomicFileTest, ConcurrentWritersEachLeaveAWholeFile) {
    const fs::path file = temp.path() / "shared.txt";
    constexpr int kWriters = 8;
    constexpr int kWritesEach = 25;
    std::vector<std::string> contents;
    // Writer 0 gets 1000 times 'a' and writer 7 gets 1700 times 'h'. Length and letter both
    // differ, so a cut or mixed file equals none of the entries.
    for (int w = 0; w < kWriters; ++w)
        contents.push_back(std::string(1000 + w * 100, static_cast<char>('a' + w)));

    std::vector<std::thread> writers;
    std::atomic<int> failures{0};
    for (int w = 0; w < kWriters; ++w) {
        // w is captured by value because the loop changes it while threads start. The rest is
        // captured by reference, which holds because every thread is joined before those variables
        // go away.
        writers.emplace_back([&, w] {
            for (int i = 0; i < kWritesEach; ++i) {
                if (!AtomicFile::Write(file, std::string_view(contents[static_cast<std::size_t>(w)])))
                    ++failures;
            }
        });
    }
    for (auto& t : writers) t.join();

    EXPECT_EQ(failures.load(), 0);
    const std::string last = Contents(file);
    // Which writer finishes last is open, so any one of the complete contents is accepted.
    EXPECT_NE(std::find(contents.begin(), contents.end(), last), contents.end());
    EXPECT_EQ(Names(temp.path()), std::set<std::string>{"shared.txt"});
}

}  // namespace

namespace {

// A name counts as stale only if it ends in ".tmp-", the id of a dead process, "-" and a number,
// with something before it, and belongs to a regular file inside the folder.
TEST_F(AtomicFileTest, StaleTemporaryFilesGoAndEverythingElseStays) {
    const std::string dead = std::to_string(DeadPid());
    const std::string self = std::to_string(::getpid());
    const fs::path data = temp.path() / "data";
    const fs::path outside = temp.path() / "outside";

    // The second path shows that the walk goes into subfolders. The third holds two suffixes, and
    // the last one decides: the first names live process 1, the last the dead one.
    const std::vector<fs::path> stale = {data / ("save.json.tmp-" + dead + "-0"),
                                         data / "sub" / "deeper" / ("Record.json.tmp-" + dead + "-17"),
                                         data / ("a.tmp-1-2.tmp-" + dead + "-3")};
    // Nearly every entry breaks one rule: a live process, a missing or empty number, no base name,
    // trailing text, upper case, a leading zero or a sign. 99999999999 exceeds the 32-bit maximum
    // 2147483647, so it is no process id. The last two match the pattern but lie outside the
    // cleaned folder.
    std::vector<fs::path> kept = {
        data / "save.json",
        data / ("settings.json.tmp-" + self + "-3"),  // a write of this process in progress
        data / "other.json.tmp-1-0",                  // a live process's
        data / ("save.json.tmp-" + dead),
        data / ("save.json.tmp-" + dead + "-"),
        data / "save.json.tmp--1",
        data / (".tmp-" + dead + "-1"),
        data / ("save.json.tmp-" + dead + "-1.bak"),
        data / ("save.json.TMP-" + dead + "-1"),
        data / ("save.json.tmp-0" + dead + "-1"),
        data / ("save.json.tmp-" + dead + "-01"),
        data / ("save.json.tmp-+" + dead + "-1"),
        data / ("save.json.tmp-" + dead + "-1-2"),
        data / "save.json.tmp-99999999999-1",
        data / ("dir.tmp-" + dead + "-2") / "inner.json",
        outside / ("victim.json.tmp-" + dead + "-6"),
        outside / "folder" / ("victim.json.tmp-" + dead + "-7"),
    };
    // The files come first because Touch also creates the folders in which the links are placed
    // below.
    for (const auto& f : stale) Touch(f);
    for (const auto& f : kept) Touch(f);
    // An empty folder could be deleted by a plain remove call, so its survival shows that the type
    // is checked and not just the name.
    fs::create_directories(data / ("empty.tmp-" + dead + "-4"));  // a folder, not a file
    // Links with our pattern or into a folder with stale files: neither they nor their targets go.
    fs::create_symlink(outside / ("victim.json.tmp-" + dead + "-6"), data / ("link.json.tmp-" + dead + "-5"));
    // A walk that followed folder links would reach the stale-looking file in outside/folder
    // through this one.
    fs::create_directory_symlink(outside / "folder", data / "sub" / "outlink");

    const auto result = AtomicFile::RemoveStaleTemporaries(data);
    EXPECT_EQ(result.errors, std::vector<std::string>{});
    // Compared as sets because the order of directory iteration is unspecified.
    EXPECT_EQ(std::set<fs::path>(result.removed.begin(), result.removed.end()),
              std::set<fs::path>(stale.begin(), stale.end()));
    for (const auto& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : kept) EXPECT_TRUE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::is_directory(data / ("empty.tmp-" + dead + "-4")));
    // is_symlink looks at the link itself, whereas exists would follow it to the target.
    EXPECT_TRUE(fs::is_symlink(data / ("link.json.tmp-" + dead + "-5")));
    EXPECT_TRUE(fs::is_symlink(data / "sub" / "outlink"));

    // A temporary file that a real interrupted write left is of this process: it stays until a
    // later run opens the folder.
    AtomicFile::SetFailPointForTests(AtomicFile::FailPoint::CrashBeforeRename);
    EXPECT_FALSE(AtomicFile::Write(data / "save.json", std::string_view("new")));
    EXPECT_TRUE(AtomicFile::RemoveStaleTemporaries(data).removed.empty());

    // A folder that cannot be read is reported, not thrown.
    const auto missing = AtomicFile::RemoveStaleTemporaries(temp.path() / "missing");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find((temp.path() / "missing").string()), std::string::npos);
}

}  // namespace
