/*
 * Checks a second set of file helpers in which a missing file or folder is an ordinary answer and
 * not an error. Reads give no value for it, and deletes and folder copies still count as success;
 * a file that exists but cannot be read does throw. Writes come in direct and asynchronous forms
 * for text and bytes, and the four are held to the same behaviour. The tests use real files in the
 * data folder and wait for the worker pool before looking at an asynchronous result.
 */
#include "framework/storage/FileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "framework/core/GameLog.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using ph::FileUtil;
using Bytes = FileUtil::Bytes;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Every path below `folder`, relative to it.
std::set<std::string> Tree(const fs::path& folder) {
    // Folders are listed as well as files, so a comparison also shows empty folders and unwanted
    // leftovers. The set makes the order of the directory walk irrelevant.
    std::set<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        out.insert(entry.path().lexically_relative(folder).string());
    }
    return out;
}

class FileUtilTest : public test_support::EngineTest {
protected:
    // Waits for the worker pool to finish its jobs (disk speed varies), then runs one frame.
    void FinishWork() {
        engine::WorkerPool::WaitIdle();
        Frames(1);
    }
    // Lets the work finish before asking for the result. A faulted task throws here, so tests that
    // expect a fault keep the task and call FinishWork themselves.
    template <typename T>
    T Await(const engine::Task<T>& task) {
        FinishWork();
        return task.Result();
    }

    std::string data = engine::Application::persistentDataPath();
};

TEST_F(FileUtilTest, CopyDirSkipsDotAndTildeFilesButNotDotFolders) {
    const std::string from = data + "/from";
    // The skip rule looks at the first character of a file's name and applies at each depth:
    // "~backup.txt" and ".config/.inner" stay behind, "a~b.txt" is copied. For folders the dot has
    // no meaning, and empty ones are copied too.
    Put(from + "/keep.txt", "keep");
    Put(from + "/.hidden", "no");
    Put(from + "/~backup.txt", "no");
    Put(from + "/a~b.txt", "tilde inside is fine");
    Put(from + "/.config/settings.json", "{}");
    Put(from + "/.config/.inner", "no");
    Put(from + "/sub/deeper/leaf.bin", "leaf");
    fs::create_directories(from + "/empty");
    const std::string to = data + "/to";
    Put(to + "/keep.txt", "an older, longer text");
    // Present only in the target. It must survive, as the copy merges into the folder and does not
    // mirror the source.
    Put(to + "/own.txt", "already there");

    EXPECT_TRUE(FileUtil::CopyDir(from, to));
    EXPECT_EQ(Tree(to),
              (std::set<std::string>{"keep.txt", "own.txt", "a~b.txt", ".config", ".config/settings.json",
                                     "sub", "sub/deeper", "sub/deeper/leaf.bin", "empty"}));
    EXPECT_EQ(Contents(to + "/keep.txt"), "keep");
    EXPECT_EQ(Contents(to + "/.config/settings.json"), "{}");
    EXPECT_EQ(Contents(to + "/sub/deeper/leaf.bin"), "leaf");
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(FileUtilTest, CopyDirIgnoresAMissingSourceAndRefusesToCopyIntoItself) {
    // Nothing to copy counts as success and leaves no empty target. Callers who need to know
    // whether the source was there must check it first.
    EXPECT_TRUE(FileUtil::CopyDir(data + "/none", data + "/to"));
    EXPECT_FALSE(fs::exists(data + "/to"));
    EXPECT_TRUE(console.Errors().empty());

    Put(data + "/a/x", "x");
    console.ExpectError("Cannot copy the folder " + data + "/a into itself: " + data + "/a/copy");
    console.ExpectError("Cannot copy the folder " + data + "/a into itself: " + data + "/a/");
    EXPECT_FALSE(FileUtil::CopyDir(data + "/a", data + "/a/copy"));
    // The trailing slash still names the same folder, so the comparison cannot be one of raw
    // strings. Copying a folder into itself could otherwise keep finding the files it has just
    // made.
    EXPECT_FALSE(FileUtil::CopyDir(data + "/a", data + "/a/"));
    EXPECT_EQ(Tree(data + "/a"), std::set<std::string>{"x"});
    EXPECT_EQ(console.Errors().size(), 2u);
    // "/ab" begins with the text "/a", so a simple prefix test would refuse this valid copy.
    EXPECT_TRUE(FileUtil::CopyDir(data + "/a", data + "/ab"));  // a sibling, not inside
}

TEST_F(FileUtilTest, CreateAndDeleteFolders) {
    const std::string dir = data + "/one/two/three";
    EXPECT_TRUE(FileUtil::CreateDir(dir));
    EXPECT_TRUE(fs::is_directory(dir));
    Put(dir + "/old.txt", "old");
    // Creating a folder that exists succeeds and keeps its files.
    EXPECT_TRUE(FileUtil::CreateDir(dir));
    EXPECT_TRUE(fs::exists(dir + "/old.txt"));
    // The second argument asks for an empty folder: old.txt is gone afterwards, so true must not
    // be passed for a folder whose content matters.
    EXPECT_TRUE(FileUtil::CreateDir(dir, true));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));

    EXPECT_TRUE(FileUtil::DeleteDir(data + "/one"));
    EXPECT_FALSE(fs::exists(data + "/one"));
    // Deleting twice succeeds, as the wanted state is already reached.
    EXPECT_TRUE(FileUtil::DeleteDir(data + "/one"));
    EXPECT_TRUE(console.Errors().empty());

    Put(data + "/plain", "");
    console.ExpectErrors(1);
    // A parent that is a plain file is a real failure, so this one returns false and logs.
    EXPECT_FALSE(FileUtil::CreateDir(data + "/plain/sub"));
    EXPECT_EQ(console.Errors(),
              std::vector<std::string>{"Cannot create the folder " + data + "/plain/sub: Not a directory"});
}

TEST_F(FileUtilTest, FilesThatAreMissingAreOrdinaryAnswers) {
    const std::string file = data + "/f.bin";
    EXPECT_FALSE(FileUtil::Exists(file));
    EXPECT_EQ(FileUtil::ReadFile(file), std::nullopt);
    EXPECT_TRUE(FileUtil::DeleteFile(file));

    // The explicit length keeps the leading zero byte, which would otherwise make the string
    // empty. Together with 0xFF it shows that bytes come back unchanged.
    Put(file, std::string("\0\x01\xFF", 3));
    EXPECT_TRUE(FileUtil::Exists(file));
    EXPECT_EQ(FileUtil::ReadFile(file), (Bytes{0x00, 0x01, 0xFF}));
    EXPECT_TRUE(FileUtil::DeleteFile(file));
    EXPECT_FALSE(fs::exists(file));

    // Folders are not files.
    EXPECT_FALSE(FileUtil::Exists(data));
    EXPECT_EQ(FileUtil::ReadFile(data), std::nullopt);
    EXPECT_EQ(FileUtil::ReadFile(file + "/under-a-missing-file"), std::nullopt);
    // The result says that no file is left at the path, not that something was deleted; the folder
    // itself stays.
    EXPECT_TRUE(FileUtil::DeleteFile(data));
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(console.Errors().empty());

    // A file that exists but cannot be read is a failure.
    EXPECT_THROW(FileUtil::ReadFile("/proc/self/mem"), ph::FileReadError);
}

TEST_F(FileUtilTest, AsyncReads) {
    const std::string file = data + "/r.bin";
    Put(file, "abc");
    EXPECT_EQ(Await(FileUtil::ReadFileAsync(file)), (Bytes{'a', 'b', 'c'}));
    // A missing file completes the task normally with no value; only the failed read below faults
    // it.
    EXPECT_EQ(Await(FileUtil::ReadFileAsync(data + "/none")), std::nullopt);

    auto failing = FileUtil::ReadFileAsync("/proc/self/mem");
    FinishWork();
    EXPECT_TRUE(failing.IsFaulted());
}

TEST_F(FileUtilTest, EveryWriteCreatesTheFolderAndReplacesTheWholeFile) {
    // Gives the four write functions one shape, so a single loop can hold them to the same rules.
    struct Writer {
        const char* name;
        std::function<bool(const std::string&, const std::string&)> write;
    };
    // Captured by reference in the writers below, so it has to be declared before them and live as
    // long.
    const auto bytesOf = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    const std::vector<Writer> writers = {
        {"text", [](const std::string& f,
                    const std::string& s) { return FileUtil::WriteFile(f, std::string_view(s)); }},
        {"bytes",
         [&](const std::string& f, const std::string& s) { return FileUtil::WriteFile(f, bytesOf(s)); }},
        {"async text",
         [&](const std::string& f, const std::string& s) { return Await(FileUtil::WriteFileAsync(f, s)); }},
        {"async bytes", [&](const std::string& f,
                            const std::string& s) { return Await(FileUtil::WriteFileAsync(f, bytesOf(s))); }},
    };
    for (const Writer& w : writers) {
        // A folder per writer: with a shared one, the first writer would create it and the others
        // would never have to.
        const std::string file = data + "/" + w.name + "/sub/save.json";
        EXPECT_TRUE(w.write(file, "{\"coins\": 1000, \"name\": \"Zoë\"}")) << w.name;
        // Shorter than the first text, so leftover bytes would show.
        EXPECT_TRUE(w.write(file, "{}")) << w.name;
        EXPECT_EQ(Contents(file), "{}") << w.name;
    }
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(FileUtilTest, FailedWritesAreLoggedAndReportedWithoutFaulting) {
    Put(data + "/plain", "");
    const std::string file = data + "/plain/sub/save.json";
    // The line carries the log prefix and the reason only; the four kinds of write produce the
    // same one.
    const std::string logged =
        ph::GameLog::PreFix + "Cannot create the folder " + data + "/plain/sub: Not a directory";
    // One expected error per write, announced before the writes start.
    for (int write = 0; write < 4; ++write) console.ExpectError(logged);

    EXPECT_FALSE(FileUtil::WriteFile(file, std::string_view("{}")));
    EXPECT_FALSE(FileUtil::WriteFile(file, Bytes{1}));
    auto text = FileUtil::WriteFileAsync(file, std::string("{}"));
    auto bytes = FileUtil::WriteFileAsync(file, Bytes{1});
    FinishWork();
    // A failed asynchronous write completes normally with false. Code that only waits for the
    // task, or only catches exceptions, would miss the failure; the result has to be checked.
    EXPECT_TRUE(text.IsCompletedSuccessfully());
    EXPECT_TRUE(bytes.IsCompletedSuccessfully());
    EXPECT_FALSE(text.Result());
    EXPECT_FALSE(bytes.Result());
    EXPECT_EQ(console.Errors(), std::vector<std::string>(4, logged));
}

}  // namespace
