// The key-value stored settings: values read back only as their kind, every change on disk at once,
// an unreadable file kept aside, one file per data folder.

#include "engine/data/StoredSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "support/ContentFiles.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::StoredSettings;

class StoredSettingsTest : public test_support::EngineTest {};

TEST_F(StoredSettingsTest, ValuesReadBackOnlyAsTheKindTheyWereStoredAs) {
    EXPECT_EQ(StoredSettings::GetInt("absent", -2147483647 - 1), -2147483647 - 1);
    StoredSettings::SetInt("count", 3);
    StoredSettings::SetFloat("volume", 0.5f);
    StoredSettings::SetString("name", "ocean");
    EXPECT_EQ(StoredSettings::GetInt("count"), 3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 0.5f);
    EXPECT_EQ(StoredSettings::GetString("name"), "ocean");
    EXPECT_EQ(StoredSettings::GetInt("name", 7), 7);
    EXPECT_EQ(StoredSettings::GetInt("volume", 7), 7);
    EXPECT_EQ(StoredSettings::GetString("count", "x"), "x");
    StoredSettings::SetFloat("whole", 1.0f);
    EXPECT_EQ(StoredSettings::GetInt("whole", 7), 7) << "a float of a whole value is still a float";

    EXPECT_TRUE(StoredSettings::HasKey("count"));
    StoredSettings::DeleteKey("count");
    EXPECT_FALSE(StoredSettings::HasKey("count"));
    StoredSettings::DeleteAll();
    EXPECT_FALSE(StoredSettings::HasKey("name"));
}

TEST_F(StoredSettingsTest, EveryChangeIsOnDiskAtOnceForItsUserOnly) {
    StoredSettings::SetInt("IsShowMatchRed", 1);
    const std::string file = StoredSettings::FilePath();
    EXPECT_EQ(test_support::ReadTextFile(file), R"({"IsShowMatchRed":1})");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Another data folder has settings of its own; going back reads the first file again.
    const fs::path first = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(dataDir.path() / "other");
    EXPECT_FALSE(StoredSettings::HasKey("IsShowMatchRed"));
    engine::Application::SetPersistentDataPath(first);
    EXPECT_EQ(StoredSettings::GetInt("IsShowMatchRed"), 1);
}

TEST_F(StoredSettingsTest, AFileThatDoesNotParseIsKeptAsideAndTheSettingsStartEmpty) {
    // The settings of this folder are read when it is first used, so the file is put there first.
    const fs::path folder = dataDir.path() / "bad";
    test_support::WriteTextFile(folder / "StoredSettings.json", "{\"a\": 1,");
    engine::Application::SetPersistentDataPath(folder);
    EXPECT_FALSE(StoredSettings::HasKey("a"));
    EXPECT_EQ(test_support::ReadTextFile(folder / "StoredSettings.json.bad"), "{\"a\": 1,");
    bool logged = false;
    for (const auto& e : console.Errors()) logged |= e.find("StoredSettings.json.bad") != std::string::npos;
    EXPECT_TRUE(logged);
    StoredSettings::SetInt("b", 2);
    EXPECT_EQ(test_support::ReadTextFile(folder / "StoredSettings.json"), R"({"b":2})");
}

}  // namespace
