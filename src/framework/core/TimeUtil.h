#pragma once
// Unix time stamps: whole seconds since 1970-01-01 00:00:00 UTC. The game stores them as signed
// 32-bit numbers; the ...64 forms give the full value, and the 32-bit forms saturate at the ends
// of the int32 range instead of wrapping. "Now" comes from engine::Clock::Current().

#include <cstdint>

#include "engine/core/DateTime.h"

namespace ph {

class TimeUtil {
public:
    static constexpr int MIN_TO_SECOND = 60;
    static constexpr int HOUR_TO_MIN = 60;
    static constexpr int HOUR_TO_SECOND = 3600;
    static constexpr int DAY_TO_SECOND = 86400;
    // Ticks of 100 ns in a second.
    static constexpr std::int64_t TICK_TO_SECOND = 10000000;
    // Seconds from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t STAMP_1970_1_1 = 62135596800;
    // The Unix epoch, as UTC.
    static constexpr engine::DateTime UTC_START_TIME{1970, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc};
    // The epoch in the clock's current time zone.
    static engine::DateTime START_TIME();

    // Now, as a stamp.
    static std::int32_t GetCurrentTimeStamp();
    static std::int64_t GetCurrentTimeStamp64();
    // A date and time as a stamp: a local (or unspecified) time is shifted by the clock's zone
    // first. Fractions of a second are dropped toward the past.
    static std::int32_t GetTimeStamp(const engine::DateTime& dateTime);
    static std::int64_t GetTimeStamp64(const engine::DateTime& dateTime);
    // A 64-bit stamp clamped into the int32 range.
    static std::int32_t ClampToTimeStamp32(std::int64_t seconds);

    // The epoch plus `timeStamp` seconds, as UTC.
    static engine::DateTime ConvertTimeSpanToUTCTime(std::int64_t timeStamp);
    // The same instant in the clock's current time zone.
    static engine::DateTime ConvertTimeSpanToLocalTime(std::int64_t timeStamp);
};

}  // namespace ph
