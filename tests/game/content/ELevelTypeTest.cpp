#include <gtest/gtest.h>

#include "game/content/ELevelType.h"

namespace {

using ph::ELevelType;

// The names end up in file names and stored keys, so they are checked one by one.
TEST(ELevelTypeTest, NamesMatchStoredNames) {
    const std::pair<ELevelType, const char*> cases[] = {
        {ELevelType::Find_It, "Find_It"},     {ELevelType::Match, "Match"},
        {ELevelType::Challenge, "Challenge"}, {ELevelType::Events, "Events"},
        {static_cast<ELevelType>(7), "7"},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(ph::ToString(type), name);
}

}  // namespace
