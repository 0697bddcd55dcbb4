/*
 * Brings up the cloud SDK and gives typed access to its remote configuration and crash reporter.
 * InitFirebase runs the dependency check, then sets the ready flag, registers the defaults and
 * starts a fetch; a successful fetch is activated before the listeners hear of it on the main
 * thread. The GetRemote getters and the crash-report calls test the ready flag first, while the
 * named getters such as HourglassAddTime ask the service directly. Values arrive as text and are
 * parsed on every read.
 */
#include "services/cloud/FirebaseUtil.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Console.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/CoroutineUtil.h"
#include "framework/core/GameLog.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/DependencyCheck.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "services/debug/DebugOptions.h"

namespace ph {
namespace {

// Atomic because the check's continuation sets it while other threads may be reading it.
std::atomic<bool> gReady{false};
constexpr std::int64_t kTwelveHours = 12 * 3600;
constexpr double kRetrySeconds = 10;

void AddScalarDefaults(FirebaseUtil::DefaultsMap& d) {
    d[FirebaseUtil::InterstitialColdSeconds] = 45;
    d[FirebaseUtil::MaxLives] = 0;
    d[FirebaseUtil::_levelConfigurationTimeStamp] = "20220907T182222";
    d[FirebaseUtil::_resourcesUpdateTime] = std::numeric_limits<std::int32_t>::min();
    d[FirebaseUtil::hourglassAddTime] = 30;
    d[FirebaseUtil::_newMapPopupWindowsIsOpen] = true;
    d[FirebaseUtil::_newEventsPopupWindowsIsOpen] = true;
}

// The service's texts as typed values; a text that is not wholly one reads as the empty value.
bool ParseBool(const std::string& v) { return v == "true" || v == "True" || v == "1"; }

// The whole text must be a number: "1.5" reads as 1.5, but "1.5s" stops before the end and gives
// 0, as does an empty text. "inf" and "nan" do parse, so callers that convert to an integer test
// for a finite value.
double ParseDouble(const std::string& v) {
    double d = 0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), d);
    return res.ec == std::errc() && res.ptr == v.data() + v.size() ? d : 0;
}

// Tries the integer form first, since a double cannot hold every value above 2^53:
// "9007199254740993" stays exact here. "-2.9" stops at the point, falls through to the double and
// gives -2.
std::int64_t ParseLong(const std::string& v) {
    std::int64_t n = 0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), n);
    if (res.ec == std::errc() && res.ptr == v.data() + v.size()) return n;
    // A fractional value reads toward zero; one that no 64-bit integer holds reads as 0.
    const double d = std::trunc(ParseDouble(v));
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // The upper bound is exclusive because 2^63 is one more than the largest 64-bit integer, while
    // -2^63 still fits. Casting a value outside the range would be undefined.
    if (std::isfinite(d) && d >= -kLimit && d < kLimit) return static_cast<std::int64_t>(d);
    return 0;
}

}  // namespace

Event<FirebaseUtil::DefaultsMap&> FirebaseUtil::OnSetDefaultParams;
Event<> FirebaseUtil::OnFetchRemoteSuccess;

void FirebaseUtil::InitFirebase(std::function<void()> callback) {
    using sdk::cloud::DependencyStatus;
    sdk::cloud::DependencyCheck::Instance().CheckAndFixDependenciesAsync().ContinueWith(
        [callback = std::move(callback)](const engine::Task<DependencyStatus>& check) {
            // A check dropped without an answer (the stand-in's, when reset or at shutdown) is one
            // that never answered.
            if (!check.IsCompletedSuccessfully()) return;
            const DependencyStatus status = check.Result();
            if (status != DependencyStatus::Available) {
                GameLog::LogError("FirebaseUtil could not resolve all cloud SDK dependencies: " +
                                  std::string(sdk::cloud::DependencyStatusName(status)));
                return;
            }
            // The flag goes up before the callback, so code run from there can already use the
            // guarded getters. The callback does not wait for the fetch, so it may still see
            // defaults or older values; it is not called at all when the check fails.
            SetHasFirebaseInit(true);
            InitRemoteConfig(DebugOptions::IsOpenCheat());
            if (callback) callback();
        });
}

bool FirebaseUtil::HasFirebaseInit() { return gReady.load(); }
void FirebaseUtil::SetHasFirebaseInit(bool ready) { gReady.store(ready); }

FirebaseUtil::DefaultsMap& FirebaseUtil::Defaults() {
    // Built once at first use and handed out by reference, so entries that listeners add stay in
    // the map for later calls.
    static DefaultsMap defaults = [] {
        DefaultsMap d;
        AddScalarDefaults(d);
        return d;
    }();
    return defaults;
}

void FirebaseUtil::InitRemoteConfig(bool zeroCache) {
    InitSetDefaultParams();
    FetchRemoteValue(zeroCache ? 0 : kTwelveHours, true, nullptr);
}

void FirebaseUtil::InitSetDefaultParams() {
    // Listeners run first: what they add to the map must be there when the service receives it.
    OnSetDefaultParams.Invoke(Defaults());
    sdk::cloud::RemoteConfigService::Instance().SetDefaults(Defaults());
}

void FirebaseUtil::FetchRemoteValue(std::int64_t cacheSeconds, bool isReTry, std::function<void()> successCallback) {
    auto& service = sdk::cloud::RemoteConfigService::Instance();
    service.FetchAsync(cacheSeconds).ContinueWith([cacheSeconds, isReTry, successCallback](const engine::Task<bool>& t) {
        // Result is read only after the task is known to have completed successfully; the
        // service's own fetch status must agree as well.
        const bool ok = t.IsCompletedSuccessfully() && t.Result() &&
                        sdk::cloud::RemoteConfigService::Instance().lastFetchStatus() ==
                            sdk::cloud::LastFetchStatus::Success;
        if (!ok) {
            GameLog::LogError("FirebaseUtil remote config fetch failed");
            if (isReTry) {
                // Moves to the main thread before starting the delay. The same arguments are
                // passed on, so with isReTry set a failing fetch repeats every 10 seconds without
                // a limit, and successCallback waits until one succeeds.
                CoroutineTools::Instance()->StartActionWithMainThread([cacheSeconds, isReTry, successCallback] {
                    CoroutineUtil::Instance()->StartDelayed(kRetrySeconds, [cacheSeconds, isReTry, successCallback] {
                        FetchRemoteValue(cacheSeconds, isReTry, successCallback);
                    });
                });
            }
            return;
        }
        // Fetched values take effect only once activated, so listeners are told afterwards. The
        // activation's own result is not examined.
        sdk::cloud::RemoteConfigService::Instance().ActivateAsync().ContinueWith(
            [successCallback](const engine::Task<bool>&) {
                CoroutineTools::Instance()->StartActionWithMainThread([successCallback] {
                    if (successCallback) successCallback();
                    if (!OnFetchRemoteSuccess.empty()) OnFetchRemoteSuccess.Invoke();
                });
            });
    });
}

bool FirebaseUtil::CheckReady(std::string_view what) {
    if (HasFirebaseInit()) return true;
    GameLog::LogError("FirebaseUtil " + std::string(what) + ": the cloud SDK is not initialized");
    return false;
}

std::optional<std::string> FirebaseUtil::RawValue(const std::string& key) {
    return sdk::cloud::RemoteConfigService::Instance().GetString(key);
}

bool FirebaseUtil::GetRemoteBooleanValue(const std::string& key) {
    if (!CheckReady("GetRemoteBooleanValue")) return false;
    return ParseBool(RawValue(key).value_or(""));
}

std::int64_t FirebaseUtil::GetRemoteLongValue(const std::string& key) {
    if (!CheckReady("GetRemoteLongValue")) return 0;
    return ParseLong(RawValue(key).value_or(""));
}

// Larger values wrap instead of being clamped: 4294967301 (2^32 + 5) gives 5.
int FirebaseUtil::GetRemoteIntValue(const std::string& key) {
    // The low 32 bits of the 64-bit value.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(GetRemoteLongValue(key))));
}

// An empty optional can mean either that the SDK is not ready or that the service has no value for
// the key.
std::optional<std::string> FirebaseUtil::GetRemoteStringValue(const std::string& key) {
    if (!CheckReady("GetRemoteStringValue")) return std::nullopt;
    return RawValue(key);
}

double FirebaseUtil::GetRemoteDoubleValue(const std::string& key) {
    if (!CheckReady("GetRemoteDoubleValue")) return 0;
    return ParseDouble(RawValue(key).value_or(""));
}

std::string FirebaseUtil::LevelConfigurationTimeStamp() {
    return RawValue(_levelConfigurationTimeStamp).value_or("");
}

std::string FirebaseUtil::ResourcesUpdateTime() { return RawValue(_resourcesUpdateTime).value_or(""); }

int FirebaseUtil::HourglassAddTime() {
    // Truncates before the range test, so "30.9" gives 30. "3e9" is too large for an int and gives
    // 0, where GetRemoteIntValue would wrap.
    const double seconds = std::trunc(ParseDouble(RawValue(hourglassAddTime).value_or("")));
    const bool fits = std::isfinite(seconds) && seconds >= std::numeric_limits<int>::min() &&
                      seconds <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(seconds) : 0;
}

bool FirebaseUtil::NewMapPopupWindowsIsOpen() {
    return ParseBool(RawValue(_newMapPopupWindowsIsOpen).value_or(""));
}

bool FirebaseUtil::NewEventsPopupWindowsIsOpen() {
    return ParseBool(RawValue(_newEventsPopupWindowsIsOpen).value_or(""));
}

// Swallows whatever the logging itself throws, so a catch block can call this without raising a
// second exception. The context text is written before the exception's own.
void FirebaseUtil::LogException(const std::exception& exception, std::string_view log) {
    try {
        if (!log.empty()) {
            GameLog::LogError(std::string(log));
            if (HasFirebaseInit()) sdk::cloud::CrashReporter::Instance().Log(log);
        }
        GameLog::LogError(std::string(exception.what()));
        if (HasFirebaseInit()) sdk::cloud::CrashReporter::Instance().RecordException(exception.what());
    } catch (...) {
    }
}

void FirebaseUtil::LogMessage(std::string_view message) {
    GameLog::LogError(std::string(message));
    if (HasFirebaseInit()) sdk::cloud::CrashReporter::Instance().Log(message);
}

// A value set before the SDK is ready is dropped, not kept for later.
void FirebaseUtil::SetCustomData(const std::string& key, const std::string& value) {
    if (HasFirebaseInit()) sdk::cloud::CrashReporter::Instance().SetCustomKey(key, value);
}

void FirebaseUtil::CrashReportLog(std::string_view line) {
    if (HasFirebaseInit()) sdk::cloud::CrashReporter::Instance().Log(line);
}

void FirebaseUtil::LogAllRemoteValues() {
    auto& service = sdk::cloud::RemoteConfigService::Instance();
    for (const auto& key : service.Keys()) {
        engine::Console::Log("key:" + key + ", value:" + service.GetString(key).value_or(""));
    }
}

void FirebaseUtil::ResetForTests() {
    SetHasFirebaseInit(false);
    sdk::cloud::DependencyCheck::Instance().ResetForTests();
    OnSetDefaultParams.Clear();
    OnFetchRemoteSuccess.Clear();
    // The map's initializer runs only once per process, so the defaults are refilled by hand;
    // clearing first removes entries added by listeners.
    Defaults().clear();
    AddScalarDefaults(Defaults());
    sdk::cloud::RemoteConfigService::Instance().Reset();
    sdk::cloud::CrashReporter::Instance().Clear();
}

}  // namespace ph
