/*
 * Serves the settings from one JSON object in memory that mirrors a file. The public reads and
 * changes take the lock and then go through Values(), which loads the file whenever the data
 * folder's path differs from the one loaded. Write() depends on that step, because it writes to
 * the path Values() recorded. A change rewrites the whole object, so its cost grows with
 * everything stored.
 */
#include "engine/core/StoredSettings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <mutex>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct State {
    std::mutex mutex;
    // The file the values were read from; empty before the first use.
    std::filesystem::path loadedFrom;
    // The values, key to number or text.
    Json values = Json::object();
};

// Built on first use, so it is ready even for a call made while other statics are being
// initialised.
State& S() {
    static State state;
    return state;
}

// The settings file read into an object; empty when there is none. A file that does not hold a
// JSON object is kept aside and logged.
Json ReadFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Json::object();
    if (!std::filesystem::is_regular_file(path, ec)) {
        // Something else stands in the file's place; it is left alone, and writes fail (logged).
        Console::LogError("StoredSettings: " + path.string() + " is not a file; the settings start empty");
        return Json::object();
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string reason;
    // Reading through rdbuf() leaves the state of the stream itself alone, so this mainly catches
    // a file that could not be opened.
    if (!in && !in.eof()) {
        reason = "it cannot be read";
    } else {
        // With exceptions turned off, bad input comes back as a discarded value, which is_object()
        // rejects like any other kind.
        Json parsed = Json::parse(text.str(), nullptr, false);
        if (parsed.is_object()) return parsed;
        reason = parsed.is_discarded() ? "it is not JSON" : "it is not a JSON object";
    }
    const std::filesystem::path aside = path.string() + ".bad";
    // Moving the file away keeps its content from being replaced by the next write.
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Console::LogError("StoredSettings: " + path.string() + " is unreadable (" + reason +
                          ") and cannot be kept aside: " + ec.message());
    } else {
        Console::LogError("StoredSettings: kept the unreadable " + path.string() + " as " + aside.string() +
                          " (" + reason + "); the settings start empty");
    }
    return Json::object();
}

// The values of the current data folder, read on the first use there. Lock held.
Json& Values(State& s) {
    // The path is worked out on each call, so a change of data folder is noticed at the next use.
    // FilePath() must not take the lock, which is already held here and is not recursive.
    const std::filesystem::path path = StoredSettings::FilePath();
    if (s.loadedFrom != path) {
        s.values = ReadFile(path);
        // Recorded only after the read, so if reading throws, the next call tries again.
        s.loadedFrom = path;
    }
    return s.values;
}

// Writes the values whole. Lock held.
bool Write(State& s) {
    const AtomicFile::Result written =
        AtomicFile::Write(s.loadedFrom, s.values.dump(-1, ' ', false, Json::error_handler_t::replace),
                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    if (!written) Console::LogError("StoredSettings: cannot write the settings: " + written.error);
    return written.ok;
}

// A float as the shortest decimal that reads back as it, so 0.1f is written 0.1.
double ShortestDouble(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    // Widening 0.1f directly would store 0.10000000149011612.
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

template <typename Change>
void Update(std::string_view key, Change change) {
    State& s = S();
    // The lock covers both the change and the write, so files are written in the order the changes
    // were made.
    std::lock_guard lock(s.mutex);
    change(Values(s), std::string(key));
    Write(s);
}

}  // namespace

std::filesystem::path StoredSettings::FilePath() {
    return std::filesystem::path(Application::persistentDataPath()) / kFileName;
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const Json& values = Values(s);
    auto it = values.find(std::string(key));
    if (it == values.end()) return defaultValue;
    // This test comes first because is_number_integer() is also true for unsigned values. The
    // parser stores non-negative whole numbers as unsigned, while SetInt stores a signed one, so
    // the same 5 takes this branch after a reload and the next one before it. 3000000000 does not
    // fit an int and gives the default.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v)
                                                                                : defaultValue;
    }
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
                   ? static_cast<int>(v)
                   : defaultValue;
    }
    return defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const Json& values = Values(s);
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_number_float()) return defaultValue;
    const double v = it->get<double>();
    // Written as a negated range test so that NaN, which fails both comparisons, gives the default
    // along with the infinities and doubles too large for a float.
    if (!(v >= -std::numeric_limits<float>::max() && v <= std::numeric_limits<float>::max()))
        return defaultValue;
    return static_cast<float>(v);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    const Json& values = Values(s);
    auto it = values.find(std::string(key));
    if (it == values.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Update(key, [value](Json& values, const std::string& k) { values[k] = value; });
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Update(key, [value](Json& values, const std::string& k) { values[k] = ShortestDouble(value); });
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Update(key, [value](Json& values, const std::string& k) { values[k] = std::string(value); });
}

bool StoredSettings::HasKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return Values(s).contains(std::string(key));
}

void StoredSettings::DeleteKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // The file is rewritten only when a key was really removed.
    if (Values(s).erase(std::string(key)) > 0) Write(s);
}

void StoredSettings::DeleteAll() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    Values(s) = Json::object();
    Write(s);
}

void StoredSettings::ReloadForTests() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // An empty path differs from the real one, so the next Values() call reads the file.
    s.loadedFrom.clear();
}

bool StoredSettings::Save() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Called for its effect: before the first use it loads the file and sets the path that Write()
    // needs.
    Values(s);
    return Write(s);
}

}  // namespace engine
