/*
 * Serves configuration texts from three layers: defaults, values fetched but not yet visible, and
 * active values. FetchAsync reads the cache or source file in background work, and its
 * continuation stores the result in the fetched layer; ActivateAsync then copies that layer to the
 * active one, which GetString tries before the defaults. The mutex guards the layers, the status
 * and the failure switch, and is not held during file work.
 */
#include "sdk/cloud/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/data/JsonNumber.h"

namespace sdk::cloud {
namespace {

// Texts come out without quotes, so the number 5 and the text "5" both give 5; null gives an empty
// text, and other values give their JSON form.
std::string ValueText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    return v.dump();
}

// Three results: none when the file cannot be opened, a null value with `error` set when the text
// does not parse, and otherwise the parsed value. Callers must therefore test is_object before
// using it as one.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return nlohmann::json();  // present but unreadable
    }
}

}  // namespace

RemoteConfigService& RemoteConfigService::Instance() {
    static RemoteConfigService service;
    return service;
}

std::filesystem::path RemoteConfigService::SourceFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "sdk" / "cloud" / "remote_config.json";
}

std::filesystem::path RemoteConfigService::CacheFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "sdk" / "cloud" /
           "remote_config_cache.json";
}

void RemoteConfigService::SetDefaults(const engine::OrderedMap<std::string, nlohmann::json>& defaults) {
    std::lock_guard lock(mutex_);
    defaults_.clear();
    for (const auto& [key, value] : defaults) defaults_[key] = ValueText(value);
}

engine::Task<bool> RemoteConfigService::FetchAsync(std::int64_t cacheExpirationSeconds) {
    bool fail = false;
    {
        // A short lock: the switch is copied out, so the background work below reads no member.
        std::lock_guard lock(mutex_);
        fail = failFetches_;
        status_ = LastFetchStatus::Pending;
    }
    const bool offline =
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    const std::filesystem::path source = SourceFile();
    const std::filesystem::path cache = CacheFile();
    const std::int64_t now = engine::Clock::Current().NowUnixSeconds();
    auto work = engine::RunAsync([=]() -> std::optional<engine::OrderedMap<std::string, std::string>> {
        std::string error;
        // Answer from the cache while it is fresh.
        if (auto cached = ReadJsonFile(cache, error); cached && cached->is_object() && cacheExpirationSeconds > 0) {
            // A stamp that is missing, not a whole number or in the future makes the cache stale.
            std::int64_t fetchedAt = 0;
            const auto stamp = cached->find("fetchedAt");
            const bool stamped = stamp != cached->end() &&
                                 engine::ReadJsonInteger(*stamp, fetchedAt) == engine::JsonNumberFit::Fits &&
                                 fetchedAt <= now;
            // Fetched at 1000 with an expiration of 60, the cache answers at 1059 and is stale at
            // 1060. A missing "values" reads as null here and fails the object test.
            if (stamped && now - fetchedAt < cacheExpirationSeconds && (*cached)["values"].is_object()) {
                engine::OrderedMap<std::string, std::string> values;
                for (auto it = (*cached)["values"].begin(); it != (*cached)["values"].end(); ++it) {
                    values[it.key()] = ValueText(it.value());
                }
                return values;
            }
        }
        if (fail || offline) return std::nullopt;
        engine::OrderedMap<std::string, std::string> values;
        error.clear();
        // No source file is not a failure: the fetch succeeds with no values, and the empty set is
        // cached too. Only a body that is present but not an object fails.
        std::optional<nlohmann::json> body = ReadJsonFile(source, error);
        if (body && !body->is_object()) {
            engine::Console::LogError("The remote configuration source is not a JSON object: " + error);
            return std::nullopt;
        }
        nlohmann::json stored = nlohmann::json::object();
        if (body) {
            for (auto it = body->begin(); it != body->end(); ++it) {
                values[it.key()] = ValueText(it.value());
                // The cache holds the converted text, so a later answer from it equals this one:
                // ValueText returns a string unchanged.
                stored[it.key()] = values[it.key()];
            }
        }
        const nlohmann::json record{{"fetchedAt", now}, {"values", stored}};
        engine::AtomicFile::Write(cache, record.dump());
        return values;
    });
    engine::TaskCompletionSource<bool> done;
    work.ContinueWith([this, done](const engine::Task<std::optional<engine::OrderedMap<std::string, std::string>>>& t) mutable {
        std::optional<engine::OrderedMap<std::string, std::string>> values;
        // Result throws if the work failed; swallowing that leaves `values` empty, so the caller's
        // task completes with false instead of faulting.
        try {
            values = t.Result();
        } catch (...) {
        }
        {
            std::lock_guard lock(mutex_);
            status_ = values ? LastFetchStatus::Success : LastFetchStatus::Failure;
            // A failed fetch keeps the values fetched earlier, so they can still be activated.
            if (values) fetched_ = *values;
        }
        // Completed after the state is stored and the lock released, so a continuation can call
        // lastFetchStatus or ActivateAsync at once.
        done.TrySetResult(values.has_value());
    });
    return done.task();
}

LastFetchStatus RemoteConfigService::lastFetchStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

engine::Task<bool> RemoteConfigService::ActivateAsync() {
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        // Compared before the copy; activating twice with no fetch between gives false the second
        // time.
        changed = !(active_ == fetched_);
        active_ = fetched_;
    }
    return engine::Task<bool>::FromResult(changed);
}

std::optional<std::string> RemoteConfigService::GetString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // An active value wins even when it is empty, as a fetched null is; the default serves only
    // keys absent from the active layer.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

std::vector<std::string> RemoteConfigService::Keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    for (const auto& [k, v] : defaults_) keys.push_back(k);
    for (const auto& [k, v] : active_) {
        // Skips keys already listed from the defaults, so none appears twice.
        if (!defaults_.contains(k)) keys.push_back(k);
    }
    return keys;
}

// Clears memory only. The cache file stays, so a later fetch may still answer from it.
void RemoteConfigService::Reset() {
    std::lock_guard lock(mutex_);
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    status_ = LastFetchStatus::Pending;
    failFetches_ = false;
}

void RemoteConfigService::SetFailFetches(bool fail) {
    std::lock_guard lock(mutex_);
    failFetches_ = fail;
}

}  // namespace sdk::cloud
