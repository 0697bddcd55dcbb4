#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonUtility.h"
#include "framework/assets/AssetConfig.h"
#include "framework/assets/CDNConfig.h"
#include "framework/assets/CdnResult.h"
#include "framework/config/GameConfig.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"

namespace ph {
namespace {

const std::string kMain = "https://main.example/";
const std::string kFallback = "https://fallback.example/";
const std::string kRoot = "https://storage.example/v0/b/app/o/";

CDNConfig TwoHosts() {
    CDNConfig config;
    config.main = kMain;
    config.fallback = kFallback;
    config.replace = {kFallback, kMain, kRoot};
    return config;
}

class CDNConfigTest : public test_support::EngineTest {
protected:
    CDNConfigTest() {
        FirebaseUtil::ResetForTests();
        GameConfig::Clear();
        FirebaseUtil::SetHasFirebaseInit(true);
    }
    ~CDNConfigTest() override {
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
    }
};

TEST(CDNConfigGetUrlTest, RewritesOntoTheChosenHost) {
    const CDNConfig config = TwoHosts();
    struct Case {
        std::string origin;
        bool useFallback;
        std::string expected;
    };
    const Case cases[] = {
        // The worked example: a storage URL onto either host, and a main-host URL onto the fallback.
        {kRoot + "level%2Fmap%2Fa.ab?alt=media&generation=17", false, kMain + "level/map/a.ab?generation=17"},
        {kRoot + "level%2Fmap%2Fa.ab?alt=media&generation=17", true, kFallback + "level/map/a.ab"},
        {kMain + "level/map/a.ab?generation=17", true, kFallback + "level/map/a.ab"},
        {kMain + "level/map/a.ab?generation=17", false, kMain + "level/map/a.ab?generation=17"},
        // No known prefix: appended whole, only "%2F" and the query rewritten.
        {"level%2Fx.ab", false, kMain + "level/x.ab"},
        {"https://other.example/a%2Fb?generation=2&k=v", false,
         kMain + "https://other.example/a/b?generation=2"},
        // Two prefixes: only the first in `replace` order goes, every occurrence of it.
        {kRoot + kMain + "a.ab", false, kMain + kRoot + "a.ab"},
        {kMain + "x/" + kMain + "y", false, kMain + "x/y"},
        {kFallback + "a.ab" + kMain, false, kMain + "a.ab" + kMain},
        // The query keeps only generation pieces, in order, with their values.
        {"a.ab?alt=media&token=secret", false, kMain + "a.ab"},
        {"a.ab?generation=5&x=1&generation=6", false, kMain + "a.ab?generation=5&generation=6"},
        {"a.ab?generation&x=1", false, kMain + "a.ab"},
        {"a.ab?Generation=3", false, kMain + "a.ab"},
        {"a.ab?generation=", false, kMain + "a.ab?generation="},
        {"a.ab?", false, kMain + "a.ab"},
        {"a.ab?generation=1?generation=2", false, kMain + "a.ab?generation=1"},
        // The fallback never carries a query.
        {"a.ab?generation=1", true, kFallback + "a.ab"},
        {"a.ab?x=1&generation=1", true, kFallback + "a.ab"},
        // The escape is matched in upper case only.
        {"level%2fmap%2Fa.ab", false, kMain + "level%2fmap/a.ab"},
        {"", false, kMain},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config.GetUrl(c.origin, c.useFallback), c.expected)
            << c.origin << " fallback=" << c.useFallback;
    }
}

TEST(CDNConfigGetUrlTest, EmptyOrMissingPrefixesLeaveTheUrlAlone) {
    CDNConfig config = TwoHosts();
    config.replace = {"", kMain};
    EXPECT_EQ(config.GetUrl(kMain + "a.ab", false), kMain + "a.ab");
    config.replace.clear();
    EXPECT_EQ(config.GetUrl(kMain + "a.ab", true), kFallback + kMain + "a.ab");
}

TEST_F(CDNConfigTest, AMissingUrlGivesAnEmptyUrlAndOneErrorLine) {
    const CDNConfig config = TwoHosts();
    console.ExpectError("> 获取URL出错::no URL was given");
    EXPECT_EQ(config.GetUrl(std::nullopt, false), "");
    const auto errors = console.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "> 获取URL出错::no URL was given");
    const auto lines = sdk::cloud::CrashReporter::Instance().logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), ": no URL was given");
}

TEST_F(CDNConfigTest, TheSectionPublishesItsHostsAndAFetchKeepsTheProtectedKey) {
    GameConfig::InitGameConfig();
    auto defaults = GameConfig::GetConfig<CDNConfig>();
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->main, CDNConfig::kContentStoreBase);
    EXPECT_EQ(CDNConfig::Current(), defaults);
    FirebaseUtil::InitSetDefaultParams();
    const std::string base(CDNConfig::kContentStoreBase);
    const std::string root(CDNConfig::kStorageObjectRoot);
    EXPECT_EQ(FirebaseUtil::Defaults().at("sl_cdn_config"), R"({"main":")" + base + R"(","fallback":")" +
                                                                base + R"(","replace":[")" + base + R"(",")" +
                                                                base + R"(",")" + root + R"("]})");

    const auto file = sdk::cloud::RemoteConfigService::SourceFile();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"sl_cdn_config": "{\"main\": \"https://cdn.example/\"}"})";
    FirebaseUtil::InitRemoteConfig(true);
    ASSERT_TRUE(
        test_support::RunFramesUntil(player, [&] { return GameConfig::GetConfig<CDNConfig>() != defaults; }));

    auto fetched = GameConfig::GetConfig<CDNConfig>();
    EXPECT_EQ(fetched->main, "https://cdn.example/");
    EXPECT_EQ(fetched->fallback, base);
    EXPECT_EQ(fetched->ProtectedParamKeys(), std::vector<std::string>{"generation"});
    EXPECT_EQ(fetched->GetUrl(base + "a.ab?generation=4&x=1", false),
              "https://cdn.example/a.ab?generation=4");
}

TEST(AssetConfigTest, TheGenerationSelectsTheFileVersion) {
    struct Case {
        std::string a_g;
        std::string url;
    };
    const Case cases[] = {{"", "level%2Fmap%2Fa.ab"}, {"17", "level%2Fmap%2Fa.ab?generation=17"}};
    for (const Case& c : cases) {
        AssetConfig asset{"level%2Fmap%2Fa.ab", c.a_g, "99"};
        EXPECT_EQ(asset.GetAssetUrl(), c.url);
        EXPECT_EQ(asset.GetGeneration(), c.a_g);
        EXPECT_EQ(asset.ToString(), "level%2Fmap%2Fa.ab");
    }
    const auto read = engine::JsonUtility::FromJson<AssetConfig>(R"({"name":"m.ab","a_g":"3"})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->GetAssetUrl(), "m.ab?generation=3");
    EXPECT_EQ(engine::JsonUtility::ToJson(*read), R"({"name":"m.ab","a_g":"3","i_g":""})");
}

TEST(CdnResultTest, TextNamesEveryMember) {
    const CdnResult r{"r1", "https://cdn.example/a", true, "done"};
    EXPECT_EQ(r.ToString(), "requestId: r1, cdnUrl: https://cdn.example/a, complete: True, status: done");
}

}  // namespace
}  // namespace ph
