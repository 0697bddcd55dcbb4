#pragma once
// Helpers on engine types and texts used across the game.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ph {

struct EngineExtensions {
    // The text is absent or empty.
    static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
    static bool IsNullOrEmpty(const char* str) { return str == nullptr || *str == '\0'; }

    // Percent-encodes the UTF-8 bytes of `url` for use in a URL: A-Z a-z 0-9 - _ . ~ stay, every
    // other byte becomes "%XX" (upper-case hex), so a blank is "%20" and "+" is "%2B".
    static std::string EscapeURL(std::string_view url);

    // The UTF-8 bytes of a text.
    static std::vector<std::uint8_t> Convert2Bytes(std::string_view str);
    // The text of UTF-8 bytes; each ill-formed sequence becomes U+FFFD, so the result is valid UTF-8.
    static std::string Convert2String(std::span<const std::uint8_t> datas);
};

}  // namespace ph
