/*
 * Pins the time helpers to a hand-driven clock, so neither the real date nor the machine's zone
 * can affect a result. Each test sets the UTC time, the zone offset or both on the shared clock
 * and then calls the static helpers, which take "now" and "local" from it. The offset has to be
 * set before a call that involves local time.
 */
#include "framework/core/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Clock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using ph::TimeUtil;

// The 32-bit stamps clamp to these bounds instead of wrapping round.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
// 2024-03-05 17:07:09 UTC.
constexpr std::int64_t kStamp = 1709658429;

class TimeUtilTest : public ::testing::Test {
protected:
    // Must stay above scopedClock_: members are initialised in declaration order, and the scope is
    // built from this pointer.
    std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
    engine::ScopedClock scopedClock_{clock_};
};

TEST_F(TimeUtilTest, EpochConstantsAgreeWithTheCalendar) {
    // Day counts start at 1970, so the one for 0001-01-01 is negative and the minus sign makes the
    // constant positive: 719162 days * 86400 = 62135596800 seconds.
    EXPECT_EQ(TimeUtil::STAMP_1970_1_1, -engine::DaysFromCivil(1, 1, 1) * TimeUtil::DAY_TO_SECOND);
    EXPECT_EQ(TimeUtil::UTC_START_TIME.FieldsAsUnixMillis(), 0);
    clock_->SetUtcOffset(-5 * 3600);
    // Five hours behind UTC, the epoch's midnight reads 19:00 on the day before. The local start
    // depends on the offset in force, unlike the UTC constant above.
    EXPECT_EQ(TimeUtil::START_TIME(), (DateTime{1969, 12, 31, 19, 0, 0, 0, DateTimeKind::Local}));
}

TEST_F(TimeUtilTest, CurrentStampIsTheSameInEveryZone) {
    clock_->SetUtc({2024, 3, 5, 17, 7, 9, 750, DateTimeKind::Utc});
    // The range takes in both ends of the world's zones and a half-hour one, +5:30. The clock's
    // 750 ms are dropped, not rounded up.
    for (int offset : {-12 * 3600, -5 * 3600, 0, 5 * 3600 + 1800, 14 * 3600}) {
        clock_->SetUtcOffset(offset);
        EXPECT_EQ(TimeUtil::GetCurrentTimeStamp(), kStamp) << offset;
        EXPECT_EQ(TimeUtil::GetCurrentTimeStamp64(), kStamp) << offset;
    }
}

TEST_F(TimeUtilTest, CurrentStampSaturatesAfter2038) {
    clock_->SetUtc({2100, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc});
    EXPECT_EQ(TimeUtil::GetCurrentTimeStamp(), kMax32);
    EXPECT_EQ(TimeUtil::GetCurrentTimeStamp64(), 4102444800);
}

TEST_F(TimeUtilTest, StampOfADateTimeShiftsLocalTimesByTheZone) {
    clock_->SetUtcOffset(3600);
    // With the zone at +1 hour, 18:07:09 Local loses 3600 seconds and gives the same stamp as
    // 17:07:09 Utc; Unspecified counts as local. Half a second before the epoch gives -1, so
    // fractions round down and not towards zero. The last four rows stand on and one second past
    // each 32-bit bound, where only the 32-bit stamp stops.
    const struct {
        DateTime time;
        std::int64_t stamp64;
        std::int32_t stamp32;
    } cases[] = {
        {{2024, 3, 5, 17, 7, 9, 0, DateTimeKind::Utc}, kStamp, static_cast<std::int32_t>(kStamp)},
        {{2024, 3, 5, 18, 7, 9, 0, DateTimeKind::Local}, kStamp, static_cast<std::int32_t>(kStamp)},
        {{2024, 3, 5, 18, 7, 9, 999, DateTimeKind::Unspecified}, kStamp, static_cast<std::int32_t>(kStamp)},
        {{1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc}, -1, -1},
        {{2038, 1, 19, 3, 14, 7, 0, DateTimeKind::Utc}, kMax32, kMax32},
        {{2038, 1, 19, 3, 14, 8, 0, DateTimeKind::Utc}, std::int64_t{kMax32} + 1, kMax32},
        {{1901, 12, 13, 20, 45, 52, 0, DateTimeKind::Utc}, kMin32, kMin32},
        {{1901, 12, 13, 20, 45, 51, 0, DateTimeKind::Utc}, std::int64_t{kMin32} - 1, kMin32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtil::GetTimeStamp64(c.time), c.stamp64) << c.time.ToIsoText();
        EXPECT_EQ(TimeUtil::GetTimeStamp(c.time), c.stamp32) << c.time.ToIsoText();
    }
}

TEST_F(TimeUtilTest, StampsConvertBackToUtcAndLocalTimes) {
    clock_->SetUtcOffset(-5 * 3600);
    EXPECT_EQ(TimeUtil::ConvertTimeSpanToUTCTime(0), TimeUtil::UTC_START_TIME);
    EXPECT_EQ(TimeUtil::ConvertTimeSpanToUTCTime(kStamp),
              (DateTime{2024, 3, 5, 17, 7, 9, 0, DateTimeKind::Utc}));
    EXPECT_EQ(TimeUtil::ConvertTimeSpanToUTCTime(-1),
              (DateTime{1969, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc}));
    EXPECT_EQ(TimeUtil::ConvertTimeSpanToLocalTime(kStamp),
              (DateTime{2024, 3, 5, 12, 7, 9, 0, DateTimeKind::Local}));
    // Going to a time and back must return the same stamp through either kind, negative ones
    // included: -86401 is 1969-12-30 23:59:59 UTC.
    for (std::int64_t stamp : {std::int64_t{0}, kStamp, std::int64_t{-86401}, std::int64_t{kMax32}}) {
        EXPECT_EQ(TimeUtil::GetTimeStamp64(TimeUtil::ConvertTimeSpanToUTCTime(stamp)), stamp);
        EXPECT_EQ(TimeUtil::GetTimeStamp64(TimeUtil::ConvertTimeSpanToLocalTime(stamp)), stamp);
    }
}

}  // namespace
