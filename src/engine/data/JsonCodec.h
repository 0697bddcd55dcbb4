/*
 * Converts values to and from JSON, choosing the branch at compile time from the value's type, so
 * a type without a JSON form stops the build. Write and Read are the entry points; for a record
 * they pass a visitor to its Fields, and the visitor calls Write or Read again for each member,
 * which is how nested data is walked. The same Options go through the whole recursion, and Read
 * also carries a path that names the place in error messages. A misfit that Read finds is thrown
 * as ReadError and ends the read, unless lenient mode catches it at an enclosing member.
 */
#pragma once
// The JSON codec under both of the game's JSON conventions. A record declares its fields once:
//
//   struct EnergyData {
//       int energy = 5;
//       std::vector<int> history;
//       template <typename V> void Fields(V& v) { v("energy", energy); v("history", history); }
//   };
//
// and Options choose the convention: the engine's compact utility (exact names, dictionaries
// skipped, mismatched members keep their values) or the general codec (names matched regardless
// of case, dictionary keys of enumerations by name, mismatches are errors). Objects are written
// with their members in field order. Members missing from a text keep the values the object had.
//
// Supported values: bool, integers, float (written in its shortest form), double, enumerations
// (as integers), std::string, std::optional (null when empty), std::vector, std::map and
// OrderedMap (objects keyed by the key's text), engine vectors ({"x","y","z","w"}), DateTime
// (ISO 8601 text), records with Fields, and any type with a JsonAdapter specialisation.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/data/EnumNames.h"
#include "engine/data/JsonNumber.h"
#include "engine/data/OrderedMap.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

struct Options {
    bool caseInsensitiveNames = false;
    // Affects writing only: KeyFromText tries names first and then numbers, whatever this says.
    bool enumKeysByName = false;
    // Also governs reading: when false, ReadVisitor passes over map members too, and they keep
    // their contents.
    bool writeMaps = true;
    // Mismatched members keep their values instead of failing the whole read.
    bool lenient = false;
};

// A text that does not fit the record it is read into.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Custom conversions: specialise with static Json Write(const T&, const Options&) and
// static void Read(const Json&, T&, const Options&).
template <typename T>
struct JsonAdapter {
    // Marks the unspecialised template. HasAdapter looks for this name, so a specialisation must
    // not declare it.
    static constexpr bool kUndefined = true;
};

namespace detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// OrderedMap shares the map branches, which rely on key_type, mapped_type, operator[] and
// iteration over key and value pairs.
template <typename K, typename V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};

// True only for an enumeration whose EnumNames is specialised, because the general template is the
// one that declares kUndefined. The specialisation has to be visible before the enumeration is
// first used with the codec.
template <typename E>
concept HasEnumNames = std::is_enum_v<E> && !requires { EnumNames<E>::kUndefined; };

template <typename T>
concept HasAdapter = !requires { JsonAdapter<T>::kUndefined; };

// Stands in for the real visitors in the Record check and does nothing. It offers the same three
// operations as WriteVisitor and ReadVisitor, so one added there belongs here too.
struct ProbeVisitor {
    template <typename V>
    void operator()(std::string_view, V&) {}
    template <typename V>
    void WriteOnly(std::string_view, const V&) {}
    template <typename G, typename S>
    void Property(std::string_view, G&&, S&&) {}
};

// A record is a class whose Fields accepts a visitor. Fields is called on a non-const object,
// since the same function serves reading.
template <typename T>
concept Record = std::is_class_v<T> && requires(T& t, ProbeVisitor& v) { t.Fields(v); };

// Widening a float directly would expose its binary error: 0.1f would be written as
// 0.10000000149011612. Going through the shortest text that still identifies the float gives the
// double 0.1 instead. The std::string is needed because to_chars adds no terminating zero, which
// strtod requires.
inline double ShortestDouble(float f) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    return std::strtod(std::string(buf, res.ptr).c_str(), nullptr);
}

std::string ToLowerAscii(std::string_view s);
const Json* FindMember(const Json& object, std::string_view name, bool caseInsensitive);
std::string DescribeType(const Json& j);
[[noreturn]] void Fail(std::string_view path, std::string_view what);
std::string DateTimeToIso(const DateTime& t);
std::optional<DateTime> DateTimeFromIso(std::string_view text);

// Gives the text of a dictionary key. An enumeration is written by name only if it has names and
// enumKeysByName is set; otherwise its number is used, so a key of value 3 becomes "3".
template <typename K>
std::string KeyText(const K& key, const Options& opt) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (HasEnumNames<K>) {
            if (opt.enumKeysByName) return EnumNames<K>::ToName(key);
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        static_assert(sizeof(K) == 0, "unsupported dictionary key type");
    }
}

// The whole text must be the number: "12" is accepted, while "", " 12" and "12a" are refused, as
// is a value too large for I.
template <typename I>
bool ParseInteger(std::string_view text, I& out) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

template <typename K>
bool KeyFromText(std::string_view text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = std::string(text);
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (HasEnumNames<K>) {
            // An unknown name is not yet an error; the text may still be the key's number, which
            // is tried next.
            if (auto v = EnumNames<K>::FromName(text)) {
                key = *v;
                return true;
            }
        }
        std::underlying_type_t<K> n{};
        if (!ParseInteger(text, n)) return false;
        key = static_cast<K>(n);
        return true;
    } else {
        return ParseInteger(text, key);
    }
}

}  // namespace detail

template <typename T>
Json Write(const T& value, const Options& opt);
template <typename T>
void Read(const Json& j, T& value, const Options& opt, const std::string& path = "$");

namespace detail {

// Adds each member that Fields names to one JSON object. It holds only references, so it must not
// outlive the Write call that creates it.
struct WriteVisitor {
    Json& out;
    const Options& opt;
    template <typename V>
    void operator()(std::string_view name, const V& value) {
        if constexpr (IsMap<V>::value) {
            // Tests the member's own type only; maps nested inside a list still go through Write.
            if (!opt.writeMaps) return;
        }
        // The ordered object appends a new name at its end, so the order of calls in Fields is the
        // order in the text. Naming a member twice overwrites the first value in its old position.
        out[std::string(name)] = json::Write(value, opt);
    }
    // A value that is written for information and never read back (a count, say).
    template <typename V>
    void WriteOnly(std::string_view name, const V& value) {
        out[std::string(name)] = json::Write(value, opt);
    }
    // A member reached through a getter (for writing) and a setter (for reading).
    template <typename G, typename S>
    void Property(std::string_view name, G&& get, S&&) {
        out[std::string(name)] = json::Write(get(), opt);
    }
};

// Looks up each member that Fields names in one JSON object and reads it in place. Members of the
// object that Fields does not name are ignored. It holds references to the caller's path and
// options, so it lives only as long as that Read call.
struct ReadVisitor {
    const Json& in;
    const Options& opt;
    const std::string& path;
    template <typename V>
    void operator()(std::string_view name, V& value) {
        if constexpr (IsMap<V>::value) {
            if (!opt.writeMaps) return;
        }
        const Json* member = FindMember(in, name, opt.caseInsensitiveNames);
        if (member == nullptr) return;
        // Builds the place shown in errors: member "energy" under "$" becomes "$.energy".
        const std::string memberPath = path + "." + std::string(name);
        if (opt.lenient) {
            try {
                // Reads into a copy because vectors and records are filled piece by piece; a
                // misfit in y after x was read would otherwise leave the member half changed. The
                // copy starts from the current value, so parts absent from the text are kept. V
                // must therefore be copyable.
                V fresh = value;
                json::Read(*member, fresh, opt, memberPath);
                value = std::move(fresh);
            } catch (const ReadError&) {
                // Keep the value this member had.
            }
        } else {
            json::Read(*member, value, opt, memberPath);
        }
    }
    template <typename V>
    void WriteOnly(std::string_view, const V&) {}
    // Starts from an empty value of the getter's result type; the getter itself is not called. The
    // setter runs only after a successful read, so a missing member, or a mismatched one in
    // lenient mode, leaves the property alone.
    template <typename G, typename S>
    void Property(std::string_view name, G&&, S&& set) {
        std::decay_t<std::invoke_result_t<G>> value{};
        const Json* member = FindMember(in, name, opt.caseInsensitiveNames);
        if (member == nullptr) return;
        if (opt.lenient) {
            try {
                json::Read(*member, value, opt, path + "." + std::string(name));
            } catch (const ReadError&) {
                return;
            }
        } else {
            json::Read(*member, value, opt, path + "." + std::string(name));
        }
        set(std::move(value));
    }
};

}  // namespace detail

template <typename T>
Json Write(const T& value, const Options& opt) {
    using namespace detail;
    // Adapters come first, so a specialisation can replace the built-in form of any type,
    // including a record.
    if constexpr (HasAdapter<T>) {
        return JsonAdapter<T>::Write(value, opt);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        // Signed and unsigned values are widened separately, so a large 64-bit unsigned number
        // does not turn negative.
        if constexpr (std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else {
            return Json(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(ShortestDouble(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value, opt) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json arr = Json::array();
        // The cast gives Write a real element even where iterating yields a proxy, as
        // std::vector<bool> can.
        for (const auto& e : value) arr.push_back(Write(static_cast<typename T::value_type>(e), opt));
        return arr;
    } else if constexpr (IsMap<T>::value) {
        Json obj = Json::object();
        // Keys are turned into text here, so two keys with the same text would share one member,
        // and the later value wins.
        for (const auto& [k, v] : value) obj[KeyText(k, opt)] = Write(v, opt);
        return obj;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return Json{{"x", ShortestDouble(value.x)}, {"y", ShortestDouble(value.y)}};
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Json{{"x", ShortestDouble(value.x)}, {"y", ShortestDouble(value.y)}, {"z", ShortestDouble(value.z)}};
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return Json{{"x", ShortestDouble(value.x)},
                    {"y", ShortestDouble(value.y)},
                    {"z", ShortestDouble(value.z)},
                    {"w", ShortestDouble(value.w)}};
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        return Json{{"x", value.x}, {"y", value.y}};
    } else if constexpr (std::is_same_v<T, Vector3Int>) {
        return Json{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Json(DateTimeToIso(value));
    } else if constexpr (Record<T>) {
        Json obj = Json::object();
        WriteVisitor visitor{obj, opt};
        // Fields is not const because it also serves reading. The cast lets a const value use it,
        // and WriteVisitor takes members by const reference.
        const_cast<T&>(value).Fields(visitor);
        return obj;
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: give it Fields or a JsonAdapter");
    }
}

template <typename T>
void Read(const Json& j, T& value, const Options& opt, const std::string& path) {
    using namespace detail;
    // An adapter sees the JSON before the null check below, so it has to deal with null itself. It
    // is not given the path either.
    if constexpr (HasAdapter<T>) {
        JsonAdapter<T>::Read(j, value, opt);
    } else if constexpr (IsOptional<T>::value) {
        // Optionals are handled ahead of the general null rule, because null here means empty
        // rather than "keep the value".
        if (j.is_null()) {
            value.reset();
        } else {
            // Starts from a fresh value, so a record inside an optional is not merged with the one
            // held before.
            typename T::value_type inner{};
            Read(j, inner, opt, path);
            value = std::move(inner);
        }
    } else if (j.is_null()) {
        // A null keeps the value (there is no absent value in this type).
        return;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) Fail(path, "expected true or false, found " + DescribeType(j));
        value = j.template get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        if (j.is_string()) {
            if constexpr (HasEnumNames<T>) {
                if (auto v = EnumNames<T>::FromName(j.template get<std::string>())) {
                    value = *v;
                    return;
                }
            }
            // Reached for an unknown name and also for any text given to an enumeration without
            // names.
            Fail(path, "unknown name " + j.template get<std::string>());
        }
        // Reading through the underlying type reuses the integer checks. The number is not
        // compared with the enumeration's declared values.
        U n{};
        Read(j, n, opt, path);
        value = static_cast<T>(n);
    } else if constexpr (std::is_integral_v<T>) {
        // Fail never returns, so the failing cases cannot run on into the next one.
        switch (ReadJsonInteger(j, value)) {
            case JsonNumberFit::Fits:
                break;
            case JsonNumberFit::NotWhole:
                Fail(path, "expected a whole number, found " + j.dump());
            case JsonNumberFit::OutOfRange:
                Fail(path, "number out of range: " + j.dump());
            case JsonNumberFit::NotANumber:
                Fail(path, "expected a number, found " + DescribeType(j));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        switch (ReadJsonFloat(j, value)) {
            case JsonNumberFit::Fits:
                break;
            case JsonNumberFit::NotANumber:
                Fail(path, "expected a number, found " + DescribeType(j));
            case JsonNumberFit::NotWhole:
            case JsonNumberFit::OutOfRange:
                Fail(path, "number out of range: " + j.dump());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) {
            value = j.template get<std::string>();
        } else if (j.is_number() || j.is_boolean()) {
            // Numbers and booleans are accepted where a text is expected and keep their JSON
            // spelling: 12 becomes "12" and true becomes "true".
            value = j.dump();
        } else {
            Fail(path, "expected a text, found " + DescribeType(j));
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) Fail(path, "expected a list, found " + DescribeType(j));
        // Built aside and moved in at the end, so a bad element leaves the old list whole. The new
        // list replaces the old one rather than extending it, and an empty array clears it.
        T out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Each element starts from its default, which is also what a null element becomes
            // unless its type has an adapter.
            typename T::value_type e{};
            // The index joins the path, so the third entry of "history" is reported as
            // "$.history[2]".
            Read(j[i], e, opt, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(e));
        }
        value = std::move(out);
    } else if constexpr (IsMap<T>::value) {
        if (!j.is_object()) Fail(path, "expected an object, found " + DescribeType(j));
        // As with lists, the result replaces the old map as a whole and only once every entry has
        // been read.
        T out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename T::key_type key{};
            if (!KeyFromText(it.key(), key)) Fail(path, "bad dictionary key " + it.key());
            typename T::mapped_type v{};
            Read(it.value(), v, opt, path + "." + it.key());
            out[key] = std::move(v);
        }
        value = std::move(out);
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                         std::is_same_v<T, Vector2Int> || std::is_same_v<T, Vector3Int>) {
        if (!j.is_object()) Fail(path, "Unexpected Error Occurred");
        auto part = [&](std::string_view n, auto& field) {
            // A component absent from the text keeps its value: reading {"x": 2} into (1, 5) gives
            // (2, 5).
            if (const Json* m = FindMember(j, n, opt.caseInsensitiveNames)) Read(*m, field, opt, path);
        };
        part("x", value.x);
        part("y", value.y);
        // Checks at compile time whether the vector has this component, so one branch serves two,
        // three and four dimensions.
        if constexpr (requires { value.z; }) part("z", value.z);
        if constexpr (requires { value.w; }) part("w", value.w);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!j.is_string()) Fail(path, "expected a date and time text");
        auto parsed = DateTimeFromIso(j.template get<std::string>());
        if (!parsed) Fail(path, "not an ISO 8601 date and time: " + j.template get<std::string>());
        value = *parsed;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) Fail(path, "expected an object, found " + DescribeType(j));
        // Members are filled directly in value. Without lenient, a misfit part way through leaves
        // the members before it already changed, so read into a temporary object where all or
        // nothing matters.
        ReadVisitor visitor{j, opt, path};
        value.Fields(visitor);
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: give it Fields or a JsonAdapter");
    }
}

}  // namespace engine::json
