/*
 * Checks how ToText turns single values into text and how FormatText fills numbered placeholders
 * with them. The tests are tables of actual and expected strings passed to ExpectAll, which names
 * the failing row.
 */
#include "framework/core/TextFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

using ph::FormatText;
using ph::ToText;

enum class Mode { Find = 3 };

// Text comes from the ToString member here, while Streamed below offers only a stream operator.
struct Named {
    std::string ToString() const { return "named"; }
};

struct Streamed {
    int v;
};
std::ostream& operator<<(std::ostream& os, const Streamed& s) {
    return os << "s" << s.v;
}

struct Case {
    std::string actual;
    const char* expected;
};

// Rows are counted from 0 in the order they are written.
void ExpectAll(std::initializer_list<Case> cases) {
    int row = 0;
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << "row " << row++;
}

// Null pointers and empty optionals give empty text, but an optional holding 0 gives "0". A char
// prints as a letter, an unsigned char as a number, and an enum as its underlying value.
TEST(TextFormatTest, TextFormsOfValues) {
    ExpectAll({
        {ToText(true), "True"},
        {ToText(false), "False"},
        {ToText(static_cast<const char*>(nullptr)), ""},
        {ToText(nullptr), ""},
        {ToText('a'), "a"},
        {ToText(-5), "-5"},
        {ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {ToText(static_cast<unsigned char>(200)), "200"},
        {ToText(Mode::Find), "3"},
        {ToText(std::optional<int>()), ""},
        {ToText(std::optional<int>(0)), "0"},
        {ToText(std::make_unique<int>(9)), "9"},
        {ToText(std::shared_ptr<int>()), ""},
        {ToText(Named{}), "named"},
        {ToText(Streamed{4}), "s4"},
    });
}

// Large values switch to an exponent at 1e15 for double and already at 1e7 for float; small ones
// do so between 0.0001 and 0.00001. The exponent has a sign and at least two digits.
TEST(TextFormatTest, NumbersInShortestRoundTripForm) {
    ExpectAll({
        {ToText(0.1), "0.1"},
        {ToText(0.1f), "0.1"},
        {ToText(100.0), "100"},
        {ToText(-2.5), "-2.5"},
        {ToText(-0.0), "-0"},
        {ToText(0.0001), "0.0001"},
        {ToText(0.00001), "1E-05"},
        {ToText(123456789012345.0), "123456789012345"},
        {ToText(1e15), "1E+15"},
        {ToText(1.5e300), "1.5E+300"},
        {ToText(1234567.0f), "1234567"},
        {ToText(1e7f), "1E+07"},
        {ToText(1.0 / 3.0), "0.3333333333333333"},
        {ToText(std::nan("")), "NaN"},
        {ToText(-std::numeric_limits<double>::infinity()), "-Infinity"},
    });
    // Includes the smallest subnormal and the largest finite double. Exact equality is intended,
    // since the text must parse back to the same value.
    for (double v : {0.1, 1.0 / 3.0, 6.02214076e23, 5e-324, 1.7976931348623157e308}) {
        const std::string text = ToText(v);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, v) << text;
    }
}

// After the comma comes a minimum width, negative for left alignment, and longer text is not cut.
// D3 pads the digits without counting the sign, so -7 becomes -007. Hex of a negative number
// follows the argument's own width: eight digits for int, four for int16_t. F defaults to two
// decimals, and a format that does not suit text is ignored. The format applies before the width,
// so {0,3:D2} turns 5 into 05 and then pads it to three characters.
TEST(TextFormatTest, NumberedPlaceholders) {
    ExpectAll({
        {FormatText("{0} of {1}", 3, 5), "3 of 5"},
        {FormatText("{1}{0}{1}", 'a', 'b'), "bab"},
        {FormatText("no placeholders"), "no placeholders"},
        {FormatText("{{0}} is {0}", 1), "{0} is 1"},
        {FormatText("{0,5}|{0,-5}|", 7), "    7|7    |"},
        {FormatText("{0,2}", "long"), "long"},
        {FormatText("{0:D3} {1:D3}", 7, -7), "007 -007"},
        {FormatText("{0:D}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {FormatText("{0:X} {0:x4}", 255), "FF 00ff"},
        {FormatText("{0:X}", -1), "FFFFFFFF"},
        {FormatText("{0:X}", static_cast<std::int16_t>(-2)), "FFFE"},
        {FormatText("{0:F2} {1:F1} {1:F}", 3.14159, 2), "3.14 2.0 2.00"},
        {FormatText("{0:D3} {0:Q}", "text"), "text text"},
        {FormatText("{0,3:D2}", 5), " 05"},
    });
}

// A placeholder that cannot be parsed, or whose index has no argument, stays in the output
// unchanged. The last row differs: only the precision is unusable, so the value is still inserted
// in its plain form.
TEST(TextFormatTest, MalformedPlaceholdersAreKeptAsWritten) {
    ExpectAll({
        {FormatText("{1}", 0), "{1}"},
        {FormatText("{}", 0), "{}"},
        {FormatText("{x}", 0), "{x}"},
        {FormatText("{-1}", 0), "{-1}"},
        {FormatText("{0,}", 0), "{0,}"},
        {FormatText("{0,99999}", 0), "{0,99999}"},
        {FormatText("open {0", 0), "open {0"},
        {FormatText("lone } brace", 0), "lone } brace"},
        {FormatText("{0:F999}", 1.5), "1.5"},
    });
}

}  // namespace
