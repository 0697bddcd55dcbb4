/*
 * Holds the parts of the JSON codec that need no templates: member lookup, error raising and the
 * text form of dates. The codec's Read calls FindMember and DateTimeFromIso and reports misfits
 * through Fail, while Write uses DateTimeToIso.
 */
#include "engine/data/JsonCodec.h"

#include <cctype>
#include <cstdio>

namespace engine::json::detail {

std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// An exact match wins even when names may differ in case; only then does a linear scan return the
// first member that matches in lower case. Lowering keeps the length, so comparing sizes first
// skips most of the conversions. Null means no such member.
const Json* FindMember(const Json& object, std::string_view name, bool caseInsensitive) {
    auto it = object.find(std::string(name));
    if (it != object.end()) return &*it;
    if (!caseInsensitive) return nullptr;
    const std::string lowered = ToLowerAscii(name);
    for (auto m = object.begin(); m != object.end(); ++m) {
        if (m.key().size() == name.size() && ToLowerAscii(m.key()) == lowered) return &m.value();
    }
    return nullptr;
}

std::string DescribeType(const Json& j) { return j.type_name(); }

void Fail(std::string_view path, std::string_view what) {
    throw ReadError(std::string(path) + ": " + std::string(what));
}

std::string DateTimeToIso(const DateTime& t) {
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                          t.second);
    std::string out(buf, static_cast<std::size_t>(n));
    // Milliseconds appear only when they are not zero, always as three digits: 7 is written as
    // ".007".
    if (t.millisecond != 0) {
        std::snprintf(buf, sizeof buf, ".%03d", t.millisecond);
        out += buf;
    }
    if (t.kind == DateTimeKind::Utc) out += "Z";
    return out;
}

std::optional<DateTime> DateTimeFromIso(std::string_view s) {
    DateTime t;
    // Reads exactly len digits at pos. It checks the bounds itself and leaves out untouched on
    // failure.
    auto num = [&](std::size_t pos, std::size_t len, int& out) {
        if (pos + len > s.size()) return false;
        int v = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
            v = v * 10 + (s[i] - '0');
        }
        out = v;
        return true;
    };
    if (!num(0, 4, t.year) || s.size() < 10 || s[4] != '-' || !num(5, 2, t.month) || s[7] != '-' ||
        !num(8, 2, t.day)) {
        return std::nullopt;
    }
    // The date fills the first ten characters; a text that ends here is accepted as a date alone.
    std::size_t pos = 10;
    t.kind = DateTimeKind::Unspecified;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        if (!num(pos + 1, 2, t.hour) || s.size() < pos + 9 || s[pos + 3] != ':' || !num(pos + 4, 2, t.minute) ||
            s[pos + 6] != ':' || !num(pos + 7, 2, t.second)) {
            return std::nullopt;
        }
        pos += 9;
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            int ms = 0;
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                // Only the first three fraction digits count and the rest are skipped: ".1239"
                // gives 123. Shorter fractions are scaled up below, so ".5" gives 500.
                if (digits < 3) ms = ms * 10 + (s[pos] - '0');
                ++digits;
                ++pos;
            }
            for (int d = digits; d < 3; ++d) ms *= 10;
            t.millisecond = ms;
        }
    }
    int offsetMinutes = 0;
    if (pos < s.size()) {
        if (s[pos] == 'Z' && pos + 1 == s.size()) {
            t.kind = DateTimeKind::Utc;
        } else if ((s[pos] == '+' || s[pos] == '-') && s.size() == pos + 6 && s[pos + 3] == ':') {
            int h = 0;
            int m = 0;
            if (!num(pos + 1, 2, h) || !num(pos + 4, 2, m)) return std::nullopt;
            // The offset is how far the written time is ahead of UTC, so it is subtracted below:
            // 01:30 at +02:00 gives 120 minutes and becomes 23:30 UTC on the day before.
            offsetMinutes = (h * 60 + m) * (s[pos] == '-' ? -1 : 1);
            t.kind = DateTimeKind::Utc;
        } else {
            return std::nullopt;
        }
    }
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60) {
        return std::nullopt;
    }
    if (offsetMinutes != 0) {
        t = DateTime::FromUnixMillis(t.FieldsAsUnixMillis() - offsetMinutes * 60000LL, DateTimeKind::Utc);
    }
    return t;
}

}  // namespace engine::json::detail
