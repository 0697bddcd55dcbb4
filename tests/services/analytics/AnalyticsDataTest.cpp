// The analytics records: where each kind is stored, a new record saved at once, what a stored one
// reads back, and the level calls recorded by the analytics placeholder.

#include <gtest/gtest.h>

#include "engine/core/StoredSettings.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/AnalyticsEventsData.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

// Each test begins with the settings reloaded and the list of recorded calls emptied. The list is
// shared by the whole process, and the last test expects exactly two calls in it.
class AnalyticsDataTest : public test_support::EngineTest {
protected:
    AnalyticsDataTest() {
        engine::StoredSettings::ReloadForTests();
        Analytics::ClearRecordedCalls();
    }
};

TEST_F(AnalyticsDataTest, FindItAndMatchRecordsAreStoredUnderTheirKeysTheOthersNever) {
    struct Case {
        GameType type;
        const char* key;
    };
    // An empty key marks a kind that is not stored. The match key is the find-it key with a
    // prefix, so the two kinds can hold records of the same map side by side.
    for (const Case& c :
         {Case{GameType::FindIt, "ocean_anlytics_data"}, Case{GameType::Match, "Match_ocean_anlytics_data"},
          Case{GameType::Challenge, ""}, Case{GameType::Events, ""}}) {
        EXPECT_EQ(AnalyticsData::StoreKey(c.type, "ocean"), c.key);
        AnalyticsData fresh = AnalyticsData::GetAnalyticsData(c.type, "ocean");
        EXPECT_TRUE(fresh.isNewMap);
        EXPECT_FALSE(fresh.hasPassed);
        EXPECT_EQ(fresh.type, c.type);
        EXPECT_EQ(fresh.mapID, "ocean");
        // Kinds without a key stop here, as there is no stored entry to look up.
        if (*c.key == '\0') continue;
        // Saved at once; a change written back is what the next read gives.
        EXPECT_TRUE(engine::StoredSettings::HasKey(c.key));
        // Both flags are turned away from their starting values, so a record made anew could not
        // pass the checks after the reload.
        fresh.hasPassed = true;
        fresh.isNewMap = false;
        fresh.SaveData();
        engine::StoredSettings::ReloadForTests();
        const AnalyticsData stored = AnalyticsData::GetAnalyticsData(c.type, "ocean");
        EXPECT_TRUE(stored.hasPassed);
        EXPECT_FALSE(stored.isNewMap);
    }
    // Challenge and events records are new every time.
    AnalyticsData challenge = AnalyticsData::GetAnalyticsData(GameType::Challenge, "ocean");
    // The same change and save as for the stored kinds, yet the next read must not see it.
    challenge.hasPassed = true;
    challenge.SaveData();
    EXPECT_FALSE(AnalyticsData::GetAnalyticsData(GameType::Challenge, "ocean").hasPassed);
}

TEST_F(AnalyticsDataTest, AStoredTextThatDoesNotParseIsReplacedByANewRecord) {
    engine::StoredSettings::SetString("ocean_anlytics_data", "{broken");
    // Announced before the read, because the read is what logs the error.
    test_support::ExpectError("ocean_anlytics_data");
    const AnalyticsData data = AnalyticsData::GetAnalyticsData(GameType::FindIt, "ocean");
    EXPECT_TRUE(data.isNewMap);
    // The read itself has overwritten the broken text. The comparison covers the whole string, so
    // the order of the fields and the number 1 for FindIt are part of what is checked.
    EXPECT_EQ(engine::StoredSettings::GetString("ocean_anlytics_data"),
              R"({"type":1,"mapID":"ocean","isNewMap":true,"hasPassed":false})");
}

TEST_F(AnalyticsDataTest, TheEventsRecordStartsAtOnePassedAndIsKept) {
    AnalyticsEventsData events = AnalyticsEventsData::GetAnalyticsData();
    // The first read creates the record and stores it, which the next check sees without any call
    // of SaveData.
    EXPECT_EQ(events.passedCount, 1);
    EXPECT_EQ(engine::StoredSettings::GetString("events_anlytics_data"), R"({"passedCount":1})");
    events.passedCount = 4;
    events.SaveData();
    engine::StoredSettings::ReloadForTests();
    EXPECT_EQ(AnalyticsEventsData::GetAnalyticsData().passedCount, 4);
}

TEST_F(AnalyticsDataTest, LevelStartAndLoadingAreRecordedWithTheirTexts) {
    Analytics::LevelStart("ocean", GameType::Match, 3, true, false);
    Analytics::LevelLoading(GameType::FindIt, "ocean", 1.2345f);
    const auto& calls = Analytics::RecordedCalls();
    // The entries are indexed below, so a different count has to end the test here.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "LevelStart");
    // The arguments are kept as texts in the order of the call, with the game type as its number:
    // Match gives 2.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"ocean", "2", "3", "true", "false"}));
    EXPECT_EQ(calls[1].name, "LevelLoading");
    // 1.2345 times 1000 is about 1234.5 and is recorded as 1235; dropping the fraction would give
    // 1234.
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"1", "ocean", "1235"}));
}

}  // namespace
}  // namespace ph
