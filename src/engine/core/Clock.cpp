/*
 * Holds the process-wide clock and turns its millisecond count into UTC or local calendar values.
 * A mutex guards the installed pointer, and callers take a shared copy, so a swap does not destroy
 * a clock in use. The conversions rest on the virtual time and offset calls, so they work alike
 * for the system clock and a manual one.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

std::mutex& ClockMutex() {
    static std::mutex m;
    return m;
}

// Built on first use, so code running during static initialisation can already ask for the clock.
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

// Replaced by the thread's next Current() call, so a reference from that call must not be kept
// across another one.
thread_local std::shared_ptr<Clock> tlsHold;

}  // namespace

std::shared_ptr<Clock> Clock::CurrentShared() {
    std::lock_guard lock(ClockMutex());
    return Installed();
}

const Clock& Clock::Current() {
    // Keep the clock alive for this thread until the next call, even if another thread swaps it.
    tlsHold = CurrentShared();
    return *tlsHold;
}

void Clock::Set(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(ClockMutex());
    Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

std::int64_t Clock::NowUnixSeconds() const {
    const std::int64_t ms = NowUnixMillis();
    // Rounds down, also before 1970: -1 ms gives second -1, where plain division would give 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

DateTime Clock::UtcNow() const { return DateTime::FromUnixMillis(NowUnixMillis(), DateTimeKind::Utc); }

DateTime Clock::LocalNow() const {
    const std::int64_t ms = NowUnixMillis();
    return DateTime::FromUnixMillis(ms + UtcOffsetSecondsAt(NowUnixSeconds()) * 1000LL, DateTimeKind::Local);
}

DateTime Clock::ToLocal(const DateTime& t) const {
    if (t.kind == DateTimeKind::Local) return t;
    const std::int64_t ms = t.FieldsAsUnixMillis();
    return DateTime::FromUnixMillis(ms + UtcOffsetSecondsAt(ms / 1000) * 1000LL, DateTimeKind::Local);
}

std::int64_t Clock::ToUnixMillis(const DateTime& t) const {
    const std::int64_t fields = t.FieldsAsUnixMillis();
    if (t.kind == DateTimeKind::Utc) return fields;
    // Local: find the instant whose local reading is these fields. Two passes settle zone changes.
    std::int64_t guess = fields - UtcOffsetSecondsAt(fields / 1000) * 1000LL;
    // The first guess looked up the offset at the local reading, not at the instant. If the offset
    // rises from 3600 to 7200 at second 36000, a reading of 38000 first gives 30800 and then
    // 34400, where 3600 does apply.
    guess = fields - UtcOffsetSecondsAt(guess / 1000) * 1000LL;
    return guess;
}

DateTime Clock::ToUtc(const DateTime& t) const {
    if (t.kind == DateTimeKind::Utc) return t;
    return DateTime::FromUnixMillis(ToUnixMillis(t), DateTimeKind::Utc);
}

std::int64_t SystemClock::NowUnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSecondsAt(std::int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    // Seconds east of UTC, with daylight saving included when it applies at that instant.
    return static_cast<int>(local.tm_gmtoff);
}

std::string SystemClock::ZoneName() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr || local.tm_zone == nullptr) return "UTC";
    return local.tm_zone;
}

ManualClock::ManualClock(std::int64_t unixMillis, int utcOffsetSeconds, std::string zone)
    : now_(unixMillis), offset_(utcOffsetSeconds), zone_(std::move(zone)) {}

std::string ManualClock::ZoneName() const {
    std::lock_guard lock(zoneMutex_);
    return zone_;
}

void ManualClock::SetUtcOffset(int seconds, std::string zone) {
    offset_.store(seconds);
    // An empty name changes the offset alone and keeps the current name.
    if (!zone.empty()) {
        std::lock_guard lock(zoneMutex_);
        zone_ = std::move(zone);
    }
}

ScopedClock::ScopedClock(std::shared_ptr<Clock> clock) : previous_(Clock::CurrentShared()) {
    Clock::Set(std::move(clock));
}

// Nested guards must end in reverse order, or an older clock is put back too early.
ScopedClock::~ScopedClock() { Clock::Set(previous_); }

}  // namespace engine
