#include "engine/data/JsonUtility.h"

namespace engine {

std::string JsonUtility::Dump(const json::Json& j, int indent) {
    return j.dump(indent, ' ', false, json::Json::error_handler_t::replace);
}

std::optional<json::Json> JsonUtility::Parse(std::string_view text) {
    std::size_t start = 0;
    // A leading byte-order mark is not part of the text.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        start = 3;
    }
    text = text.substr(start);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    try {
        json::Json j = json::Json::parse(text.begin(), text.end());
        if (j.is_null()) return std::nullopt;
        return j;
    } catch (const json::Json::exception& e) {
        // A syntax error, or a number too large for a double ("1e400").
        throw json::ReadError(e.what());
    }
}

}  // namespace engine
