/*
 * JSON texts are turned into the map and progress records, and the tests check defaults, derived
 * counts and fallbacks. Generic reading goes through SerializeTools, while the Parse methods also
 * take a file name and report unusable text as a ContentFileError that carries it. Totals such as
 * AllCount and FindAllCount are computed from the tables and not read from the text. Item names
 * depend on the global ILUtil language, which is returned to English after use.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/localization/ILUtil.h"
#include "framework/storage/SerializeTools.h"
#include "game/content/ContentFileError.h"
#include "game/content/map/LevelData.h"
#include "game/content/map/MapLevelData.h"
#include "game/content/map/MapMainLevelData.h"
#include "game/content/map/MatchLevelData.h"
#include "game/content/map/MatchTreasuresData.h"

namespace ph {
namespace {

// The text leaves out "cameraSize" to bring out its default and ends with an unknown member, which
// must not stop the reading.
constexpr const char* kPositions = R"({
  "cameraPos": {"x": 12.5, "y": 30.0},
  "unlockArea": [1, 2, 3, 4],
  "gameType": 1,
  "findItem": [{"ID": "a1", "prefabName": "anchor", "pos": {"x": 1.0, "y": 2.0}, "sortingOrder": 4}],
  "findItemAndCount": {"shell": 3, "anchor": 1, "fish": 2},
  "randomPosAndOder": [{"key": {"x": 5.0, "y": 6.0}, "value": 7, "rotat": 0.0}],
  "randomItem": [{"ID": "r1", "prefabName": "fish", "pos": {"x": 0.0, "y": 0.0}, "sortingOrder": 0}],
  "ILDatas": {"shell": {"en": "Shell", "fr": "Coquillage"}, "anchor": {"en": "Anchor"}},
  "somethingNew": true
})";

TEST(MapRecordsTest, APositionsFileReadsInFileOrderWithItsDefaults) {
    auto level = SerializeTools::JsonConvertStringToObj<Map::LevelData>(kPositions);
    EXPECT_EQ(level.cameraSize, 6);  // missing
    EXPECT_EQ(level.cameraPos, (engine::Vector2{12.5f, 30}));
    EXPECT_EQ(level.unlockArea, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(level.gameType, GameType::FindIt);
    ASSERT_EQ(level.findItem.size(), 1u);
    EXPECT_EQ(level.findItem[0], (Map::LevelItemData{"a1", "anchor", 1, 2, 4}));
    EXPECT_EQ(level.randomPosAndOder[0].value, 7);
    // The total is the sum of the counts, 3 + 1 + 2, and not the number of names or the single
    // entry in findItem.
    EXPECT_EQ(level.AllCount(), 6);
    std::vector<std::string> names;
    for (const auto& [name, il] : level.ILDatas) names.push_back(name);
    // The names must come out in the order of the file. A container sorted by key would put
    // "anchor" before "shell" and fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"shell", "anchor"}));

    ILUtil::SetCurrentLanguage(ILLanguage::French);
    EXPECT_EQ(level.ILDatas.at("shell").GetData(), "Coquillage");
    EXPECT_EQ(level.ILDatas.at("anchor").GetData(), "Anchor");  // English when the language is empty
    ILUtil::SetCurrentLanguage(ILLanguage::English);
}

TEST(MapRecordsTest, BrokenPositionsFilesNameTheirFile) {
    // Tells which of the two parsers a broken text is given to. Both sends it through each, since
    // emptiness and bad syntax do not depend on the record; the other values mark members that
    // only one format has.
    enum Kind { Both, FindIt, Match };
    struct Case {
        const char* label;
        Kind kind;
        std::string text;
    };
    // The rows go from text without any content, through bad syntax, to valid JSON whose members
    // have the wrong type. Text that amounts to null must be refused as well, and not be read as a
    // record full of defaults.
    const std::vector<Case> cases = {
        {"empty", Both, ""},
        {"blank", Both, "  \n"},
        {"null", Both, "null"},
        {"malformed", Both, "{ \"findItem\": ["},
        {"not an object", Both, "[1, 2]"},
        {"a long text that holds nothing", Both, "null" + std::string(4096, ' ')},
        {"a member of the wrong type", FindIt, R"({"unlockArea": "1234"})"},
        {"an item of the wrong shape", FindIt, R"({"findItem": [{"pos": 3}]})"},
        {"a count that is not a number", FindIt, R"({"findItemAndCount": {"shell": "three"}})"},
        {"pairs that are not a list", Match, R"({"posRandomDatas": 3})"},
        {"a place of the wrong shape", Match, R"({"fixedTreasureAndPos": {"shell": {"pos1": {"pos": "here"}}}})"},
    };
    // These paths serve only as labels for the error. Parse is handed the text itself, so no such
    // file has to exist.
    const std::string findItFile = "AllLevelAssets/ocean/StorageResources/ocean_treasure_pos.json";
    const std::string matchFile = "LevelResources/ocean_TreasurePosAssetMatch";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.kind != Match) {
            try {
                Map::LevelData::Parse(c.text, findItFile);
                ADD_FAILURE() << "the find-it positions file was accepted";
            } catch (const ContentFileError& e) {
                EXPECT_EQ(e.file(), findItFile);
                // The row with more than 4000 characters gives this limit its meaning: an error
                // message that quoted its input would be far above 400.
                EXPECT_LT(std::string(e.what()).size(), 400u) << "the reason does not repeat the text";
            }
        }
        if (c.kind != FindIt) {
            try {
                Map::MatchLevelData::Parse(c.text, matchFile);
                ADD_FAILURE() << "the match positions file was accepted";
            } catch (const ContentFileError& e) {
                EXPECT_EQ(e.file(), matchFile);
            }
        }
    }
    EXPECT_EQ(Map::LevelData::Parse(kPositions, "ocean.json").AllCount(), 6);
    // An empty object is accepted and filled with defaults, here a size of 9, unlike the empty
    // text and null above. These two calls also show that the parsers do not simply refuse
    // everything.
    EXPECT_EQ(Map::MatchLevelData::Parse("{}", "ocean_match.json").orthographic_size, 9);
}

TEST(MapRecordsTest, TheOpeningCameraSizeIsAtLeastAboveFive) {
    struct Case {
        const char* text;
        float size;
    };
    // A size has to be above 5 to be kept: 5.5 stays, while 5 itself, 4.0 and a missing value all
    // become 6. All the values are exact in a float, so comparing for equality is sound.
    for (const Case& c : std::vector<Case>{{R"({"cameraSize": 5})", 6}, {R"({"cameraSize": 4.0})", 6},
                                           {R"({"cameraSize": 5.5})", 5.5f}, {R"({})", 6}}) {
        EXPECT_EQ(SerializeTools::JsonConvertStringToObj<Map::LevelData>(c.text).cameraSize, c.size) << c.text;
    }
}

TEST(MapRecordsTest, AnEmptyCountTableIsRecomputedOnEveryCall) {
    Map::LevelData level;
    EXPECT_EQ(level.AllCount(), 0);
    level.findItemAndCount["shell"] = 2;
    EXPECT_EQ(level.AllCount(), 2);
    level.findItemAndCount["fish"] = 5;
    // The sum would now be 7, but the 2 from the previous call was kept. A total of 0 is not kept,
    // which is why the first call did no harm. Fill the table completely before asking for the
    // count.
    EXPECT_EQ(level.AllCount(), 2);  // cached once not 0
}

// The same text whatever the number format of the device: the shortest that reads back as the
// same float, no trailing zeros, no exponent for places in a picture.
TEST(MapRecordsTest, CarrierItemIdsWriteEachCoordinateAsItsShortestText) {
    struct Case {
        float x, y;
        const char* id;
    };
    // The two coordinates follow the prefix with nothing between them: 3 and 24.1 give "324.1".
    // They have to be formatted as floats, because 17.89f widened to double is no longer 17.89 and
    // its shortest text would have many more digits.
    for (const Case& c : {Case{17.89f, 24.07f, "turtle_17.8924.07"}, Case{119.57f, 27.1f, "turtle_119.5727.1"},
                          Case{3, 24.1f, "turtle_324.1"}, Case{-1.5f, 0.25f, "turtle_-1.50.25"},
                          Case{0, 60.125f, "turtle_060.125"}}) {
        EXPECT_EQ(Map::AnimationTreasuresItem::MakeID("turtle_", c.x, c.y), c.id);
    }
}

TEST(MapRecordsTest, ProgressRecordsCarryTheirWrittenOnlyCounts) {
    Map::MapMainLevelData findIt;
    findIt.findItemAndCount["anim"] = 2;
    EXPECT_EQ(findIt.FindAllCount(), 2);
    const std::string text = SerializeTools::JsonConvertObjToString(findIt);
    // The whole text is compared, so member order, indentation and the way empty lists are written
    // are all fixed. The computed FindAllCount comes last.
    EXPECT_EQ(text,
              "{\n  \"findItemID\": [],\n  \"findItemAndCount\": {\n    \"anim\": 2\n  },\n  \"randomItem\": [],\n"
              "  \"findAnimationTreasures\": [],\n  \"FindAllCount\": 2\n}");
    auto back = SerializeTools::JsonConvertStringToObj<Map::MapMainLevelData>(
        R"({"FindAllCount": 99, "findItemAndCount": {"a": 1}})");
    // The stored 99 is ignored and the count is taken again from the table, so a record with a
    // wrong total corrects itself when read.
    EXPECT_EQ(back.FindAllCount(), 1);
    EXPECT_EQ(Map::MapMainLevelData::RecordName("ocean"), "ocean_FindIt");

    MatchTreasuresData match;
    match.treasuresStateList = {{"crab", false}, {"star", true}};
    // Allcount covers the found and the not yet found treasures alike: one false and one true
    // state make 2.
    EXPECT_NE(SerializeTools::JsonConvertObjToString(match).find("\"Allcount\": 2"), std::string::npos);
    EXPECT_EQ(MatchTreasuresData::RecordName("ocean"), "ocean_Match");
}

TEST(MapRecordsTest, MapDataAndMatchNames) {
    auto map = SerializeTools::JsonConvertStringToObj<Map::MapLevelData>(
        R"({"mapPosW": 4, "mapPosH": 4, "needSyncAnimation": [["a", "b"], ["c"]], "noNeedSyncAnimation": ["d"]})");
    // The list starts with the animations that need no syncing, then adds the groups one after
    // another, each in its own order. Both sources keep the order of the file.
    EXPECT_EQ(map.NotNeedCommonAnimation(), (std::vector<std::string>{"d", "a", "b", "c"}));

    auto match = SerializeTools::JsonConvertStringToObj<Map::MatchLevelData>(
        R"({"orthographic_size": 7, "fixedTreasureAndPos": {"crab": {"pos1": {"pos": {"x": 1, "y": 2}, "sortingOrder": 3},)"
        R"( "pos2": {"pos": {"x": 4, "y": 5}}}}, "nameAndILData": {"crab": {"en": "Crab"}}})");
    EXPECT_EQ(match.orthographic_size, 7);
    // In the text, pos2 has no sortingOrder; a place without it is still read.
    EXPECT_EQ(match.fixedTreasureAndPos.at("crab").pos2.pos, (engine::Vector2{4, 5}));
    EXPECT_EQ(match.GetItemName("crab"), "Crab");
    // A name without an entry in the language table is returned unchanged, so there is always
    // something to display.
    EXPECT_EQ(match.GetItemName("kelp"), "kelp");
    EXPECT_EQ(SerializeTools::JsonConvertStringToObj<Map::MatchLevelData>("{}").orthographic_size, 9);
}

TEST(MapRecordsTest, EveryTreasureNotFoundCanBeDrawnForTheHint) {
    MatchTreasuresData match;
    match.treasuresStateList = {{"crab", true}, {"star", false}, {"kelp", false}};
    std::set<std::string> drawn;
    // With two names left, 200 draws miss one of them with practically no chance if the draw is
    // even. The result can be dereferenced directly because at least one treasure is still open.
    for (int i = 0; i < 200; ++i) drawn.insert(*match.GetARandomTreasuresName());
    EXPECT_EQ(drawn, (std::set<std::string>{"star", "kelp"}));
    match.treasuresStateList = {{"crab", true}};
    // Once every treasure is found there is nothing to draw. The result is then an empty optional,
    // which a caller must test before using the name.
    EXPECT_FALSE(match.GetARandomTreasuresName().has_value());
}

}  // namespace
}  // namespace ph
