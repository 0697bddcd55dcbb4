#pragma once
// Every JSON text of the game is made and parsed here. Two conventions, each part of its file's
// format: the general codec (indented, names matched regardless of case when read, dictionary keys
// of enumerations by name, vectors as {"x","y","z","w"}, dates as ISO 8601) and the engine's compact
// JSON utility. Records declare their fields once (see engine/data/JsonCodec.h).

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/JsonCodec.h"
#include "engine/data/JsonUtility.h"

namespace ph {

// A read that yields nothing (an empty text, the text null).
class NullResultError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes and reads the engine's vectors of two to four float or two to three int components as
// objects with the members "x", "y", "z", "w"; anything else fails with "Unexpected Error Occurred".
struct VectorConverter {
    static engine::json::Options GeneralOptions() { return {true, true, true, false}; }
};

class SerializeTools {
public:
    // The general codec's options, shared by every general read and write.
    static const engine::json::Options& GeneralOptions();

    template <typename T>
    static std::string JsonConvertObjToString(const T& obj, bool indented = true) {
        return engine::JsonUtility::Dump(engine::json::Write(obj, GeneralOptions()), indented ? 2 : -1);
    }
    template <typename T>
    static std::string JsonConvertObjToString1(const T& obj, bool indented = true) {
        return JsonConvertObjToString(obj, indented);
    }

    // A new T from general JSON. Empty text: NullResultError("JsonConvert DeserializeObject is null");
    // a text that holds nothing: the same message with the text; malformed text: engine::json::ReadError.
    template <typename T>
    static T JsonConvertStringToObj(std::string_view str) {
        if (str.empty()) throw NullResultError("JsonConvert DeserializeObject is null");
        std::optional<engine::json::Json> parsed = engine::JsonUtility::Parse(str);
        if (!parsed) {
            throw NullResultError("JsonConvert DeserializeObject is null \nDeserialize string is : " +
                                  std::string(str));
        }
        T obj{};
        engine::json::Read(*parsed, obj, GeneralOptions());
        return obj;
    }
    template <typename T>
    static T JsonConvertStringToObj1(std::string_view str) {
        return JsonConvertStringToObj<T>(str);
    }

    // The engine utility's compact text; `indented` has no effect.
    template <typename T>
    static std::string JsonUtilityObjToString(const T& obj, bool indented = true) {
        (void)indented;
        return engine::JsonUtility::ToJson(obj);
    }

    template <typename T>
    static T JsonUtilityStringToObj(std::string_view str) {
        std::optional<T> obj = engine::JsonUtility::FromJson<T>(str);
        if (!obj) {
            throw NullResultError("JsonUtilityStringToObj DeserializeObject is null \nDeserialize string is : " +
                                  std::string(str));
        }
        return std::move(*obj);
    }
};

}  // namespace ph
