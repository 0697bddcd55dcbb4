/*
 * Pins down which paths DataPath accepts below the persistent data folder. The checks go from a
 * single name, to a whole relative path, to the place a path really leads to once ".." and
 * symbolic links are followed. Resolve answers a refused path with nullopt and one logged error,
 * so tests announce the errors they expect to the console capture before calling it.
 */
#include "engine/core/DataPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::DataPath;

// The data folder is a child of the temporary folder, which leaves room for siblings such as
// "outside" that lie beyond it but are still part of the test's own tree.
class DataPathTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Application::SetPersistentDataPath(data())); }

    fs::path data() const { return temp.path() / "data"; }

    test_support::TempFolder temp;
    test_support::ConsoleCapture console;
};

TEST_F(DataPathTest, SafeNames) {
    for (const char* name : {"EnergyData.json", "a", "A-z_0.9", ".hidden", "v1.2.3", "-"}) {
        EXPECT_TRUE(DataPath::IsSafeName(name)) << name;
    }
    // A leading dot is allowed, but two dots in a row are refused anywhere in the name, even in
    // "a..b".
    for (const char* name :
         {"", ".", "..", "a..b", "..x", "x..", "a b", "a/b", "a\\b", "é", "a:b", "a\nb", "*"}) {
        EXPECT_FALSE(DataPath::IsSafeName(name)) << name;
    }
    // The limit is inclusive: exactly kMaxNameLength characters pass, one more fails.
    EXPECT_TRUE(DataPath::IsSafeName(std::string(DataPath::kMaxNameLength, 'n')));
    EXPECT_FALSE(DataPath::IsSafeName(std::string(DataPath::kMaxNameLength + 1, 'n')));
    // The length 3 keeps the zero byte; without it the string would end after "a" and be a valid
    // name.
    EXPECT_FALSE(DataPath::IsSafeName(std::string("a\0b", 3)));
}

TEST_F(DataPathTest, ResolvesSafeRelativePathsUnderTheDataFolder) {
    EXPECT_EQ(DataPath::Resolve("NativeData/EnergyData.json"), data() / "NativeData" / "EnergyData.json");
    // One leading slash is dropped. Joined as it stands, an absolute right-hand path would replace
    // the data folder in std::filesystem; a second slash, as in "//a", is refused.
    EXPECT_EQ(DataPath::Resolve("/NativeData/EnergyData.json"), data() / "NativeData" / "EnergyData.json");
    EXPECT_EQ(DataPath::Resolve("Log"), data() / "Log");
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(DataPathTest, RefusesAndLogsEverythingElse) {
    const std::vector<std::string> refused = {
        "",   "/",   "../x",  "a/../../b", "x\\y",      "a/./b", "./a",  "a//b",
        "a/", "//a", "/../x", "a/b c",     "名字.json", "a/..",  "a;rm",
    };
    for (const std::string& path : refused) {
        console.Clear();
        console.ExpectErrors(1);
        EXPECT_EQ(DataPath::Resolve(path), std::nullopt) << path;
        EXPECT_EQ(console.Errors(), std::vector<std::string>{"Refused data path \"" + path + "\""}) << path;
    }
}

TEST_F(DataPathTest, TheRefusalLineEscapesControlCharacters) {
    console.ExpectErrors(1);
    // The newline is logged as the four characters \x0A, so input cannot start a log line of its
    // own.
    EXPECT_EQ(DataPath::Resolve("a\nfake line"), std::nullopt);
    EXPECT_EQ(console.Errors(), std::vector<std::string>{"Refused data path \"a\\x0Afake line\""});
}

TEST_F(DataPathTest, RefusesAPathThatLeavesThroughASymbolicLink) {
    fs::create_directories(temp.path() / "outside");
    fs::create_directory_symlink(temp.path() / "outside", data() / "link");
    console.ExpectError("Refused data path \"link/x.json\"");
    // The text "link/x.json" is well formed; only following the link shows that it leads outside.
    EXPECT_EQ(DataPath::Resolve("link/x.json"), std::nullopt);
    EXPECT_EQ(console.Errors().size(), 1u);

    // A link that stays inside is fine.
    fs::create_directories(data() / "real");
    fs::create_directory_symlink(data() / "real", data() / "alias");
    // The result keeps the link's name and is not rewritten to the target "real".
    EXPECT_EQ(DataPath::Resolve("alias/x.json"), data() / "alias" / "x.json");
}

TEST_F(DataPathTest, InsideTheDataFolderMeansStrictlyBelowIt) {
    EXPECT_TRUE(DataPath::IsInsideDataFolder(data() / "a"));
    EXPECT_TRUE(DataPath::IsInsideDataFolder(data() / "a" / ".." / "b"));
    EXPECT_FALSE(DataPath::IsInsideDataFolder(data()));
    // This path reduces to the data folder itself, which does not count as inside.
    EXPECT_FALSE(DataPath::IsInsideDataFolder(data() / "a" / ".."));
    EXPECT_FALSE(DataPath::IsInsideDataFolder(data() / ".." / "data2" / "a"));
    // "data2" begins with the text "data", so a plain string prefix comparison would wrongly
    // accept it.
    EXPECT_FALSE(DataPath::IsInsideDataFolder(temp.path() / "data2" / "a"));
    EXPECT_FALSE(DataPath::IsInsideDataFolder("/etc/passwd"));
}

}  // namespace
