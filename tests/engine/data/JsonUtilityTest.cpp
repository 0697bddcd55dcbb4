// What the engine's JSON utility makes of texts that are not JSON it can hold.

#include <gtest/gtest.h>

#include <string>

#include "engine/data/JsonUtility.h"

namespace {

TEST(JsonUtilityTest, EveryMalformedTextIsAReadError) {
    // Numbers beyond a double's range are refused by the parser itself, not only syntax errors.
    for (const char* text : {"{\"a\": ", "[1,", "{\"a\": 1e400}", "1E2120000", "[-1e309]", "{\"a\": 01}"}) {
        EXPECT_THROW(engine::JsonUtility::Parse(text), engine::json::ReadError) << text;
    }
    EXPECT_EQ(engine::JsonUtility::Parse("[1e308]")->at(0).get<double>(), 1e308);
}

}  // namespace
