/*
 * Runs the file helpers against real files under the app's data folder and checks both the results
 * and the exact log lines. Writes, deletes and folder copies report failure through their return
 * value and an error in the log, while reads throw or fault their task, so callers handle the two
 * groups differently. Files are prepared and inspected with plain streams, which keeps a fault in
 * the helpers from hiding itself. Asynchronous reads need the worker pool to drain and a frame to
 * run before their result is looked at.
 */
#include "framework/storage/FileTools.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using ph::FileReadError;
using ph::FileTools;

// Binary mode keeps each byte as stored. A file that cannot be opened reads as an empty string, so
// an expected empty text does not prove that the file exists.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The unnamed stream is closed at the end of its statement, so the
// file is complete when this returns.
void Put(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class FileToolsTest : public test_support::EngineTest {
protected:
    // The fail point is static and would make the writes of later tests fail as well.
    void TearDown() override {
        engine::AtomicFile::SetFailPointForTests(engine::AtomicFile::FailPoint::None);
    }

    // Waits for the worker pool to finish its jobs (disk speed varies), then runs one frame.
    void FinishWork() {
        engine::WorkerPool::WaitIdle();
        Frames(1);
    }

    std::string data = engine::Application::persistentDataPath();
};

TEST_F(FileToolsTest, WritesCreateTheFolderAndReplaceTheWholeFileWithoutAByteOrderMark) {
    const std::string text = data + "/NativeData/Deep/EnergyData.json";
    ASSERT_TRUE(FileTools::WriteTextFile(text, "{\"energy\": 30, \"name\": \"Ünïcødé\"}"));
    // The second text is shorter on purpose: a write that did not cut the file would leave the
    // tail of the first one behind.
    ASSERT_TRUE(FileTools::WriteTextFile(text, "{}"));
    EXPECT_EQ(Contents(text), "{}");

    const std::string bytes = data + "/Bytes/Sub/blob.bin";
    ASSERT_TRUE(FileTools::WriteBytesFile(bytes, std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(FileTools::WriteBytesFile(bytes, std::vector<std::uint8_t>{9, 0}));
    // The length is given because the second byte is zero and would otherwise end the string after
    // one.
    EXPECT_EQ(Contents(bytes), std::string("\x09\x00", 2));

    ASSERT_TRUE(FileTools::WriteTextFile(text, "ä"));
    // Exactly the two UTF-8 bytes of the letter; a byte order mark would put three more in front.
    EXPECT_EQ(Contents(text), "\xC3\xA4");
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(FileToolsTest, AWriteThatCannotCreateItsFolderIsLoggedAndReported) {
    // A plain file takes the place of the parent folder, so creating the folder fails with "Not a
    // directory" whatever the user's permissions.
    Put(data + "/plain", "a file where a folder should be");
    const std::string folder = data + "/plain/Sub";
    const std::string reason = "Cannot create the folder " + folder + ": Not a directory";
    console.ExpectErrors(2);

    EXPECT_FALSE(FileTools::WriteTextFile(folder + "/a.json", "{}"));
    EXPECT_FALSE(FileTools::WriteBytesFile(folder + "/b.bin", std::vector<std::uint8_t>{1}));
    // Each failed write logs one entry of two lines: the kind of write with the full path, then
    // the reason, which names the folder and not the file.
    EXPECT_EQ(console.Errors(), (std::vector<std::string>{
                                    "Write Text fail: " + folder + "/a.json\n" + reason,
                                    "Write byte fail: " + folder + "/b.bin\n" + reason,
                                }));
}

TEST_F(FileToolsTest, AnInterruptedWriteKeepsTheOldTextReadable) {
    const std::string file = data + "/Save/progress.json";
    ASSERT_TRUE(FileTools::WriteTextFile(file, R"({"level":3})"));
    // Simulates a stop after the new text was written but before it took the old file's name. The
    // write reports failure and level 3 is still there in full, which a write straight into the
    // file could not promise.
    engine::AtomicFile::SetFailPointForTests(engine::AtomicFile::FailPoint::CrashBeforeRename);
    console.ExpectError("Write Text fail: " + file);
    EXPECT_FALSE(FileTools::WriteTextFile(file, R"({"level":4})"));
    EXPECT_EQ(FileTools::ReadTextFile(file), R"({"level":3})");
}

TEST_F(FileToolsTest, TextReadsDropAByteOrderMarkAndRepairBadSequences) {
    const std::string file = data + "/text.txt";
    struct Case {
        std::string stored;
        std::string read;
    };
    // A mark is dropped only at the very start, and only once. An invalid byte becomes U+FFFD,
    // stored as EF BF BD, so a text read and written back may differ from the original bytes.
    const std::vector<Case> cases = {
        {"\xEF\xBB\xBFhello", "hello"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // only one mark is dropped
        {"no mark \xEF\xBB\xBF inside", "no mark \xEF\xBB\xBF inside"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Put(file, c.stored);
        EXPECT_EQ(FileTools::ReadTextFile(file), c.read);
        // The same rows go through the asynchronous read, which must give the same text as the
        // direct one.
        auto task = FileTools::ReadTextFileAsync(file);
        FinishWork();
        EXPECT_EQ(task.Result(), c.read);
    }
    // The last row left an empty file. That is a valid read of zero bytes, not a failure.
    EXPECT_EQ(FileTools::ReadBytesFile(file), std::vector<std::uint8_t>{});
}

TEST_F(FileToolsTest, ReadFailuresReachTheCaller) {
    const std::string missing = data + "/Missing/none.json";
    try {
        FileTools::ReadTextFile(missing);
        // Reached only if nothing was thrown; without it the test would pass in silence. The try
        // block is there because the exception's path and code are checked too.
        ADD_FAILURE() << "no failure";
    } catch (const FileReadError& e) {
        EXPECT_EQ(e.path(), missing);
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }
    EXPECT_THROW(FileTools::ReadBytesFile(missing), FileReadError);
    EXPECT_THROW(FileTools::ReadBytesFile(data), FileReadError);  // a folder
    // Opens fine, then the read itself fails.
    try {
        // On Linux this opens, but reading at address 0 hits unmapped memory and gives EIO. It
        // covers errors that come up after a successful open.
        FileTools::ReadBytesFile("/proc/self/mem");
        ADD_FAILURE() << "no failure";
    } catch (const FileReadError& e) {
        EXPECT_EQ(e.code().value(), EIO);
    }
}

TEST_F(FileToolsTest, AsyncReadOfAMissingFileFaultsAndCreatesNothing) {
    const std::string missing = data + "/NativeData/none.json";
    auto task = FileTools::ReadTextFileAsync(missing);
    // The failure stays in the task: waiting does not throw, asking for the result does. Code that
    // never looks at the task would not notice it.
    FinishWork();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), FileReadError);
    // Reading must not create the folder as a side effect, the way a write does.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fs::exists(data + "/NativeData"));
}

TEST_F(FileToolsTest, DeleteFileReportsWhatWentWrong) {
    const std::string file = data + "/gone.json";
    Put(file, "x");
    EXPECT_TRUE(FileTools::DeleteFile(file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(console.Errors().empty());

    console.ExpectErrors(2);
    // A second delete of the same file counts as a failure here and is logged. A folder gets the
    // same message and is left in place.
    EXPECT_FALSE(FileTools::DeleteFile(file));
    fs::create_directories(data + "/folder");
    EXPECT_FALSE(FileTools::DeleteFile(data + "/folder"));
    EXPECT_TRUE(fs::is_directory(data + "/folder"));
    EXPECT_EQ(console.Errors(), (std::vector<std::string>{
                                    "Delete file fail is not exists : " + file,
                                    "Delete file fail is not exists : " + data + "/folder",
                                }));
}

TEST_F(FileToolsTest, GetAllFileListsOwnFilesFirstThenEachSubFolderDepthFirst) {
    const std::string a = data + "/a";
    Put(a + "/x", "");
    Put(a + "/b/y", "");
    Put(a + "/b/c/z", "");
    EXPECT_EQ(FileTools::GetAllFile(a), (std::vector<std::string>{a + "/x", a + "/b/y", a + "/b/c/z"}));

    // Siblings come by name; a folder's whole subtree comes before its next sibling.
    Put(a + "/m", "");
    // The new entries are made out of name order, so the lists below show sorting and not creation
    // order: "m" comes before "x" although it was written later.
    Put(a + "/b/c/e/q", "");
    Put(a + "/d/w", "");
    Put(a + "/b/aa", "");
    fs::create_directories(a + "/b/empty");
    // The trailing slash must not show up doubled in the results. The empty folder adds nothing to
    // the files but does appear in the folder list below.
    EXPECT_EQ(FileTools::GetAllFile(a + "/"),
              (std::vector<std::string>{a + "/m", a + "/x", a + "/b/aa", a + "/b/y", a + "/b/c/z",
                                        a + "/b/c/e/q", a + "/d/w"}));
    EXPECT_EQ(FileTools::GetAllDirectory(a),
              (std::vector<std::string>{a + "/b", a + "/b/c", a + "/b/c/e", a + "/b/empty", a + "/d"}));
    // Direct children only; "b/c" and "b/empty" are left out.
    EXPECT_EQ(FileTools::GetChildDirectory(a), (std::vector<std::string>{a + "/b", a + "/d"}));
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(FileToolsTest, ListingsOfAMissingFolder) {
    const std::string missing = data + "/nowhere";
    Put(data + "/file", "");
    console.ExpectErrors(2);
    // No value means that there was no folder to list, which a caller can tell from an empty list.
    // A plain file at the path is treated the same way, and both are logged.
    EXPECT_EQ(FileTools::GetAllFile(missing), std::nullopt);
    EXPECT_EQ(FileTools::GetAllFile(data + "/file"), std::nullopt);
    EXPECT_EQ(console.Errors(),
              (std::vector<std::string>{"不存在的文件夹：" + missing, "不存在的文件夹：" + data + "/file"}));
    // The folder listings make no such difference: a missing folder simply gives an empty list.
    EXPECT_TRUE(FileTools::GetAllDirectory(missing).empty());
    EXPECT_TRUE(FileTools::GetChildDirectory(missing).empty());
}

TEST_F(FileToolsTest, CopyFolderPutsTheSourceFolderInsideTheTarget) {
    const std::string from = data + "/Download/Pack";
    Put(from + "/x.png", "pixels");
    Put(from + "/sub/y.json", "{}");
    const std::string to = data + "/Installed";
    // The target already holds a longer file of the same name, so the copy has to replace it
    // completely.
    Put(to + "/Pack/x.png", "older and longer pixels");

    // The last part of the source path is kept: "Download/Pack" copied to "Installed" ends up as
    // "Installed/Pack", not spread over "Installed" itself.
    EXPECT_TRUE(FileTools::CopyFolder(from, to));
    EXPECT_EQ(Contents(to + "/Pack/x.png"), "pixels");
    EXPECT_EQ(Contents(to + "/Pack/sub/y.json"), "{}");

    std::vector<std::string> info;
    for (const auto& line : console.Lines()) {
        if (line.level == engine::LogLevel::Info) info.push_back(line.text);
    }
    // The copy logs the source's parent folder first and then each target file, in the listing
    // order of files before sub-folders.
    EXPECT_EQ(info,
              (std::vector<std::string>{data + "/Download", to + "/Pack/x.png", to + "/Pack/sub/y.json"}));
}

TEST_F(FileToolsTest, CopyFolderOfAMissingSourceCopiesNothing) {
    console.ExpectErrors(1);
    // A missing source is an error here, and the target folder is not created either.
    EXPECT_FALSE(FileTools::CopyFolder(data + "/none", data + "/to"));
    EXPECT_EQ(console.Errors(), std::vector<std::string>{"不存在的文件夹：" + data + "/none"});
    EXPECT_FALSE(fs::exists(data + "/to"));
}

}  // namespace
