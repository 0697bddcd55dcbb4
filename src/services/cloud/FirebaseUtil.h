#pragma once
// The cloud backend wrapper: the cloud start-up and its ready flag, remote configuration
// (defaults, fetch, typed reads) and crash reports, over the local cloud stand-in of src/sdk/cloud.
// The start-up brings up remote configuration only, for now: analytics, crash collection, the
// installation id and the backend sign-in chain join its sequence as their services arrive.

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/JsonUtility.h"
#include "engine/data/OrderedMap.h"
#include "framework/core/Event.h"

namespace ph {

class FirebaseUtil {
public:
    using DefaultsMap = engine::OrderedMap<std::string, nlohmann::json>;

    // Key names.
    static constexpr const char* InterstitialColdSeconds = "sl_interstitial_cold_seconds";
    static constexpr const char* MaxLives = "max_lives";
    static constexpr const char* _levelConfigurationTimeStamp = "sl_level_configuration_time_stamp";
    static constexpr const char* _resourcesUpdateTime = "resources_update_time";
    static constexpr const char* hourglassAddTime = "hourglass_add_time";
    static constexpr const char* _newMapPopupWindowsIsOpen = "new_map_popup_windows_is_open";
    static constexpr const char* _newEventsPopupWindowsIsOpen = "new_events_popup_windows_is_open";

    // The cloud start-up: starts the SDK's dependency check (sdk/cloud/DependencyCheck.h), whose
    // answer arrives on the main thread. When the dependencies are available: sets the ready flag,
    // starts remote configuration (InitRemoteConfig, with no cache time while the debug switch
    // DebugOptions::IsOpenCheat is on), then runs `callback` (which may be empty). Otherwise: an
    // error line naming the status; the flag stays false and `callback` never runs.
    static void InitFirebase(std::function<void()> callback);

    // True once the backend's dependency check has passed.
    static bool HasFirebaseInit();
    // Set by the cloud start-up when the dependency check passes (and by tests).
    static void SetHasFirebaseInit(bool ready);

    // The remote defaults: the scalar defaults, then each section's JSON text under its key.
    static DefaultsMap& Defaults();
    // Raised once when remote configuration starts, before the defaults go to the service.
    static Event<DefaultsMap&> OnSetDefaultParams;
    // Raised on the main thread after each successful fetch.
    static Event<> OnFetchRemoteSuccess;

    // The defaults, then the first fetch (cache time 12 hours, or none with `zeroCache`), retried.
    static void InitRemoteConfig(bool zeroCache = false);
    static void InitSetDefaultParams();
    // One fetch. On success: activate, then on the main thread the success callback and the event.
    // On failure: an error line and, with retries, the same fetch again 10 seconds later.
    static void FetchRemoteValue(std::int64_t cacheSeconds, bool isReTry, std::function<void()> successCallback);

    // Typed reads of one key; before the backend is ready each logs that and returns the empty value.
    // A text that is not wholly a value of the type reads as the empty value (a fractional number
    // reads toward zero as an integer; a number beyond 64 bits as 0).
    static bool GetRemoteBooleanValue(const std::string& key);
    static std::int64_t GetRemoteLongValue(const std::string& key);
    static int GetRemoteIntValue(const std::string& key);
    static std::optional<std::string> GetRemoteStringValue(const std::string& key);
    static double GetRemoteDoubleValue(const std::string& key);

    // The key's text parsed by the engine's JSON utility into a new T (members missing from the
    // text keep a new T's values); none when the text is empty or the backend is not ready.
    // Parse failures reach the caller.
    template <typename T>
    static std::optional<T> GetRemoteConfig(const std::string& key) {
        if (!CheckReady("GetRemoteConfig")) return std::nullopt;
        std::optional<std::string> text = RawValue(key);
        if (!text || text->empty()) return std::nullopt;
        return engine::JsonUtility::FromJson<T>(*text);
    }

    static int GetMaxLives() { return GetRemoteIntValue(MaxLives); }

    // Plain keys read straight from the service, without the ready check: read only by views that
    // open after start-up. Before any fetch they give the defaults.
    // The stamp of the level catalogues ("sl_level_configuration_time_stamp").
    static std::string LevelConfigurationTimeStamp();
    // The resources' update time as text ("resources_update_time").
    static std::string ResourcesUpdateTime();
    // Seconds one hourglass adds: the value of "hourglass_add_time" truncated toward zero (30.9
    // reads as 30); a value that is not a number, or beyond int, reads as 0.
    static int HourglassAddTime();
    // Whether the new-map popup may show ("new_map_popup_windows_is_open").
    static bool NewMapPopupWindowsIsOpen();
    // Whether the new-events popup may show ("new_events_popup_windows_is_open").
    static bool NewEventsPopupWindowsIsOpen();

    // Writes `log` (when not empty) and the failure to the game log, and to the crash reporter
    // once the backend is ready. Never throws.
    static void LogException(const std::exception& exception, std::string_view log = {});
    // The message to the game log as an error, and to the crash reporter's log when ready.
    static void LogMessage(std::string_view message);
    // A crash-report custom key, once the backend is ready.
    static void SetCustomData(const std::string& key, const std::string& value);
    // A line in the crash reporter's log (a breadcrumb), once the backend is ready.
    static void CrashReportLog(std::string_view line);
    // One console line per key: "key:" + key + ", value:" + value.
    static void LogAllRemoteValues();

    // The user id of the cloud sign-in; none until the cloud sign-in exists (placeholder).
    static std::optional<std::string> CurrentUserId() { return std::nullopt; }

    // For tests: back to the state at start.
    static void ResetForTests();

private:
    static bool CheckReady(std::string_view what);
    static std::optional<std::string> RawValue(const std::string& key);
};

}  // namespace ph
