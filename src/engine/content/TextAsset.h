#pragma once
// A file loaded as it is: its bytes, read as text when wanted (JSON, CSV, plain text).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct TextAsset {
    std::string name;  // the address or archive name it was loaded under
    std::string data;  // the file's bytes, unchanged

    std::string_view text() const { return data; }
    std::span<const std::byte> bytes() const { return std::as_bytes(std::span(data.data(), data.size())); }
};

}  // namespace engine
