#pragma once
// The engine's compact JSON utility: members under their field names exactly, dictionaries not
// serialised, members missing or of the wrong form keep the values a new object has.

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/JsonCodec.h"

namespace engine {

class JsonUtility {
public:
    static json::Options options() { return {false, false, false, true}; }

    // Compact text; with prettyPrint, indented by four spaces.
    template <typename T>
    static std::string ToJson(const T& obj, bool prettyPrint = false) {
        return Dump(json::Write(obj, options()), prettyPrint ? 4 : -1);
    }

    // A new T read from the text; nullopt when the text holds nothing (empty, blank or null).
    // Malformed JSON or a text that is not an object throws json::ReadError.
    template <typename T>
    static std::optional<T> FromJson(std::string_view text) {
        std::optional<json::Json> parsed = Parse(text);
        if (!parsed) return std::nullopt;
        T obj{};
        json::Read(*parsed, obj, options());
        return obj;
    }

    // Reads the text over an existing object.
    template <typename T>
    static void FromJsonOverwrite(std::string_view text, T& obj) {
        if (std::optional<json::Json> parsed = Parse(text)) json::Read(*parsed, obj, options());
    }

    // JSON text of a value; indent < 0 gives compact text. Invalid UTF-8 is replaced, never thrown.
    static std::string Dump(const json::Json& j, int indent);
    // Parses text; nullopt for empty, blank or null text; malformed text throws json::ReadError.
    static std::optional<json::Json> Parse(std::string_view text);
};

}  // namespace engine
