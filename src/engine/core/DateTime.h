#pragma once
// A calendar date and time with millisecond precision, marked as UTC or local time.

#include <cstdint>
#include <string>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    DateTimeKind kind = DateTimeKind::Utc;

    // The fields read as if they were UTC, in milliseconds since the Unix epoch (ignores kind).
    std::int64_t FieldsAsUnixMillis() const;
    // The calendar fields of a count of milliseconds since the epoch, with the given kind.
    static DateTime FromUnixMillis(std::int64_t unixMillis, DateTimeKind kind = DateTimeKind::Utc);

    // Day of the week, 0 = Sunday.
    int DayOfWeek() const;
    // "yyyy-MM-dd-HH-mm-ss" with digits only, whatever the locale.
    std::string ToStampText() const;
    // ISO 8601: "yyyy-MM-ddTHH:mm:ss.fffZ" for UTC, without the zone otherwise.
    std::string ToIsoText() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day);
void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day);

}  // namespace engine
