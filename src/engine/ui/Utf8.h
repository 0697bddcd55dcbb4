#pragma once
// UTF-8 code points: splitting a text into them and decoding one. Bytes that start no valid
// sequence count as one code point each (decoded as U+FFFD), so nothing is lost.

#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    // Length of the sequence starting at text[i] (1 for a byte that starts none).
    static std::size_t SequenceLength(std::string_view text, std::size_t i);
    // The text cut into code points, in order.
    static std::vector<std::string_view> Split(std::string_view text);
    // The code point one sequence stands for.
    static char32_t Decode(std::string_view sequence);
};

}  // namespace engine
