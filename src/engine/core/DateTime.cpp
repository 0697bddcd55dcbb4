/*
 * Converts between calendar fields and counts since 1970-01-01 with integer arithmetic alone,
 * independent of the system's time zone. The two civil functions undo each other for valid dates;
 * DateTime adds the time of day and the text forms. Years start in March internally, which puts
 * the leap day last.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace engine {

// Howard Hinnant's public-domain civil calendar algorithms.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the previous March-based year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March-based year: 1 March gives 0, 1 January gives 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& year, unsigned& month, unsigned& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. The last term keeps the final day of the 400-year
    // cycle, 146096, in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = doy - (153 * mp + 2) / 5 + 1;
    month = mp < 10 ? mp + 3 : mp - 9;
    year = y + (month <= 2);
}

std::int64_t DateTime::FieldsAsUnixMillis() const {
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Fields are not range-checked but carry over: hour 24 counts as midnight of the next day.
    return ((days * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL + millisecond;
}

DateTime DateTime::FromUnixMillis(std::int64_t ms, DateTimeKind kind) {
    std::int64_t days = ms / 86400000LL;
    std::int64_t rest = ms % 86400000LL;
    // Division rounds towards zero, so earlier instants borrow a day: -1 ms becomes day -1 with
    // 86399999 ms, which is 1969-12-31 23:59:59.999.
    if (rest < 0) {
        rest += 86400000LL;
        --days;
    }
    DateTime t;
    std::int64_t y = 0;
    unsigned m = 0;
    unsigned d = 0;
    CivilFromDays(days, y, m, d);
    t.year = static_cast<int>(y);
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(rest / 3600000LL);
    t.minute = static_cast<int>(rest / 60000LL % 60);
    t.second = static_cast<int>(rest / 1000LL % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    t.kind = kind;
    return t;
}

int DateTime::DayOfWeek() const {
    // The remainder may be as low as -6, and adding 11 keeps the sum positive: day 0 gives 4, day
    // -1 gives 3.
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 11) % 7);
}

std::string DateTime::ToStampText() const {
    char buf[40];
    // Zero padding makes stamps with four-digit years sort as text in order of time.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d-%02d-%02d-%02d", year, month, day, hour, minute, second);
    return buf;
}

std::string DateTime::ToIsoText() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%s", year, month, day, hour, minute, second,
                  millisecond, kind == DateTimeKind::Utc ? "Z" : "");
    return buf;
}

}  // namespace engine
