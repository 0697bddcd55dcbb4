#pragma once
// The wall clock: what time it is and in which time zone. The engine reads it through
// Clock::Current(), so tests install a ManualClock to set the date, the hour and the zone.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t NowUnixMillis() const = 0;
    // Offset of local time from UTC, in seconds, at the given instant.
    virtual int UtcOffsetSecondsAt(std::int64_t unixSeconds) const = 0;
    // A display name of the time zone.
    virtual std::string ZoneName() const = 0;

    std::int64_t NowUnixSeconds() const;
    DateTime UtcNow() const;
    DateTime LocalNow() const;
    // Converts between UTC and local time in this clock's zone; Unspecified counts as local for ToUtc
    // and as UTC for ToLocal.
    DateTime ToLocal(const DateTime& t) const;
    DateTime ToUtc(const DateTime& t) const;
    // Milliseconds since the epoch of a date and time of either kind.
    std::int64_t ToUnixMillis(const DateTime& t) const;

    static const Clock& Current();
    // Installs a clock (null restores the system clock). Thread-safe.
    static void Set(std::shared_ptr<Clock> clock);
    // The installed clock, shared.
    static std::shared_ptr<Clock> CurrentShared();
};

// The operating system's clock and zone.
class SystemClock final : public Clock {
public:
    std::int64_t NowUnixMillis() const override;
    int UtcOffsetSecondsAt(std::int64_t unixSeconds) const override;
    std::string ZoneName() const override;
};

// A clock that stands still until told otherwise, in a fixed zone.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixMillis = 0, int utcOffsetSeconds = 0, std::string zone = "UTC");

    std::int64_t NowUnixMillis() const override { return now_.load(); }
    int UtcOffsetSecondsAt(std::int64_t) const override { return offset_.load(); }
    std::string ZoneName() const override;

    void SetUnixMillis(std::int64_t ms) { now_.store(ms); }
    void SetUtc(const DateTime& utc) { now_.store(utc.FieldsAsUnixMillis()); }
    void AdvanceMillis(std::int64_t ms) { now_.fetch_add(ms); }
    void SetUtcOffset(int seconds, std::string zone = "");

private:
    std::atomic<std::int64_t> now_;
    std::atomic<int> offset_;
    mutable std::mutex zoneMutex_;
    std::string zone_;
};

// Installs a clock for the lifetime of the guard and restores the previous one afterwards.
class ScopedClock {
public:
    explicit ScopedClock(std::shared_ptr<Clock> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::shared_ptr<Clock> previous_;
};

}  // namespace engine
