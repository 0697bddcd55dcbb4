#pragma once
// The local stand-in of the cloud's remote configuration. Defaults are set by the game; a fetch
// reads the values the service would return from "<data>/sdk/cloud/remote_config.json" (an object
// of key → value; a value that is an object or a list is taken as its JSON text), so tests and a
// person can change remote values by editing that file. Fetched values are kept, with the time of
// the fetch, in "<data>/sdk/cloud/remote_config_cache.json", so a fetch within the cache time
// answers from the cache. Values become visible after Activate. Main thread, except the file reads.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/Task.h"
#include "engine/data/OrderedMap.h"

namespace sdk::cloud {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };

class RemoteConfigService {
public:
    static RemoteConfigService& Instance();

    // Default values by key (numbers, booleans or texts), replacing the previous defaults.
    void SetDefaults(const engine::OrderedMap<std::string, nlohmann::json>& defaults);

    // Fetches unless the cached values are younger than `cacheExpirationSeconds`. The task
    // completes with whether the fetch succeeded (it never faults).
    engine::Task<bool> FetchAsync(std::int64_t cacheExpirationSeconds);
    LastFetchStatus lastFetchStatus() const;
    // Makes the last fetched values the current ones. Completes with whether anything changed.
    engine::Task<bool> ActivateAsync();

    // The current value of a key as text: the activated fetched value, else the default, else none.
    std::optional<std::string> GetString(const std::string& key) const;
    // Every key with a value, defaults first, then fetched keys without a default.
    std::vector<std::string> Keys() const;

    // Where the fetched values come from.
    static std::filesystem::path SourceFile();
    static std::filesystem::path CacheFile();

    // For tests: forget defaults, values and the failure switch.
    void Reset();
    // For tests: make every fetch fail, as with no network.
    void SetFailFetches(bool fail);

private:
    RemoteConfigService() = default;

    mutable std::mutex mutex_;
    engine::OrderedMap<std::string, std::string> defaults_;
    engine::OrderedMap<std::string, std::string> fetched_;
    engine::OrderedMap<std::string, std::string> active_;
    LastFetchStatus status_ = LastFetchStatus::Pending;
    bool failFetches_ = false;
};

}  // namespace sdk::cloud
