/*
 * Follows configuration sections from their built-in defaults through a remote fetch to the
 * objects that GameConfig hands out. InitGameConfig registers the sections, a file written by
 * Remote stands in for the server, and FirebaseUtil fetches it while frames run. A successful
 * fetch puts a new section object in place and writes a local copy, which the next start reads.
 * GameQuality derives its tier from that section and the device's memory. All of this state is
 * static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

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
#include "sdk/cloud/RemoteConfigService.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"

namespace ph {

// A section that is not in the registration list.
class UnlistedConfig : public RemoteConfig<UnlistedConfig> {
public:
    int value = 1;
    std::string remoteKey() const override { return "sl_unlisted"; }
    void OnInitDefaultValue() override {}
    void OnFetchConfigSuccess() override {}
    template <typename V>
    void Fields(V& v) {
        // Pairs the JSON key with a reference to the member, so one function can serve both
        // reading and writing.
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
        // Comes after the reset, and the typed reads depend on it: without this flag they log an
        // error and give back nothing.
        FirebaseUtil::SetHasFirebaseInit(true);
    }
    ~RemoteConfigTest() override {
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        GameQuality::ResetForTests();
        engine::SystemInfo::SetSystemMemorySizeForTests(0);
    }

    // What the next fetch returns.
    void Remote(const std::string& json) {
        const auto file = sdk::cloud::RemoteConfigService::SourceFile();
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the whole text is
        // on disk before a fetch can read it. It replaces any earlier content.
        std::ofstream(file) << json;
    }
    // Starts remote configuration and waits until `done`.
    void FetchUntil(const std::function<bool()>& done) {
        FirebaseUtil::InitRemoteConfig(true);
        // A failed ASSERT leaves only this helper; the calling test goes on and its own checks
        // then fail as well.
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
    // The class is a complete section, yet it is not in the registration list, so asking for it
    // gives null and not an object with defaults.
    EXPECT_EQ(GameConfig::GetConfig<UnlistedConfig>(), nullptr);
    FirebaseUtil::InitSetDefaultParams();
    EXPECT_EQ(FirebaseUtil::Defaults().at("sl_quality_config"),
              R"({"memory_low":3000,"memory_medium":6000,"low_view_max":12.0,"normal_view_max":16.0})");
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("sl_interstitial_cold_seconds"), 45);
    EXPECT_EQ(FirebaseUtil::GetRemoteStringValue("sl_level_configuration_time_stamp"), "20220907T182222");
}

TEST_F(RemoteConfigTest, APartialFetchKeepsTheOtherDefaultsAndRegistersAFreshObject) {
    GameConfig::InitGameConfig();
    auto before = GameConfig::GetConfig<QualityConfig>();
    Remote(R"({"sl_quality_config": "{\"memory_low\": 4000}"})");
    // The fetch is seen by the change of object, not of a value: a section is replaced as a whole,
    // and the old one is left untouched.
    FetchUntil([&] { return GameConfig::GetConfig<QualityConfig>() != before; });
    auto after = GameConfig::GetConfig<QualityConfig>();
    // The fetched JSON names memory_low alone. It becomes 4000, while the other fields keep their
    // defaults of 6000 and 16.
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
    Remote(R"({"sl_quality_config": ""})");
    bool done = false;
    // The listener stays in place for both fetches of this test, so done just has to be set back
    // to false before the second.
    FirebaseUtil::OnFetchRemoteSuccess.Add(engine::Delegate<void()>::Make(&done, [&] { done = true; }));
    FetchUntil([&] { return done; });
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>(), before);
    const auto errors = console.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), ">  [QualityConfig]::sl_quality_config get config is null"),
              errors.end());

    // JSON that breaks off in the middle. The fetch itself still succeeds and raises the event,
    // but the section must not be replaced by a half-read one.
    Remote(R"({"sl_quality_config": "{\"memory_low\": "})");
    done = false;
    // Called directly, as the start fetch has already run. No callback is passed; the listener
    // added above reports the end.
    FirebaseUtil::FetchRemoteValue(0, false, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }, 600));
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>(), before);
}

TEST_F(RemoteConfigTest, AFailedStartFetchIsRetriedEveryTenSeconds) {
    GameConfig::InitGameConfig();
    Remote(R"({"sl_quality_config": "{\"memory_medium\": 7000}"})");
    sdk::cloud::RemoteConfigService::Instance().SetFailFetches(true);
    FirebaseUtil::InitRemoteConfig(true);
    // Gives the first fetch time to fail before the service is repaired below.
    Frames(300);
    sdk::cloud::RemoteConfigService::Instance().SetFailFetches(false);
    Frames(200);  // 8.3 s: the retry is not due yet
    // Still the default, although fetches would succeed again by now: the repair alone starts
    // nothing. 500 frames at 60 per second are 8.3 s, and the wait below runs on past the
    // ten-second mark.
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>()->memory_medium, 6000);
    ASSERT_TRUE(RunUntil([] { return GameConfig::GetConfig<QualityConfig>()->memory_medium == 7000; }, 400));
}

TEST_F(RemoteConfigTest, TypedReadsNeedTheBackendAndNarrowToThirtyTwoBits) {
    Remote(R"({"big": 4294967301, "frac": "30.9", "flag": true})");
    FirebaseUtil::InitSetDefaultParams();
    bool fetched = false;
    FirebaseUtil::FetchRemoteValue(0, false, [&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched; }, 600));
    EXPECT_EQ(FirebaseUtil::GetRemoteLongValue("big"), 4294967301LL);
    // 4294967301 is 2^32 + 5, so keeping the low 32 bits leaves 5. The long read above returns the
    // full number.
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("big"), 5);
    // The text "30.9" is read as a number and cut to 30, not rounded to 31.
    EXPECT_EQ(FirebaseUtil::GetRemoteLongValue("frac"), 30);
    EXPECT_TRUE(FirebaseUtil::GetRemoteBooleanValue("flag"));
    EXPECT_EQ(FirebaseUtil::GetMaxLives(), 0);

    // The values fetched above are still there, but with the backend marked as not ready the reads
    // give 0 and no string. Each of the two logs one error, which makes the count of 2 below.
    FirebaseUtil::SetHasFirebaseInit(false);
    console.Clear();
    EXPECT_EQ(FirebaseUtil::GetRemoteIntValue("big"), 0);
    EXPECT_FALSE(FirebaseUtil::GetRemoteStringValue("flag").has_value());
    EXPECT_EQ(console.Errors().size(), 2u);
}

TEST_F(RemoteConfigTest, TheTierFollowsMemoryAndSetsTheRenderingLimits) {
    GameConfig::InitGameConfig();
    struct Case {
        int memory;
        EGameQuality tier;
    };
    // The limits belong to the lower tier: 3000 is still LOW and 3001 is MEDIUM, 6000 is still
    // MEDIUM and 6001 is HIGH. They come from the defaults of memory_low and memory_medium, so
    // InitGameConfig has to run first.
    for (const Case& c : std::vector<Case>{{3000, EGameQuality::LOW},
                                           {3001, EGameQuality::MEDIUM},
                                           {6000, EGameQuality::MEDIUM},
                                           {6001, EGameQuality::HIGH}}) {
        EXPECT_EQ(GameQuality::TierFor(c.memory), c.tier) << c.memory;
    }
    // Starts from a level other than the expected 0, so the check below shows that choosing the
    // tier really changed it.
    engine::QualitySettings::SetQualityLevel(3);
    engine::SystemInfo::SetSystemMemorySizeForTests(2048);
    // Memory of 2048 lies below 3000, which gives LOW. This call comes before the checks of the
    // rendering limits, because asking for the tier is what selects and applies it.
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::LOW);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 200);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 60);
    GameQuality::SetQuality(EGameQuality::HIGH);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 600);
}

TEST_F(RemoteConfigTest, AFetchedThresholdTakesEffectAtTheNextStart) {
    // 3500 lies between the default limit of 3000 and the fetched one of 4000, so the tier depends
    // on which of the two is used: MEDIUM before, LOW after.
    engine::SystemInfo::SetSystemMemorySizeForTests(3500);
    GameConfig::InitGameConfig();
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::MEDIUM);
    Remote(R"({"sl_quality_config": "{\"memory_low\": 4000}"})");
    FetchUntil([] { return GameConfig::GetConfig<QualityConfig>()->memory_low == 4000; });
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::MEDIUM);  // this run keeps its tier

    // The next start reads the local copy before any fetch.
    GameConfig::Clear();
    // Plays a restart within one process. The chosen tier is remembered, so without this reset
    // Quality() would still answer MEDIUM. No fetch is started afterwards, so the 4000 can come
    // only from the local copy.
    GameQuality::ResetForTests();
    FirebaseUtil::ResetForTests();
    GameConfig::InitGameConfig();
    EXPECT_EQ(GameQuality::Quality(), EGameQuality::LOW);

    // A copy that does not parse falls back to the defaults.
    std::ofstream(QualityConfig::LocalCopyPath()) << "{broken";
    GameConfig::Clear();
    // The copy is read while the sections are set up, so the file has to be broken before this
    // call. The value returns to the default 3000 and not to the 4000 that was in force.
    GameConfig::InitGameConfig();
    EXPECT_EQ(GameConfig::GetConfig<QualityConfig>()->memory_low, 3000);
}

}  // namespace
}  // namespace ph
