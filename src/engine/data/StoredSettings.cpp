/*
 * Keeps the settings as one JSON object in memory and mirrors changes to a file. Reads and changes
 * go through Locked, which takes the one mutex, loads the file if the data folder is new, and runs
 * the caller's lambda on the state. Changes rewrite the whole file while still under the lock, so
 * writes reach it in the order the changes were made. A failed write leaves the change in memory
 * and sets a flag that the next store or Save picks up.
 */
#include "engine/data/StoredSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Console.h"
#include "engine/data/JsonUtility.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The settings as last read or changed, for one data folder.
struct State {
    // Guards every member and the file.
    std::mutex mutex;
    // The file the settings belong to; empty until the first use.
    std::string loadedFrom;
    // The settings: an object of key → integer, float or text.
    Json values = Json::object();
    // Whether a change has not reached the file (its write failed).
    bool unsaved = false;
};

State& TheState() {
    static State state;
    return state;
}

std::string PathOfFolder() {
    return Application::persistentDataPath() + "/" + std::string(StoredSettings::kFileName);
}

// Leaves ec alone on success, so the caller has to pass one that is already clear. An empty file
// gives an empty text and no error.
std::string ReadWhole(const std::string& path, std::error_code& ec) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ec = std::make_error_code(std::errc::io_error);
        return {};
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) ec = std::make_error_code(std::errc::io_error);
    return text;
}

void KeepAside(const std::string& path, const std::string& reason) {
    std::error_code ec;
    fs::rename(path, path + ".bad", ec);
    if (ec) {
        Console::LogError("Stored settings " + path + " cannot be read (" + reason +
                          ") nor kept aside: " + ec.message());
    } else {
        Console::LogError("Stored settings " + path + " cannot be read (" + reason + "); kept as " + path +
                          ".bad, starting empty");
    }
}

// Makes sure the state holds the settings of the current data folder. Called under the lock.
void EnsureLoaded(State& s) {
    const std::string path = PathOfFolder();
    if (s.loadedFrom == path) return;
    // Set before the read, so a file that fails to load is not tried again on every call; the
    // values then stay the empty object assigned here.
    s.loadedFrom = path;
    s.values = Json::object();
    s.unsaved = false;
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    const std::string text = ReadWhole(path, ec);
    if (ec) {
        KeepAside(path, ec.message());
        return;
    }
    try {
        std::optional<json::Json> parsed = JsonUtility::Parse(text);
        if (!parsed || !parsed->is_object()) {
            KeepAside(path, "not an object");
            return;
        }
        s.values = std::move(*parsed);
    } catch (const std::exception& e) {
        KeepAside(path, e.what());
    }
}

// Writes the settings to their file. Called under the lock.
bool WriteOut(State& s) {
    const std::string text = JsonUtility::Dump(s.values, -1);
    const AtomicFile::Result result = AtomicFile::Write(s.loadedFrom, text, fs::perms(0600));
    // The values in memory stay changed even when the write fails; this flag is what makes Store
    // and Save write again.
    s.unsaved = !result.ok;
    if (!result) Console::LogError("Stored settings not saved: " + result.error);
    return result.ok;
}

// The plain auto returns by value, so no reference into the state gets out once the lock is gone.
// The mutex is not recursive: f must not call a public method that comes back here.
template <typename F>
auto Locked(F&& f) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return f(s);
}

// Stores `value` under the key and writes the file when it changes anything.
void Store(std::string_view key, Json value) {
    Locked([&](State& s) {
        const std::string k(key);
        auto it = s.values.find(k);
        // The type is compared too because the JSON library holds 1 and 1.0 equal: SetFloat of 1
        // over a stored integer 1 still has to replace it, or GetFloat would go on giving its
        // default. While an earlier write is outstanding, even an unchanged value is written.
        if (it != s.values.end() && *it == value && it->type() == value.type() && !s.unsaved) return;
        s.values[k] = std::move(value);
        WriteOut(s);
    });
}

}  // namespace

int StoredSettings::GetInt(std::string_view key, int defaultValue) {
    return Locked([&](State& s) {
        auto it = s.values.find(std::string(key));
        if (it == s.values.end() || !it->is_number_integer()) return defaultValue;
        const std::int64_t v = it->get<std::int64_t>();
        // The file may hold an integer wider than int, such as 3000000000; it gives the default
        // rather than a wrapped number.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
        return static_cast<int>(v);
    });
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Store(key, Json(value));
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) {
    return Locked([&](State& s) {
        auto it = s.values.find(std::string(key));
        // An integer does not count: a key set with SetInt(2) gives the default here, not 2.0.
        if (it == s.values.end() || !it->is_number_float()) return defaultValue;
        return it->get<float>();
    });
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Store(key, Json(value));
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
    return Locked([&](State& s) {
        auto it = s.values.find(std::string(key));
        if (it == s.values.end() || !it->is_string()) return std::string(defaultValue);
        return it->get<std::string>();
    });
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Store(key, Json(std::string(value)));
}

bool StoredSettings::HasKey(std::string_view key) {
    return Locked([&](State& s) { return s.values.contains(std::string(key)); });
}

void StoredSettings::DeleteKey(std::string_view key) {
    Locked([&](State& s) {
        if (s.values.erase(std::string(key)) > 0) WriteOut(s);
    });
}

void StoredSettings::DeleteAll() {
    Locked([&](State& s) {
        // The file is kept and rewritten with an empty object rather than removed.
        s.values = Json::object();
        WriteOut(s);
    });
}

bool StoredSettings::Save() {
    return Locked([&](State& s) { return s.unsaved ? WriteOut(s) : true; });
}

std::string StoredSettings::FilePath() {
    return PathOfFolder();
}

}  // namespace engine
