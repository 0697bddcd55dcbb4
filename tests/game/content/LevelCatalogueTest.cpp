/*
 * A catalogue text is parsed into a OneTypesLevelConfig and then asked for URLs, positions, level
 * numbers and names. The central rule is that an entry refused for an unsafe name stays in the
 * list as unusable, because level numbers are derived from positions. Names depend on the language
 * set in ILUtil, which is global state and is put back to English afterwards. The last test covers
 * the packaged paths, which are built from ids and file names without any catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/localization/ILUtil.h"
#include "game/content/OneTypesLevelConfig.h"
#include "game/content/PackagePictureConfig.h"
#include "support/ConsoleCapture.h"

namespace ph {
namespace {

// The sample mixes normal and awkward entries: an empty and an absent "a_g", a map id that leaves
// its folder, an empty thumbnail and an unknown key. Only the unsafe id makes its level unusable;
// the unknown key in "attic" has to be tolerated.
constexpr const char* kCatalogue = R"({
  "levelsType": 1,
  "url_base": "https://store.example/match",
  "base_map_dir": "{platform}/map/{platform}",
  "base_scene_dir": "scene",
  "adapter_dir": "adapter/{platform}",
  "treasure_pos_dir": "pos",
  "thumbnail_dir": "thumb/{platform}",
  "level_datas": [
    {"map_id": "ocean", "base_map": {"name": "ocean_map.ab", "a_g": "17", "i_g": "3"},
     "base_scene": {"name": "ocean_scene.ab", "a_g": ""}, "adapter": {"name": "ocean_adapter.ab"},
     "treasure_pos": {"name": "ocean_pos.json", "a_g": "5"}, "thumbnail": "ocean",
     "multilingual": {"en": "Ocean", "_is": "Haf", "zh": "海洋"}},
    {"map_id": "../escape", "thumbnail": "x"},
    {"map_id": "forest", "thumbnail": ""},
    {"map_id": "attic", "thumbnail": "attic", "unknownKey": 1}
  ]
})";

TEST(LevelCatalogueTest, UrlsFollowTheCatalogueRules) {
    test_support::ConsoleCapture console;
    console.ExpectError("> Match.json: level 2 is unusable");
    const auto c = OneTypesLevelConfig::Parse(kCatalogue, "Match.json");
    EXPECT_EQ(c.levelsType, ELevelType::Match);
    ASSERT_EQ(c.LevelCount(), 4);  // the unsafe map id keeps its place, unusable
    EXPECT_FALSE(c.GetLevelData(1)->IsUsable());
    EXPECT_FALSE(console.Errors().empty());
    const LevelData& ocean = *c.GetLevelData("ocean");
    struct Case {
        std::string url;
        std::string expected;
    };
    // A URL is the base, the directory and the file name, with "?generation=" added when "a_g" has
    // a value. For the ocean map both {platform} marks become "android" and "17" is appended. The
    // scene's empty "a_g" and the adapter's absent one add nothing. Thumbnail URLs differ:
    // {platform} stays as written and ".png" is appended, even to an empty name.
    for (const Case& u : std::vector<Case>{
             {c.GetMapUrl(ocean), "https://store.example/match/android/map/android/ocean_map.ab?generation=17"},
             {c.GetSceneUrl(ocean), "https://store.example/match/scene/ocean_scene.ab"},
             {c.GetAdapterUrl(ocean), "https://store.example/match/adapter/android/ocean_adapter.ab"},
             {c.GetTreasurePosUrl(ocean), "https://store.example/match/pos/ocean_pos.json?generation=5"},
             {c.GetThumbnailUrl(ocean), "https://store.example/match/thumb/{platform}/ocean.png"},
             {c.GetThumbnailUrl(*c.GetLevelData("forest")), "https://store.example/match/thumb/{platform}/.png"},
         }) {
        EXPECT_EQ(u.url, u.expected);
    }
    // Indexes start at 0 and count the unusable entry, so "attic" is 3 and not 2.
    EXPECT_EQ(c.GetLevelIndex("attic"), 3);
    EXPECT_EQ(c.GetLevelIndex("nowhere"), -1);
    EXPECT_EQ(c.GetLevelData(4), nullptr);
    EXPECT_EQ(c.GetLevelData(-1), nullptr);
    EXPECT_EQ(c.GetLevelIndexText(ocean), "Level 1");
    LevelData stranger;
    // The shown number is the index plus one. A record that is not in the catalogue has index -1
    // and so reads "Level 0".
    EXPECT_EQ(c.GetLevelIndexText(stranger), "Level 0");
}

TEST(LevelCatalogueTest, AnUnsafeEntryKeepsItsPlaceSoTheLevelsAfterItKeepTheirNumbers) {
    struct Case {
        const char* label;
        const char* entry;
    };
    // The refused values cover parent folders, separators, an empty id, control characters and the
    // thumbnail name. In the fourth row \n is a JSON escape inside a raw string, so it turns into
    // a real line break only when the text is parsed.
    for (const Case& c : std::vector<Case>{
             {"map id leaving the folder", R"({"map_id": "../../escape", "thumbnail": "x"})"},
             {"map id with a folder", R"({"map_id": "a/b", "thumbnail": "x"})"},
             {"empty map id", R"({"map_id": "", "thumbnail": "x"})"},
             {"map id with a line break", R"({"map_id": "x\nforged log line", "thumbnail": "x"})"},
             {"thumbnail leaving the folder", R"({"map_id": "forest", "thumbnail": "../forest"})"},
         }) {
        SCOPED_TRACE(c.label);
        test_support::ConsoleCapture console;
        console.ExpectErrors(1);
        // The bad entry is placed between two good ones. If it were dropped, "attic" would move to
        // index 1 and be shown as "Level 2" instead of "Level 3".
        const std::string text = std::string(R"({"level_datas": [{"map_id": "ocean", "thumbnail": "ocean"}, )") +
                                 c.entry + R"(, {"map_id": "attic", "thumbnail": "attic"}]})";
        const auto config = OneTypesLevelConfig::Parse(text, "Find_It.json");
        ASSERT_EQ(config.LevelCount(), 3);
        EXPECT_TRUE(config.GetLevelData(0)->IsUsable());
        EXPECT_FALSE(config.GetLevelData(1)->IsUsable());
        EXPECT_TRUE(config.GetLevelData(2)->IsUsable());
        EXPECT_EQ(config.GetLevelIndex("attic"), 2);
        EXPECT_EQ(config.GetLevelIndexText(*config.GetLevelData("attic")), "Level 3");
        // An unusable entry is not found by its id, so nothing opens its files by that road.
        EXPECT_EQ(config.GetLevelData(config.GetLevelData(1)->map_id), nullptr);
        // The log names the file and the position; the name from outside is not repeated.
        ASSERT_EQ(console.Errors().size(), 1u);
        const std::string line = console.Errors()[0];
        EXPECT_NE(line.find("Find_It.json: level 2 is unusable"), std::string::npos) << line;
        EXPECT_EQ(line.find("escape"), std::string::npos) << line;
        // Repeating the id in the log would let its line break start a line that looks like a
        // separate message.
        EXPECT_EQ(line.find("forged"), std::string::npos) << line;
    }
}

TEST(LevelCatalogueTest, NamesFallBackToEnglishThenTheMapId) {
    test_support::ExpectError("> Match.json: level 2 is unusable");  // the catalogue's unsafe entry
    const auto c = OneTypesLevelConfig::Parse(kCatalogue, "Match.json");
    // The Icelandic name is stored under "_is" in the catalogue, not under "is", and still has to
    // be found.
    ILUtil::SetCurrentLanguage(ILLanguage::Icelandic);
    EXPECT_EQ(c.GetLevelNameText("ocean"), "Haf");
    ILUtil::SetCurrentLanguage(ILLanguage::Chinese);
    EXPECT_EQ(c.GetLevelNameText("ocean"), "海洋");
    ILUtil::SetCurrentLanguage(ILLanguage::French);
    // Ocean has no French name, so English is used. Forest has no names at all and falls back to
    // its map id.
    EXPECT_EQ(c.GetLevelNameText("ocean"), "Ocean");
    EXPECT_EQ(c.GetLevelNameText("forest"), "forest");
    // The language is shared by the whole process, so leaving French set would change the names
    // seen by tests that run later.
    ILUtil::SetCurrentLanguage(ILLanguage::English);
}

TEST(LevelCatalogueTest, BrokenCataloguesNameTheirFile) {
    // The three texts are malformed JSON, valid JSON that is not an object, and an empty file.
    // Each must end in the same exception type, which carries the file name given to Parse.
    for (const char* text : {"{ nope", "[1, 2]", ""}) {
        try {
            OneTypesLevelConfig::Parse(text, "Find_It.json");
            ADD_FAILURE() << text;
        } catch (const ContentFileError& e) {
            EXPECT_EQ(e.file(), "Find_It.json");
        }
    }
}

TEST(LevelCatalogueTest, PackagedPathsFollowTheirRules) {
    const std::string shipped = engine::Application::streamingAssetsPath();
    // The extension decides the form of the path. A ".json" file gets a relative "LevelResources"
    // path with the extension dropped, while other files get a full path below the streaming
    // assets folder.
    EXPECT_EQ(PackagePictureConfig::GetPackageAssetPath("ocean", "TreasurePosAsset.json"),
              "LevelResources/ocean_TreasurePosAsset");
    EXPECT_EQ(PackagePictureConfig::GetPackageAssetPath("ocean", "MapAsset"),
              (std::filesystem::path(shipped) / "Android/ocean_MapAsset").string());
    EXPECT_EQ(PackagePictureConfig::GetPackageAssetABPathChallenge(ChallengeType::Balloon, "7"),
              (std::filesystem::path(shipped) / "Android/balloon/7_balloon.ab").string());
    EXPECT_EQ(PackagePictureConfig::GetPackageThumbnailAssetABPathChallenge(ChallengeType::Thief, "3"),
              "Thumbnail/thief/3");
    EXPECT_EQ(PackagePictureConfig::GetPackageThumbnailAssetABPath("ocean"), "Thumbnail/ocean");
    PackagePictureConfig config;
    config.PictureIDs = {"ocean"};
    config.challengePkgConfigs = {{ChallengeType::Balloon, {"1", "2"}}};
    EXPECT_TRUE(config.IsPackagePicture("ocean"));
    EXPECT_FALSE(config.IsPackagePicture("forest"));
    EXPECT_TRUE(config.IsPackagePkg(ChallengeType::Balloon, "2"));
    // Level "2" is packaged for Balloon only. The lookup has to match the type as well as the
    // number, and a type missing from the table means not packaged.
    EXPECT_FALSE(config.IsPackagePkg(ChallengeType::Thief, "2"));
}

}  // namespace
}  // namespace ph
