/*
 * Checks calendar fields against Unix milliseconds, then zone conversion through a manual clock
 * made current for the test.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTimeTest, RoundTripsCalendarFields) {
    const DateTime t{2024, 3, 5, 18, 7, 9, 250, DateTimeKind::Utc};
    EXPECT_EQ(DateTime::FromUnixMillis(t.FieldsAsUnixMillis()), t);
    EXPECT_EQ(DateTime::FromUnixMillis(0).year, 1970);
    // One millisecond before the epoch must round down into 1969; truncating toward zero would
    // give 1970.
    EXPECT_EQ(DateTime::FromUnixMillis(-1).year, 1969);
    EXPECT_EQ(t.ToStampText(), "2024-03-05-18-07-09");
    EXPECT_EQ(t.DayOfWeek(), 2);  // a Tuesday
}

TEST(ClockTest, ManualClockConvertsBetweenZones) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::ScopedClock scope(clock);
    clock->SetUtc({2024, 3, 5, 23, 30, 0, 0, DateTimeKind::Utc});
    // 23:30 UTC plus two hours is 01:30 on the 6th, so day and hour both change.
    clock->SetUtcOffset(2 * 3600, "UTC+2");
    const DateTime local = engine::Clock::Current().LocalNow();
    EXPECT_EQ(local.day, 6);
    EXPECT_EQ(local.hour, 1);
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(engine::Clock::Current().ToUtc(local), clock->UtcNow());
    EXPECT_EQ(engine::Clock::Current().ZoneName(), "UTC+2");
}

}  // namespace
