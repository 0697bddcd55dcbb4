/*
 * Turns clock readings and dates into whole-second stamps and back. Going in, milliseconds from
 * the clock are floored to seconds and, in the 32-bit forms, saturated; going out, a stamp becomes
 * a UTC date first and the clock then shifts it to local time.
 */
#include "framework/core/TimeUtil.h"

#include <algorithm>
#include <limits>

#include "engine/core/Clock.h"

namespace ph {
namespace {

// Seconds of a millisecond count, rounded toward the past.
std::int64_t FloorSeconds(std::int64_t millis) {
    // Integer division truncates toward zero, so a negative count is negated and rounded up
    // instead: -1 gives -(1000 / 1000) = -1, where plain division would give 0.
    return millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
}

}  // namespace

engine::DateTime TimeUtil::START_TIME() {
    return engine::Clock::Current().ToLocal(UTC_START_TIME);
}

std::int32_t TimeUtil::ClampToTimeStamp32(std::int64_t seconds) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t TimeUtil::GetCurrentTimeStamp64() {
    return engine::Clock::Current().NowUnixSeconds();
}

std::int32_t TimeUtil::GetCurrentTimeStamp() {
    return ClampToTimeStamp32(GetCurrentTimeStamp64());
}

std::int64_t TimeUtil::GetTimeStamp64(const engine::DateTime& dateTime) {
    return FloorSeconds(engine::Clock::Current().ToUnixMillis(dateTime));
}

std::int32_t TimeUtil::GetTimeStamp(const engine::DateTime& dateTime) {
    return ClampToTimeStamp32(GetTimeStamp64(dateTime));
}

engine::DateTime TimeUtil::ConvertTimeSpanToUTCTime(std::int64_t timeStamp) {
    // Keep the millisecond count inside int64 for absurd inputs.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000 - 1;
    // With this bound the multiplication by 1000 below cannot overflow.
    const std::int64_t seconds = std::clamp(timeStamp, -kLimit, kLimit);
    return engine::DateTime::FromUnixMillis(seconds * 1000, engine::DateTimeKind::Utc);
}

engine::DateTime TimeUtil::ConvertTimeSpanToLocalTime(std::int64_t timeStamp) {
    return engine::Clock::Current().ToLocal(ConvertTimeSpanToUTCTime(timeStamp));
}

}  // namespace ph
