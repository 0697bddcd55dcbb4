/*
 * Drives remote configuration from a source file written by the test through to the values the
 * game reads. A fetch picks up that file, merges each registered section over its present values
 * and registers a new object, while plain keys are read through typed getters that fall back to
 * published defaults. The service, the section registry and the quality tier are process-wide, so
 * the fixture resets them around each test. Several tests reset part of that state to play a new
 * start, and what then remains on disk, the fetch cache or the local section copy, is what they
 * are checking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Device.h"
#include "framework/config/GameConfig.h"
#include "framework/config/RemoteConfig.h"
#include "game/config/QualityConfig.h"
#include "game/state/GameQuality.h"
#include "engine/core/Clock.h"
#include "sdk/cloud/CrashReporter.h"
#include "engine/core/AtomicFile.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"

namespace ph {

// A section that is not in the registration list.
class UnlistedConfig : public RemoteConfig<UnlistedConfig> {
public:
    int value = 1;
    // The key alone does not make the section known: looking it up still gives null.
    std::string remoteKey() const override { return "sl_unlisted"; }
    void OnInitDefaultValue() override {}
    void OnFetchConfigSuccess() override {}
    template <typename V>
    void Fields(V& v) {
        v("value", value);
    }
};

namespace {

class RemoteConfigTest : public test_support::EngineTest {
protected:
    RemoteConfigTest() {
        FirebaseUtil::ResetForTests();
        GameConfig::Clear();
        GameQuality::ResetForTests();
        // This follows the reset, since the getters and fetches used by most tests need the cloud
        // SDK marked as initialised.
        FirebaseUtil::SetHasFirebaseInit(true);
    }
    ~RemoteConfigTest() override {
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        GameQuality::ResetForTests();
        // The memory size is static state, so a size set by one test would otherwise decide the
        // quality tier in the next.
        engine::SystemInfo::SetSystemMemorySizeForTests(0);
    }

    // What the next fetch returns.
    void Remote(const std::string& json) {
        // The file replaces what an earlier call wrote, so a key left out of the new text is no
        // longer in the source. It is closed when the statement ends, before a fetch can read it.
        const auto file = sdk::cloud::RemoteConfigService::SourceFile();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // Starts remote configuration and waits until `done`.
    void FetchUntil(const std::function<bool()>& done) {
        // True is the debug flag that makes the start fetch even when a recent cache exists, so a
        // cached value cannot stand in for the one just written.
        FirebaseUtil::InitRemoteConfig(true);
        // An ASSERT in a helper leaves only the helper. The calling test goes on after a timeout,
        // and its own checks then fail as well.
        ASSERT_TRUE(RunUntil(done, 1200));
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(RemoteConfigTest, SectionsStartWithTheirDefaultsAndPublishThem) {
    GameConfig::InitGameConfig();
    auto quality = GameConfig::GetConfig<QualityConfig>();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->memory_low, 3000);
    EXPECT_EQ(GameConfig::GetConfig<UnlistedConfig>(), nullptr);
    FirebaseUtil::InitSetDefaultParams();
    // A section is published as one string holding its whole JSON. The text is compared exactly,
    // so field order and the ".0" on the floating-point limits count.
    EXPECT_EQ(FirebaseUtil::Defaults().at("sl_quality_config"),
              R"({"memory_low":3000,"memory_medium":6000,"low_view_max":12.0,"normal_view_max":16.0})");
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("sl_interstitial_cold_seconds"), 45);
    EXPECT_EQ(FirebaseUtil::GetRemoteStringValue("sl_level_configuration_time_stamp"), "20220907T182222");
}

TEST_F(RemoteConfigTest, APartialFetchKeepsTheOtherDefaultsAndRegistersAFreshObject) {
    GameConfig::InitGameConfig();
    auto before = GameConfig::GetConfig<QualityConfig>();
    // The section's value is a string that itself holds JSON, hence the escaped quotes.
    Remote(R"({"sl_quality_config": "{\"memory_low\": 4000}"})");
    // The pointers are compared, not the values: a successful fetch must register another object
    // and leave the old one as it was.
    FetchUntil([&] { return GameConfig::GetConfig<QualityConfig>() != before; });
    auto after = GameConfig::GetConfig<QualityConfig>();
    EXPECT_EQ(after->memory_low, 4000);
    EXPECT_EQ(after->memory_medium, 6000);
    EXPECT_EQ(after->normal_view_max, 16);
    EXPECT_EQ(before->memory_low, 3000);  // code that kept the old object sees its values
    // The fetch-success hook wrote the local copy.
    EXPECT_EQ(Read(QualityConfig::LocalCopyPath()),
              R"({"memory_low":4000,"memory_medium":6000,"low_view_max":12.0,"normal_view_max":16.0})");
}

TEST_F(RemoteConfigTest, AnEmptyOrBrokenValueKeepsTheCurrentObject) {
    GameConfig::InitGameConfig();
    auto before = GameConfig::GetConfig<QualityConfig>();
    console.ExpectError(">  [QualityConfig]::sl_quality_config get config is null");
    console.ExpectError("> [json.exception.parse_error.101]");
    Remote(R"({"sl_quality_config": ""})");
    bool done = false;
    FirebaseUtil::OnFetchRemoteSuccess.Add(engine::Delegate<void()>::Make(&done, [&] { done = true; }));
    // The success event fires although the section's value was unusable, because it reports the
    // fetch and not the parsing.
    FetchUntil([&] { return done; });
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>(), before);
    const auto errors = console.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), ">  [QualityConfig]::sl_quality_config get config is null"),
              errors.end());

    Remote(R"({"sl_quality_config": "{\"memory_low\": "})");
    // The handler added above is still registered, so clearing the flag is enough to wait for the
    // second fetch.
    done = false;
    FirebaseUtil::FetchRemoteValue(0, false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>(), before);
}

TEST_F(RemoteConfigTest, AFailedStartFetchIsRetriedEveryTenSeconds) {
    GameConfig::InitGameConfig();
    // The good value is in place from the beginning, so only the failing service keeps it from
    // being read.
    Remote(R"({"sl_quality_config": "{\"memory_medium\": 7000}"})");
    sdk::cloud::RemoteConfigService::Instance().SetFailFetches(true);
    console.ExpectError("> FirebaseUtil remote config fetch failed");
    FirebaseUtil::InitRemoteConfig(true);
    // Five seconds at 60 frames a second, long enough for the first fetch to fail but short of the
    // retry.
    Frames(300);
    sdk::cloud::RemoteConfigService::Instance().SetFailFetches(false);
    Frames(200);  // 8.3 s: the retry is not due yet
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>()->memory_medium, 6000);
    // The wait allows 400 further frames, which takes the total to 15 seconds, past the retry at
    // 10.
    ASSERT_TRUE(RunUntil([] { return GameConfig::GetConfig<QualityConfig>()->memory_medium == 7000; }, 400));
}

TEST_F(RemoteConfigTest, TypedReadsNeedTheBackendAndNarrowToThirtyTwoBits) {
    Remote(R"({"big": 4294967301, "frac": "30.9", "flag": true})");
    FirebaseUtil::InitSetDefaultParams();
    bool fetched = false;
    FirebaseUtil::FetchRemoteValue(0, false, [&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }, 600));
    EXPECT_EQ(FirebaseUtil::GetRemoteLongValue("big"), 4294967301LL);
    // 4294967301 is 2^32 + 5, and only the low 32 bits are kept, which leaves 5.
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("big"), 5);
    // The text "30.9" is read as a number and loses its fraction.
    EXPECT_EQ(FirebaseUtil::GetRemoteLongValue("frac"), 30);
    EXPECT_TRUE(FirebaseUtil::GetRemoteBooleanValue("flag"));
    EXPECT_EQ(FirebaseUtil::GetMaxLives(), 0);

    FirebaseUtil::SetHasFirebaseInit(false);
    console.Clear();
    console.ExpectError("> FirebaseUtil GetRemoteLongValue: the cloud SDK is not initialized");
    console.ExpectError("> FirebaseUtil GetRemoteStringValue: the cloud SDK is not initialized");
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("big"), 0);
    EXPECT_FALSE(FirebaseUtil::GetRemoteStringValue("flag").has_value());
    // The int read reports under the name of the long read because it goes through it, so two
    // reads give two errors. Without the SDK a number reads as 0 and a string as no value.
    EXPECT_EQ(console.Errors().size(), 2u);
}

TEST_F(RemoteConfigTest, AStartWithinTwelveHoursReadsTheCacheAndTheDebugFlagFetchesAnew) {
    // The clock counts milliseconds and starts at a fixed moment, so the cache's age follows from
    // the steps in the table and not from the real time.
    auto clock = std::make_shared<engine::ManualClock>(1'700'000'000'000);
    engine::ScopedClock scoped(clock);
    constexpr std::int64_t kHour = 3600 * 1000;
    struct Start {
        std::int64_t advanceMillis;  // since the previous start
        bool zeroCache;              // the debug options flag
        int remote;                  // what the source holds at this start
        int read;                    // what the start reads
    };
    const Start starts[] = {
        {0, false, 31, 31},                 // nothing cached yet: fetched
        {12 * kHour - 1000, false, 32, 31},  // within 12 hours: the cached value
        {0, true, 33, 33},                  // the debug flag: fetched, and cached anew
        {12 * kHour - 1000, false, 34, 33},  // within 12 hours of that fetch
        {1000, false, 35, 35},              // 12 hours old: fetched
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.remote);
        // A new run: the service forgets what it held; its cache file stays.
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        clock->AdvanceMillis(start.advanceMillis);
        Remote(R"({"hourglass_add_time": )" + std::to_string(start.remote) + "}");
        bool fetched = false;
        // The event is also raised when the start is served from the cache, so the same wait works
        // for each row.
        FirebaseUtil::OnFetchRemoteSuccess.Add(engine::Delegate<void()>::Make(&fetched, [&] { fetched = true; }));
        FirebaseUtil::InitRemoteConfig(start.zeroCache);
        ASSERT_TRUE(RunUntil([&] { return fetched; }, 600));
        EXPECT_EQ(FirebaseUtil::HourglassAddTime(), start.read);
    }
}

TEST_F(RemoteConfigTest, ACacheWithABadStampIsStaleAndFetchedAnew) {
    auto clock = std::make_shared<engine::ManualClock>(1'700'000'000'000);
    engine::ScopedClock scoped(clock);
    // 1e19 and -1e19 do not fit in a signed 64-bit integer, whose limit is about 9.2e18. A string
    // and null are not numbers. Taken as seconds, the last two are the clock's own time plus a
    // half, and a moment 100,000,000 seconds after it.
    const std::string stamps[] = {"1e19", "-1e19", "\"yesterday\"", "null", "1700000000.5", "1800000000"};
    for (const std::string& stamp : stamps) {
        SCOPED_TRACE(stamp);
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        ASSERT_TRUE(engine::AtomicFile::Write(sdk::cloud::RemoteConfigService::CacheFile(),
                                              R"({"fetchedAt": )" + stamp + R"(, "values": {"hourglass_add_time": "7"}})"));
        Remote(R"({"hourglass_add_time": 41})");
        bool fetched = false;
        FirebaseUtil::OnFetchRemoteSuccess.Add(engine::Delegate<void()>::Make(&fetched, [&] { fetched = true; }));
        // The debug flag is off, so a cache with a good recent stamp would be used and give 7.
        // Reading 41 shows that the cache was rejected.
        FirebaseUtil::InitRemoteConfig(false);
        ASSERT_TRUE(RunUntil([&] { return fetched; }, 600));
        EXPECT_EQ(FirebaseUtil::HourglassAddTime(), 41);
    }
}

TEST_F(RemoteConfigTest, OnlyAFetchWithRetriesTriesAgainAfterFailing) {
    for (const bool isReTry : {false, true}) {
        SCOPED_TRACE(isReTry);
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        Remote(R"({"new_map_popup_windows_is_open": false})");
        FirebaseUtil::InitSetDefaultParams();
        int successes = 0;
        int events = 0;
        FirebaseUtil::OnFetchRemoteSuccess.Add(engine::Delegate<void()>::Make(&events, [&] { ++events; }));
        console.Clear();
        console.ExpectError("> FirebaseUtil remote config fetch failed");
        sdk::cloud::RemoteConfigService::Instance().SetFailFetches(true);
        FirebaseUtil::FetchRemoteValue(0, isReTry, [&] { ++successes; });
        // Half a second lets the first attempt fail before the service is allowed to succeed
        // again.
        Frames(30);
        sdk::cloud::RemoteConfigService::Instance().SetFailFetches(false);
        Frames(660);  // 11 s: a retry would have come and succeeded
        const auto errors = console.Errors();
        // One failure is expected in both rounds: without retries there is no second attempt, and
        // with them the second attempt succeeds.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const std::string& e) {
                                    return e.find("remote config fetch failed") != std::string::npos;
                                }),
                  1);
        // The callback given to the failed fetch is kept for the retry and runs once, when that
        // succeeds.
        EXPECT_EQ(successes, isReTry ? 1 : 0);
        EXPECT_EQ(events, isReTry ? 1 : 0);
        // The default is true and the source holds false, so false appears only in the round that
        // fetched.
        EXPECT_EQ(FirebaseUtil::NewMapPopupWindowsIsOpen(), !isReTry);
    }
}

TEST_F(RemoteConfigTest, PlainKeysHaveTheirDefaultsAndNeedNoReadyCheck) {
    FirebaseUtil::InitSetDefaultParams();
    // These getters still return their defaults with the SDK marked as not initialised, and they
    // log nothing, unlike the typed reads by key.
    FirebaseUtil::SetHasFirebaseInit(false);
    console.Clear();
    EXPECT_EQ(FirebaseUtil::LevelConfigurationTimeStamp(), "20220907T182222");
    EXPECT_EQ(FirebaseUtil::ResourcesUpdateTime(), "-2147483648");
    EXPECT_EQ(FirebaseUtil::HourglassAddTime(), 30);
    EXPECT_TRUE(FirebaseUtil::NewMapPopupWindowsIsOpen());
    EXPECT_TRUE(FirebaseUtil::NewEventsPopupWindowsIsOpen());
    EXPECT_TRUE(console.Errors().empty());

    FirebaseUtil::SetHasFirebaseInit(true);
    // The types vary on purpose: a number is read back as text, and a flag may be a JSON boolean
    // or the string "false".
    Remote(R"({"sl_level_configuration_time_stamp": "20240101T000000", "resources_update_time": 1712345678,
               "new_map_popup_windows_is_open": false, "new_events_popup_windows_is_open": "false"})");
    bool fetched = false;
    FirebaseUtil::FetchRemoteValue(0, false, [&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }, 600));
    EXPECT_EQ(FirebaseUtil::LevelConfigurationTimeStamp(), "20240101T000000");
    EXPECT_EQ(FirebaseUtil::ResourcesUpdateTime(), "1712345678");
    EXPECT_FALSE(FirebaseUtil::NewMapPopupWindowsIsOpen());
    EXPECT_FALSE(FirebaseUtil::NewEventsPopupWindowsIsOpen());

    // The hourglass time is truncated toward zero; what no int holds reads as 0.
    struct Case {
        nlohmann::json value;
        int seconds;
    };
    // Text must be a number to its end, so "45.99" gives 45 but "30s" gives 0. 3e9 is above
    // 2147483647 and gives 0, where the typed int read would keep the low bits. A boolean also
    // gives 0.
    const Case cases[] = {{30, 30},     {30.9, 30}, {"45.99", 45}, {-2.7, -2},     {0.4, 0},
                          {"abc", 0},   {"30s", 0}, {1e300, 0},    {3e9, 0},       {"nan", 0},
                          {"inf", 0},   {true, 0}};
    for (const Case& c : cases) {
        // Forgets the fetched values and the earlier defaults, so the value set next is the only
        // one the getter can find.
        sdk::cloud::RemoteConfigService::Instance().Reset();
        FirebaseUtil::DefaultsMap defaults;
        defaults[FirebaseUtil::hourglassAddTime] = c.value;
        sdk::cloud::RemoteConfigService::Instance().SetDefaults(defaults);
        EXPECT_EQ(FirebaseUtil::HourglassAddTime(), c.seconds) << c.value.dump();
    }
}

// Fractions are accepted. What has to be whole is the text: "1e3" gives 1000, while "30abc" gives
// 0 and not 30. Booleans, empty strings and missing keys give 0 too.
TEST_F(RemoteConfigTest, DoubleReadsTakeOnlyWholeNumbers) {
    Remote(R"({"frac": 30.9, "text": "2.5", "int": 7, "neg": -0.5, "exp": "1e3", "word": "abc",
               "mixed": "30abc", "empty": "", "flag": true})");
    bool fetched = false;
    FirebaseUtil::FetchRemoteValue(0, false, [&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }, 600));
    struct Case {
        std::string key;
        double value;
    };
    const Case cases[] = {{"frac", 30.9}, {"text", 2.5}, {"int", 7},     {"neg", -0.5}, {"exp", 1000},
                          {"word", 0},    {"mixed", 0},  {"empty", 0},   {"flag", 0},   {"missing", 0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(FirebaseUtil::GetRemoteDoubleValue(c.key), c.value) << c.key;
    EXPECT_EQ(FirebaseUtil::GetRemoteLongValue("frac"), 30);
    // Truncation goes toward zero, so -0.5 becomes 0 and not -1.
    EXPECT_EQ(FirebaseUtil::GetRemoteLongValue("neg"), 0);

    FirebaseUtil::SetHasFirebaseInit(false);
    console.Clear();
    console.ExpectError("> FirebaseUtil GetRemoteDoubleValue: the cloud SDK is not initialized");
    EXPECT_EQ(FirebaseUtil::GetRemoteDoubleValue("frac"), 0);
    EXPECT_EQ(console.Errors().size(), 1u);
}

TEST_F(RemoteConfigTest, ABrokenFetchedSectionIsReportedAndKeepsTheCurrentObject) {
    GameConfig::InitGameConfig();
    FirebaseUtil::InitSetDefaultParams();
    auto before = GameConfig::GetConfig<QualityConfig>();
    // These are pasted into the source unquoted, so each carries its own JSON form: a cut-off
    // object and plain words inside strings, a real array, and a string whose content is valid
    // JSON but not an object.
    const std::string broken[] = {R"("{\"memory_low\": ")", R"("not json")", R"([1, 2])", R"("7")"};
    for (const std::string& value : broken) {
        SCOPED_TRACE(value);
        // Empties the reports, so that the count of one below belongs to this value.
        sdk::cloud::CrashReporter::Instance().Clear();
        console.ExpectErrors(1);
        Remote(R"({"sl_quality_config": )" + value + "}");
        bool fetched = false;
        FirebaseUtil::FetchRemoteValue(0, false, [&] { fetched = true; });
        // The fetch itself still succeeds and runs its callback. Only the section is refused.
        ASSERT_TRUE(RunUntil([&] { return fetched; }, 600));
        // The report is looked for after one more frame.
        Frames(1);
        EXPECT_EQ(sdk::cloud::CrashReporter::Instance().reports().size(), 1u);
        EXPECT_EQ(GameConfig::GetConfig<QualityConfig>(), before);
    }
}

TEST_F(RemoteConfigTest, TheTierFollowsMemoryAndSetsTheRenderingLimits) {
    GameConfig::InitGameConfig();
    struct Case {
        int memory;
        EGameQuality tier;
    };
    // The thresholds belong to the lower tier: with 3000 and 6000 as defaults, 3000 is still LOW
    // and 6000 still MEDIUM, and one more moves up a tier.
    for (const Case& c : std::vector<Case>{{3000, EGameQuality::LOW},
                                           {3001, EGameQuality::MEDIUM},
                                           {6000, EGameQuality::MEDIUM},
                                           {6001, EGameQuality::HIGH}}) {
        EXPECT_EQ(GameQuality::TierFor(c.memory), c.tier) << c.memory;
    }
    // Starts from another level, so the 0 checked below must have been set by the tier.
    engine::QualitySettings::SetQualityLevel(3);
    engine::SystemInfo::SetSystemMemorySizeForTests(2048);
    // Asking for the tier works it out from the memory size, 2048 against a limit of 3000, and
    // also applies the rendering limits checked next.
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::LOW);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 200);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 60);
    GameQuality::SetQuality(EGameQuality::HIGH);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 600);
}

TEST_F(RemoteConfigTest, AFetchedThresholdTakesEffectAtTheNextStart) {
    // 3500 lies between the default limit of 3000 and the fetched one of 4000, so it is MEDIUM
    // under the first and LOW under the second.
    engine::SystemInfo::SetSystemMemorySizeForTests(3500);
    GameConfig::InitGameConfig();
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::MEDIUM);
    Remote(R"({"sl_quality_config": "{\"memory_low\": 4000}"})");
    FetchUntil([] { return GameConfig::GetConfig<QualityConfig>()->memory_low == 4000; });
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::MEDIUM);  // this run keeps its tier

    // The next start reads the local copy before any fetch.
    GameConfig::Clear();
    GameQuality::ResetForTests();
    FirebaseUtil::ResetForTests();
    GameConfig::InitGameConfig();
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::LOW);

    // A copy that does not parse falls back to the defaults.
    std::ofstream(QualityConfig::LocalCopyPath()) << "{broken";
    console.ExpectError("> quality_config.json cannot be read, using the defaults");
    // The sections are cleared again so that the next initialisation has to read the broken copy.
    // A 4000 here would mean that the earlier object was still in use.
    GameConfig::Clear();
    GameConfig::InitGameConfig();
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>()->memory_low, 3000);
}

}  // namespace
}  // namespace ph
