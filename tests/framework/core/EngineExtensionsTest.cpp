/*
 * Calls static string helpers on fixed inputs and compares the results; the tests share no state,
 * so their order does not matter. The two conversions are tested as a pair: valid UTF-8 comes back
 * byte for byte, while ill-formed bytes turn into U+FFFD. Non-ASCII text is written as hex
 * escapes, so the source file's encoding plays no part.
 */
#include "framework/core/EngineExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using ph::EngineExtensions;

TEST(EngineExtensionsTest, IsNullOrEmpty) {
    EXPECT_TRUE(EngineExtensions::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(EngineExtensions::IsNullOrEmpty(""));
    EXPECT_TRUE(EngineExtensions::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(EngineExtensions::IsNullOrEmpty(" "));
    // One NUL character is still length 1, so emptiness has to come from the size, not from the
    // first character.
    EXPECT_FALSE(EngineExtensions::IsNullOrEmpty(std::string(1, '\0')));
}

TEST(EngineExtensionsTest, EscapeUrlPercentEncodesAllButUnreservedCharacters) {
    const struct {
        std::string input;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"/?&=#%:@", "%2F%3F%26%3D%23%25%3A%40"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {std::string("\0\n", 2), "%00%0A"},
        {"\xFF", "%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(EngineExtensions::EscapeURL(c.input), c.expected) << c.input;
}

TEST(EngineExtensionsTest, TextAndUtf8BytesRoundTrip) {
    // The length 12 (1+2+3+4 bytes for four characters, then NUL and z) is passed because a bare
    // literal would end at the NUL.
    const std::string text("A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\0z", 12);
    const std::vector<std::uint8_t> bytes = EngineExtensions::Convert2Bytes(text);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80,
                                                0x00, 0x7A}));
    EXPECT_EQ(EngineExtensions::Convert2String(bytes), text);
    EXPECT_TRUE(EngineExtensions::Convert2Bytes("").empty());
}

TEST(EngineExtensionsTest, IllFormedBytesBecomeReplacementCharacters) {
    // U+FFFD in UTF-8. A fragment that could still have become valid gives one replacement (E2
    // 82), but A0 can never follow ED, so ED A0 80 gives three.
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::vector<std::uint8_t> bytes;
        std::string expected;
    } cases[] = {
        {{0xC3, 0x28}, r + "("},                    // missing continuation
        {{0xE2, 0x82}, r},                          // cut short: one replacement for the fragment
        {{0x80, 0x41}, r + "A"},                    // stray continuation
        {{0xC0, 0xAF}, r + r},                      // overlong form
        {{0xED, 0xA0, 0x80}, r + r + r},            // a surrogate
        {{0xF4, 0x90, 0x80, 0x80}, r + r + r + r},  // above U+10FFFF
        {{0xF0, 0x9F, 0x98, 0x41}, r + "A"},        // fragment of a 4-byte sequence
        {{0xFF, 0xE2, 0x82, 0xAC}, r + "\xE2\x82\xAC"},
    };
    for (const auto& c : cases) EXPECT_EQ(EngineExtensions::Convert2String(c.bytes), c.expected);
}

}  // namespace
