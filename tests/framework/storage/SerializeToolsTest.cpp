/*
 * Pins the exact text and the failures of two JSON routes over one sample type. The JsonConvert
 * calls give indented text, write maps with enum keys by name and match member names in any case;
 * the JsonUtility calls give compact text without the map. Both throw NullResultError for empty or
 * null input, with different messages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/storage/SerializeTools.h"
#include "game/content/ELevelType.h"

namespace ph {
namespace {

struct Progress {
    int coins = 10;
    // 0.25 has an exact binary form, so the expected text needs no rounding.
    float ratio = 0.25f;
    std::vector<engine::Vector2> points{{1, 2}};
    std::map<ELevelType, int> played{{ELevelType::Find_It, 3}, {ELevelType::Match, 1}};
    template <typename V>
    void Fields(V& v) {
        v("coins", coins);
        v("ratio", ratio);
        v("points", points);
        v("played", played);
    }
};

TEST(SerializeToolsTest, GeneralJsonIsIndentedInFieldOrderWithEnumKeysByName) {
    EXPECT_EQ(SerializeTools::JsonConvertObjToString(Progress{}),
              "{\n"
              "  \"coins\": 10,\n"
              "  \"ratio\": 0.25,\n"
              "  \"points\": [\n"
              "    {\n"
              "      \"x\": 1.0,\n"
              "      \"y\": 2.0\n"
              "    }\n"
              "  ],\n"
              "  \"played\": {\n"
              "    \"Find_It\": 3,\n"
              "    \"Match\": 1\n"
              "  }\n"
              "}");
    // "COINS" reaches coins although the case differs. The map that is read replaces the default
    // one: Find_It and Match are gone and Events alone remains.
    const auto back = SerializeTools::JsonConvertStringToObj<Progress>(R"({"COINS": 4, "played": {"Events": 2}})");
    EXPECT_EQ(back.coins, 4);
    EXPECT_EQ(back.played, (std::map<ELevelType, int>{{ELevelType::Events, 2}}));
}

TEST(SerializeToolsTest, ReadsThatYieldNothingFailWithTheirMessages) {
    struct Case {
        std::string text;
        std::string general;
        std::string utility;
    };
    // The general message quotes its input for "null" but not for the empty string, while the
    // utility message adds the quoting line in both cases.
    const std::vector<Case> cases{
        {"", "JsonConvert DeserializeObject is null",
         "JsonUtilityStringToObj DeserializeObject is null \nDeserialize string is : "},
        {"null", "JsonConvert DeserializeObject is null \nDeserialize string is : null",
         "JsonUtilityStringToObj DeserializeObject is null \nDeserialize string is : null"},
    };
    for (const auto& c : cases) {
        try {
            SerializeTools::JsonConvertStringToObj<Progress>(c.text);
            ADD_FAILURE() << "no failure for '" << c.text << "'";
        } catch (const NullResultError& e) {
            EXPECT_EQ(e.what(), c.general);
        }
        try {
            SerializeTools::JsonUtilityStringToObj<Progress>(c.text);
            ADD_FAILURE() << "no failure for '" << c.text << "'";
        } catch (const NullResultError& e) {
            EXPECT_EQ(e.what(), c.utility);
        }
    }
    // Broken syntax and a number where a list belongs are read errors, kept apart from the null
    // result above.
    EXPECT_THROW(SerializeTools::JsonConvertStringToObj<Progress>("{"), engine::json::ReadError);
    EXPECT_THROW(SerializeTools::JsonConvertStringToObj<Progress>(R"({"points": 5})"), engine::json::ReadError);
}

TEST(SerializeToolsTest, TheEngineUtilityIsCompactWhateverIndentedSays) {
    const Progress p;
    EXPECT_EQ(SerializeTools::JsonUtilityObjToString(p, true), SerializeTools::JsonUtilityObjToString(p, false));
    // played is missing here although Fields visits it: this route leaves the map out without an
    // error.
    EXPECT_EQ(SerializeTools::JsonUtilityObjToString(p), R"({"coins":10,"ratio":0.25,"points":[{"x":1.0,"y":2.0}]})");
}

}  // namespace
}  // namespace ph
