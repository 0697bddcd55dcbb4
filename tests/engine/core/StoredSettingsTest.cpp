/*
 * Checks that settings held in memory and their JSON file stay in step. The fixture forgets the
 * held values before and after a test, and ReloadForTests stands in for a new run, so whatever is
 * read after it must have come from the disk. Helpers read and write the raw file, which lets the
 * tests compare exact text and plant contents that the setters would not produce. The later tests
 * cover broken files, a write that fails halfway, and a change of data folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/StoredSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::StoredSettings;

class StoredSettingsTest : public test_support::EngineTest {
protected:
    // StoredSettings is used through static calls, so values loaded by one test would still be
    // held in the next one. Dropping them on both sides keeps the tests independent of their
    // order.
    StoredSettingsTest() { StoredSettings::ReloadForTests(); }
    ~StoredSettingsTest() override { StoredSettings::ReloadForTests(); }

    // A missing file gives an empty text here, not a failure, so a comparison with the expected
    // JSON also proves that the file exists.
    static std::string FileText() {
        std::ifstream in(StoredSettings::FilePath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The folder may not exist before the first write. The unnamed stream closes at the end of its
    // statement, so the text is on the disk before the next read.
    static void WriteFile(const std::string& text) {
        std::filesystem::create_directories(StoredSettings::FilePath().parent_path());
        std::ofstream(StoredSettings::FilePath()) << text;
    }
};

TEST_F(StoredSettingsTest, ValuesKeepTheirKindAcrossRunsInOnePrivateFile) {
    EXPECT_FALSE(StoredSettings::HasKey("SeeInterNum"));
    EXPECT_EQ(StoredSettings::GetInt("SeeInterNum"), 0);
    // The lowest int is spelled as a subtraction because 2147483648 alone does not fit an int. It
    // must come back unchanged as a default.
    EXPECT_EQ(StoredSettings::GetInt("SeeInterNum", -2147483647 - 1), std::numeric_limits<int>::min());
    EXPECT_FALSE(std::filesystem::exists(StoredSettings::FilePath()));  // reading writes nothing

    StoredSettings::SetInt("SeeInterNum", 3);
    StoredSettings::SetFloat("volume", 0.1f);
    // A whole float must be written as 2.0, not 2. The decimal point is what tells it from an int
    // after a reload.
    StoredSettings::SetFloat("whole", 2.0f);
    StoredSettings::SetString("name", "é \"quoted\"");
    StoredSettings::SetInt("SeeInterNum", 4);  // replaces, keeps its place
    // On the disk at once, without a Save.
    EXPECT_EQ(FileText(), R"({"SeeInterNum":4,"volume":0.1,"whole":2.0,"name":"é \"quoted\""})");
    struct stat st {};
    ASSERT_EQ(::stat(StoredSettings::FilePath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    StoredSettings::ReloadForTests();  // the next run
    EXPECT_EQ(StoredSettings::GetInt("SeeInterNum"), 4);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("volume"), 0.1f);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("whole"), 2.0f);
    EXPECT_EQ(StoredSettings::GetString("name"), "é \"quoted\"");

    // A key read as another kind than it holds gives the default.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Kinds are not converted into each other: SeeInterNum holds the int 4, yet GetFloat gives the
    // default -1, not 4.0.
    for (const Case& c : std::vector<Case>{{"SeeInterNum", 4, -1, "-"},
                                           {"whole", -1, 2.0f, "-"},
                                           {"name", -1, -1, "é \"quoted\""},
                                           {"missing", -1, -1, "-"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(StoredSettings::GetInt(c.key, -1), c.asInt);
        EXPECT_FLOAT_EQ(StoredSettings::GetFloat(c.key, -1), c.asFloat);
        EXPECT_EQ(StoredSettings::GetString(c.key, "-"), c.asString);
    }

    StoredSettings::DeleteKey("volume");
    StoredSettings::DeleteKey("volume");  // nothing held: nothing happens
    StoredSettings::ReloadForTests();
    EXPECT_FALSE(StoredSettings::HasKey("volume"));
    EXPECT_TRUE(StoredSettings::HasKey("whole"));
    StoredSettings::DeleteAll();
    StoredSettings::ReloadForTests();
    EXPECT_FALSE(StoredSettings::HasKey("SeeInterNum"));
    EXPECT_EQ(FileText(), "{}");
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(StoredSettingsTest, NumbersNoIntHoldsReadAsTheDefault) {
    // Written by hand because SetInt takes an int and could not store 3000000000. The largest int
    // is 2147483647, and 1e300 is far beyond the float limit of about 3.4e38.
    WriteFile(R"({"big": 3000000000, "low": -3000000000, "huge": 1e300, "neg": -5, "max": 2147483647})");
    EXPECT_EQ(StoredSettings::GetInt("big", 7), 7);
    EXPECT_EQ(StoredSettings::GetInt("low", 7), 7);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("huge", 7), 7);
    EXPECT_EQ(StoredSettings::GetInt("neg", 7), -5);
    EXPECT_EQ(StoredSettings::GetInt("max", 7), 2147483647);
}

TEST_F(StoredSettingsTest, AnUnreadableFileIsKeptAsideAndTheSettingsStartEmpty) {
    // A cut-off object, valid JSON that is not an object, and an empty file are all treated alike.
    for (const char* text : {"{\"SeeInterNum\": 3", "[1, 2]", ""}) {
        SCOPED_TRACE(text);
        // Forgets the 1 set at the end of the previous pass. With it still held, GetInt would
        // answer from memory and the new file would not be read.
        StoredSettings::ReloadForTests();
        console.Clear();
        console.ExpectErrors(1);
        WriteFile(text);
        EXPECT_EQ(StoredSettings::GetInt("SeeInterNum", -1), -1);
        ASSERT_EQ(console.Errors().size(), 1u);
        EXPECT_NE(console.Errors()[0].find("StoredSettings.json.bad"), std::string::npos)
            << console.Errors()[0];
        std::ifstream aside(StoredSettings::FilePath().string() + ".bad");
        std::stringstream kept;
        kept << aside.rdbuf();
        EXPECT_EQ(kept.str(), text);  // the latest unreadable copy
        EXPECT_FALSE(std::filesystem::exists(StoredSettings::FilePath()));
        StoredSettings::SetInt("SeeInterNum", 1);
        EXPECT_EQ(FileText(), R"({"SeeInterNum":1})");
    }
}

TEST_F(StoredSettingsTest, AFailedWriteKeepsTheValueForTheNextWrite) {
    StoredSettings::SetInt("a", 0);
    // The write stops before the new file replaces the old one, so the disk keeps 0 while memory
    // already holds 1. The fail point is set once here, and the SetInt of b below succeeds again.
    engine::AtomicFile::SetFailPointForTests(engine::AtomicFile::FailPoint::CrashBeforeRename);
    console.ExpectErrors(1);
    StoredSettings::SetInt("a", 1);
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors()[0].find("StoredSettings.json"), std::string::npos) << console.Errors()[0];
    EXPECT_EQ(FileText(), R"({"a":0})");
    EXPECT_EQ(StoredSettings::GetInt("a"), 1);
    // Writing one key writes the whole set, which is how the 1 that failed to reach the disk gets
    // there now.
    StoredSettings::SetInt("b", 2);
    EXPECT_EQ(FileText(), R"({"a":1,"b":2})");
    EXPECT_TRUE(StoredSettings::Save());
}

TEST_F(StoredSettingsTest, EachDataFolderHasItsOwnSettings) {
    StoredSettings::SetInt("a", 1);
    test_support::TempFolder other;
    engine::Application::SetPersistentDataPath(other.path());
    EXPECT_FALSE(StoredSettings::HasKey("a"));
    StoredSettings::SetInt("a", 2);
    engine::Application::SetPersistentDataPath(dataDir.path() / "data");
    EXPECT_EQ(StoredSettings::GetInt("a"), 1);
}

}  // namespace
