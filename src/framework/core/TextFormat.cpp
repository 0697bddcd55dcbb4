/*
 * Turns numbers and a format string with numbered placeholders into text. FormatTextWith scans the
 * format once, left to right; ParsePlaceholder splits each placeholder into index, alignment and
 * spec, ApplySpec renders the argument, and the scanner pads the result. A malformed placeholder
 * is copied through as written, and a spec that does not fit falls back to the argument's
 * ready-made text. FloatText stands apart from that path and gets its digits from ShortestText.
 */
#include "framework/core/TextFormat.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace ph {
namespace {

// Shortest round-trip digits of a finite number, written fixed or scientific the way the game's
// texts have always shown numbers: scientific below 1E-05 and from 10^precision up.
template <typename F>
std::string ShortestText(F value, int scientificFrom) {
    // NaN and infinities must leave first: their to_chars text has no exponent part, which the
    // splitting below relies on.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view sci(buf, static_cast<std::size_t>(end - buf));  // "-d.ddde+XX"
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    // Keeps the bare digits: "-1.25e+02" gives "125", with exponent 2 read below.
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

    std::string out = negative ? "-" : "";
    // The exponent is that of the first digit. 0.0001 (-4) stays fixed and 0.00001 (-5) becomes
    // "1E-05"; with a limit of 7, 10000000 becomes "1E+07".
    if (exponent < -4 || exponent >= scientificFrom) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0.";
        // For 0.00123 the digits are "123" and the exponent is -3, so two zeros follow the point.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        // 1200 has digits "12" and exponent 3, so two zeros fill it up to four places; 12.5 has
        // digits "125" and exponent 1, so the point goes after the second.
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out += '.';
            out.append(digits, intDigits);
        }
    }
    return out;
}

// The width counts digits only, as the sign is added after padding: "5" with three digits and a
// minus gives "-005".
std::string PadTo(std::string text, std::size_t minDigits, bool negative) {
    if (text.size() < minDigits) text.insert(0, minDigits - text.size(), '0');
    return negative ? "-" + text : text;
}

bool IsInteger(const FormatArg& a) {
    return a.kind == FormatArg::Kind::Signed || a.kind == FormatArg::Kind::Unsigned;
}

// The text of one value under a numeric format such as "D3" or "F2"; the plain text when the
// format does not apply.
std::string ApplySpec(const FormatArg& arg, std::string_view spec) {
    if (spec.empty()) return arg.text;
    const char letter = spec.front();
    // -1 means no number was given: F then uses two decimals, while D and X add no zeros.
    int precision = -1;
    if (spec.size() > 1) {
        const std::string_view digits = spec.substr(1);
        int parsed = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
        // The number must fill the rest of the spec, so "D3x" and "F100" both give the plain text.
        if (ec != std::errc() || ptr != digits.data() + digits.size() || parsed > 99) return arg.text;
        precision = parsed;
    }
    const auto minDigits = static_cast<std::size_t>(precision < 0 ? 0 : precision);

    switch (letter) {
        case 'D':
        case 'd': {
            if (!IsInteger(arg)) return arg.text;
            if (arg.kind == FormatArg::Kind::Unsigned)
                return PadTo(std::to_string(arg.unsignedValue), minDigits, false);
            const bool negative = arg.signedValue < 0;
            // Magnitude without overflow for the most negative value.
            const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(arg.signedValue)
                                                     : static_cast<std::uint64_t>(arg.signedValue);
            return PadTo(std::to_string(magnitude), minDigits, negative);
        }
        case 'X':
        case 'x': {
            if (!IsInteger(arg)) return arg.text;
            std::uint64_t bits = arg.kind == FormatArg::Kind::Unsigned
                                     ? arg.unsignedValue
                                     : static_cast<std::uint64_t>(arg.signedValue);
            // Widening a negative value to 64 bits fills the upper bits with ones; the mask cuts
            // it back to the argument's own size, so a one-byte -1 gives "FF". Eight-byte values
            // skip this, because shifting by 64 is undefined.
            if (arg.integerBytes > 0 && arg.integerBytes < 8)
                bits &= (std::uint64_t{1} << (arg.integerBytes * 8)) - 1;
            char buf[24];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, bits, 16);
            std::string hex(buf, end);
            if (letter == 'X') {
                for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            return PadTo(std::move(hex), minDigits, false);
        }
        case 'F':
        case 'f': {
            double value = 0.0;
            if (arg.kind == FormatArg::Kind::Floating) {
                value = arg.floatingValue;
                if (!std::isfinite(value)) return arg.text;
            } else if (arg.kind == FormatArg::Kind::Signed) {
                value = static_cast<double>(arg.signedValue);
            } else if (arg.kind == FormatArg::Kind::Unsigned) {
                value = static_cast<double>(arg.unsignedValue);
            } else {
                return arg.text;
            }
            // Room for the longest case: 309 integer digits, 99 decimals, a sign and a point make
            // 410 characters.
            char buf[512];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                           precision < 0 ? 2 : precision);
            if (ec != std::errc()) return arg.text;
            return std::string(buf, end);
        }
        default:
            return arg.text;
    }
}

// Parses the inside of "{...}" into index, alignment and spec. False when it is not a placeholder.
bool ParsePlaceholder(std::string_view inside, std::size_t& index, int& alignment, std::string_view& spec) {
    // Splitting at the colon first leaves any later comma in the spec: "0,5:F2" gives index 0,
    // alignment 5 and spec "F2".
    const std::size_t colon = inside.find(':');
    spec = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
    std::string_view head = inside.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::string_view indexText = head.substr(0, comma);

    auto [ptr, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // Digits must make up the whole index, so "{}", "{name}" and "{0 }" are rejected.
    if (indexText.empty() || ec != std::errc() || ptr != indexText.data() + indexText.size()) return false;

    alignment = 0;
    if (comma != std::string_view::npos) {
        std::string_view alignText = head.substr(comma + 1);
        while (!alignText.empty() && alignText.front() == ' ') alignText.remove_prefix(1);
        auto [aPtr, aEc] = std::from_chars(alignText.data(), alignText.data() + alignText.size(), alignment);
        if (alignText.empty() || aEc != std::errc() || aPtr != alignText.data() + alignText.size())
            return false;
        // The bound limits how much padding a format can request and keeps the caller's negation
        // of the alignment from overflowing.
        if (alignment > 9999 || alignment < -9999) return false;
    }
    return true;
}

}  // namespace

std::string FloatText(double value) {
    return ShortestText(value, 15);
}
// Needs its own overload: 0.1f gives "0.1" here, but widened to double it would show the extra
// digits of its binary value.
std::string FloatText(float value) {
    return ShortestText(value, 7);
}

std::string FormatTextWith(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // "}}" yields one brace, and a lone one is kept too.
        if (c == '}') {
            out += '}';
            i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the placeholder, so a spec cannot contain one.
        const std::size_t close = format.find('}', i + 1);
        // With no closing brace, the rest is copied unchanged and the scan ends.
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        std::size_t index = 0;
        int alignment = 0;
        std::string_view spec;
        if (!ParsePlaceholder(format.substr(i + 1, close - i - 1), index, alignment, spec) ||
            index >= args.size()) {
            // Braces included, so "{5}" with two arguments stays visible as "{5}".
            out.append(format.substr(i, close - i + 1));
        } else {
            std::string text = ApplySpec(args[index], spec);
            // The width is a minimum and longer text is not cut. For the text "42", alignment 5
            // puts three spaces before it and -5 puts them after.
            const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
            if (text.size() < width && alignment > 0) out.append(width - text.size(), ' ');
            out += text;
            if (text.size() < width && alignment < 0) out.append(width - text.size(), ' ');
        }
        i = close + 1;
    }
    return out;
}

namespace detail {

std::string AddressText(const void* p) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, reinterpret_cast<std::uintptr_t>(p), 16);
    // to_chars writes no terminator, so `end` marks where the digits stop.
    return "0x" + std::string(buf, end);
}

}  // namespace detail

}  // namespace ph
