// The small configuration sections as the game reaches them: registered at start with the defaults
// of their tables, fetched over those defaults, and the side effects of their fetch hooks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/DataObject.h"
#include "engine/core/Application.h"
#include "engine/core/StoredSettings.h"
#include "framework/assets/GameAssetMgr.h"
#include "framework/config/GameConfig.h"
#include "framework/core/EventMgr.h"
#include "framework/core/events/UpdateBannerHeightEvent.h"
#include "framework/storage/NativeDataManager.h"
#include "game/config/GameRateConfig.h"
#include "game/config/InterstitialConfig.h"
#include "game/config/ItemStoreConfig.h"
#include "game/config/MainMapPopupWindowsData.h"
#include "game/config/MainStoreShowConfig.h"
#include "game/config/NoADPopupConfig.h"
#include "game/config/SubscriptionConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/PlayerDataMgr.h"
#include "sdk/ads/AdBanner.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "services/ads/ADService.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

// Sections, counters, player data and the ad service are static, so the fixture resets them before
// and after each test. Remote values come from a local file that a test writes before it fetches.
class ConfigSectionsTest : public test_support::EngineTest {
protected:
    ConfigSectionsTest() {
        Reset();
        // Has to follow Reset(), which puts FirebaseUtil back to its starting state.
        FirebaseUtil::SetHasFirebaseInit(true);
        EventMgr::Instance().AddListener<UpdateBannerHeightEvent>(
            EventMgr::EventDelegate<UpdateBannerHeightEvent>::Make(
                this, [this](const UpdateBannerHeightEvent& e) { bannerHeights.push_back(e.BannerHeight); }));
    }
    ~ConfigSectionsTest() override {
        // The listener is found by its owner, the first argument of Make, so the body given here
        // does not matter. It has to be removed because it writes into this fixture.
        EventMgr::Instance().RemoveListener<UpdateBannerHeightEvent>(
            EventMgr::EventDelegate<UpdateBannerHeightEvent>::Make(this,
                                                                   [](const UpdateBannerHeightEvent&) {}));
        Reset();
    }
    static void Reset() {
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        PlayerDataMgr::Instance().ResetForTests();
        ADService::Instance().ResetForTests();
        NoADPopupConfig::ResetForTests();
        // Drops an answer that a test forced, so that the new-day question is decided by the
        // stored data again.
        NoADPopupConfig::SetNewDayRunForTests(std::nullopt);
        engine::StoredSettings::ReloadForTests();
    }

    // What the next fetch answers: key to section text.
    static void Remote(const std::string& json) {
        const auto file = sdk::cloud::RemoteConfigService::SourceFile();
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is
        // completely on disk before a fetch reads it.
        std::ofstream(file) << json;
    }
    // One successful fetch, waited for (the first one starts remote configuration).
    void Fetch() {
        bool done = false;
        // Added before the fetch starts, so that its success cannot be missed.
        FirebaseUtil::OnFetchRemoteSuccess.Add(engine::Delegate<void()>::Make(&done, [&] { done = true; }));
        // The first fetch goes through the initialisation of remote configuration, later ones
        // through the plain call. A test that calls Reset() in between has to clear started_ as
        // well, or its next fetch would skip the initialisation.
        if (!started_) {
            FirebaseUtil::InitRemoteConfig(true);
            started_ = true;
        } else {
            FirebaseUtil::FetchRemoteValue(0, false, nullptr);
        }
        ASSERT_TRUE(RunUntil([&] { return done; }, 1200));
        // Matched by the owner &done, as in the destructor, so an empty body is enough.
        FirebaseUtil::OnFetchRemoteSuccess.Remove(engine::Delegate<void()>::Make(&done, [] {}));
    }
    static void SetNoAd(bool noAd) { PlayerDataMgr::Instance().playerData.IsNoAd = noAd; }
    static void SetCounters(int seen, bool hasSeen) {
        NoADPopupConfig::SetSeeInterNum(seen);
        NoADPopupConfig::SetHasSeePopup(hasSeen);
    }

    // Every banner height announced since the test began, in order, so that a repeated event is
    // noticed as well as a missing one.
    std::vector<float> bannerHeights;
    bool started_ = false;
};

TEST_F(ConfigSectionsTest, SectionsStartWithTheDefaultsOfTheirTablesAndPublishThem) {
    GameConfig::InitGameConfig();
    // Publishes the registered sections as remote defaults, so the sections have to be registered
    // first.
    FirebaseUtil::InitSetDefaultParams();
    const auto& defaults = FirebaseUtil::Defaults();
    // The whole text is compared: a renamed member, a changed default or a different member order
    // fails here, not only a wrong value.
    EXPECT_EQ(
        defaults.at("sl_inter_config"),
        R"({"new_user_time":600,"no_find_delay":0,"inter_cold":90,"delay_count":0,"enable_remove_banner":true})");
    EXPECT_EQ(defaults.at("sl_no_ad_popup"), R"({"enable":true,"inter_num":3})");
    EXPECT_EQ(defaults.at("sl_game_rate"), R"({"treasures_no":100,"finish_games":3,"last_pop_gap_days":7})");
    EXPECT_EQ(defaults.at("sl_item_store"),
              R"({"hints":["iapc_hint_099","iapc_hint_499","iapc_hint_999"],)"
              R"("hourglasses":["iapc_hourglasses_099","iapc_hourglasses_499","iapc_hourglasses_999"]})");
    EXPECT_NE(GameConfig::GetConfig<SubscriptionConfig>(), nullptr);
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 0);
    EXPECT_FALSE(NoADPopupConfig::HasSeePopup());
}

TEST_F(ConfigSectionsTest, APartialFetchKeepsTheConstructorDefaultsOfTheOtherMembers) {
    GameConfig::InitGameConfig();
    const auto before = GameConfig::GetConfig<InterstitialConfig>();
    // Each section is a JSON text inside a JSON string, hence the escaped quotes. Each one names a
    // single member, so the remaining members have to come from the defaults.
    Remote(R"({"sl_inter_config": "{\"inter_cold\": 45}", "sl_no_ad_popup": "{\"inter_num\": 5}",
               "sl_game_rate": "{\"last_pop_gap_days\": 2}", "sl_item_store": "{\"hints\": [\"h1\"]}"})");
    Fetch();
    const auto inter = GameConfig::GetConfig<InterstitialConfig>();
    // A fetch puts a new object in place of the old one instead of changing it, so a section has
    // to be asked for again afterwards, as is done here.
    ASSERT_NE(inter, before);
    EXPECT_EQ(inter->inter_cold, 45);
    EXPECT_EQ(inter->new_user_time, 600);
    EXPECT_TRUE(inter->enable_remove_banner);
    const auto popup = GameConfig::GetConfig<NoADPopupConfig>();
    EXPECT_EQ(popup->inter_num, 5);
    EXPECT_TRUE(popup->enable);
    const auto rate = GameConfig::GetConfig<GameRateConfig>();
    EXPECT_EQ(rate->last_pop_gap_days, 2);
    EXPECT_EQ(rate->treasures_no, 100);
    EXPECT_EQ(rate->finish_games, 3);
    const auto store = GameConfig::GetConfig<ItemStoreConfig>();
    // A fetched list replaces the default list as a whole: hints goes from three entries to one,
    // while hourglasses, which the text does not name, keeps its three.
    EXPECT_EQ(store->hints, std::vector<std::string>{"h1"});
    EXPECT_EQ(store->hourglasses.size(), 3u);
    EXPECT_EQ(store->hourglasses[0], "iapc_hourglasses_099");
}

// Three conditions have to hold together: the player still has ads, the section is enabled, and
// the seen count has reached inter_num. The bound is inclusive, so 3 of 3 is enough and 0 of 0
// needs no interstitial at all.
TEST_F(ConfigSectionsTest, ThePopupMayShowOnceEnoughInterstitialsWereSeenAndNeverWithoutAds) {
    struct Case {
        const char* name;
        bool noAd;
        bool enable;
        int interNum;
        int seen;
        bool canShow;
    };
    // clang-format off
    const std::vector<Case> cases{
        // name                noAd   enable interNum seen canShow
        {"two of three",       false, true,  3,       2,   false},
        {"three of three",     false, true,  3,       3,   true},
        {"more than needed",   false, true,  3,       7,   true},
        {"none needed",        false, true,  0,       0,   true},
        {"ads removed",        true,  true,  3,       7,   false},
        {"popup off",          false, false, 3,       7,   false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto section = std::make_shared<NoADPopupConfig>();
        section->enable = c.enable;
        section->inter_num = c.interNum;
        // Registering a section of the same type again replaces the one from the case before.
        GameConfig::RegisterConfig(section);
        SetNoAd(c.noAd);
        NoADPopupConfig::SetSeeInterNum(c.seen);
        EXPECT_EQ(NoADPopupConfig::CheckCanShowPopup(), c.canShow);
    }
    // Without a section the answer is no. The last case left the popup switched off, so the
    // section is removed to test its absence by itself.
    GameConfig::Clear();
    EXPECT_FALSE(NoADPopupConfig::CheckCanShowPopup()) << "no section";
}

TEST_F(ConfigSectionsTest, InterstitialsAreCountedOnlyWhileThePopupIsEnabled) {
    GameConfig::InitGameConfig();
    for (int i = 0; i < 3; ++i) {
        // Asked before each count, so the loop sees 0, 1 and 2 seen, all below the default of 3;
        // the third count then reaches it.
        EXPECT_FALSE(NoADPopupConfig::CheckCanShowPopup()) << i << " seen";
        NoADPopupConfig::AddInterNum();
    }
    EXPECT_TRUE(NoADPopupConfig::CheckCanShowPopup()) << "after the third";
    engine::StoredSettings::ReloadForTests();  // the count is stored
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 3);
    EXPECT_EQ(engine::StoredSettings::GetInt("SeeInterNum"), 3);

    auto off = std::make_shared<NoADPopupConfig>();
    off->enable = false;
    GameConfig::RegisterConfig(off);
    // With the popup off the count stays at 3. That would still be enough to show it, so the
    // refusal below comes from the switch alone.
    NoADPopupConfig::AddInterNum();
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 3);
    EXPECT_FALSE(NoADPopupConfig::CheckCanShowPopup());
    EXPECT_TRUE(console.Errors().empty());

    GameConfig::Clear();
    // A missing section is an error, unlike a disabled one: it is logged, sent to the crash
    // reporter and leaves the count as it was.
    console.ExpectErrors(1);
    NoADPopupConfig::AddInterNum();
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 3);
    // The console line carries the "> " prefix, the crash reporter's line does not.
    EXPECT_EQ(console.Errors(), std::vector<std::string>{"> NoADPopupConfig is null"});
    EXPECT_EQ(sdk::cloud::CrashReporter::Instance().logLines(),
              std::vector<std::string>{"NoADPopupConfig is null"});
}

// The reset belongs to the first fetch of a run that began on a new day. Repeating it at later
// fetches would throw away what the player has seen since, and the popup would come too late or
// again.
TEST_F(ConfigSectionsTest, TheCountersStartAgainOnlyAtTheFirstFetchOfANewDaysRun) {
    GameConfig::InitGameConfig();
    Remote(R"({"sl_no_ad_popup": "{\"inter_num\": 4}"})");

    // A run on the same day as the one before: fetches leave the counters alone.
    NoADPopupConfig::SetNewDayRunForTests(false);
    // Values that differ from the reset state, so that a reset could not go unnoticed.
    SetCounters(5, true);
    Fetch();
    EXPECT_EQ(GameConfig::GetConfig<NoADPopupConfig>()->inter_num, 4);  // the fetch was applied
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 5);
    EXPECT_TRUE(NoADPopupConfig::HasSeePopup());

    // A run that began on a new day: the first fetch resets them, stored at once ...
    NoADPopupConfig::SetNewDayRunForTests(true);
    // This is the second fetch of the test but the first one that counts as a new day's: the
    // earlier fetch on the same day has not used up the reset.
    Fetch();
    // Dropping the values in memory proves that the reset reached the store, not only the running
    // state.
    engine::StoredSettings::ReloadForTests();
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 0);
    EXPECT_FALSE(NoADPopupConfig::HasSeePopup());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::StoredSettings::GetInt("HasSeePopup", -1), 0);

    // ... and a later fetch of the same run keeps what was counted since.
    SetCounters(2, true);
    // The new-day answer is still forced to true, so only the memory of the reset already made
    // keeps the 2 and the flag.
    Fetch();
    EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 2);
    EXPECT_TRUE(NoADPopupConfig::HasSeePopup());
    EXPECT_EQ(engine::StoredSettings::GetInt("HasSeePopup", -1), 1);
}

TEST_F(ConfigSectionsTest, ANewDaysRunIsTheLocalFlagsNewDay) {
    // A fresh data folder is a first run, which begins a new day; a second start on the same
    // date does not.
    GameGlobalData::Instance().ResetForTests();
    EXPECT_TRUE(NoADPopupConfig::IsNewDayRun());
    // Resetting the global data stands for a restart: the data folder stays, so the date saved by
    // the first run is found again.
    GameGlobalData::Instance().ResetForTests();
    EXPECT_FALSE(NoADPopupConfig::IsNewDayRun());
    GameGlobalData::Instance().ResetForTests();
}

// The banner goes only if the player has removed ads and the section's switch is on. The
// interstitial answer depends on the player alone, so with ads removed and the switch off the
// banner stays but interstitials do not.
TEST_F(ConfigSectionsTest, AFetchRemovesTheBannerOnlyForAPlayerWithoutAdsWhenTheSectionSaysSo) {
    struct Case {
        const char* name;
        bool noAd;
        const char* remote;  // the fetched "sl_inter_config"
        bool bannerHidden;
    };
    const std::vector<Case> cases{
        {"ads removed, switch on", true, "{}", true},
        {"ads removed, switch off", true, R"({\"enable_remove_banner\": false})", false},
        {"ads shown, switch on", false, "{}", false},
        {"ads shown, switch off", false, R"({\"enable_remove_banner\": false})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is a start of its own. Reset() also takes back the remote configuration and
        // the player data, so the steps of the constructor and started_ have to be repeated here.
        Reset();
        FirebaseUtil::SetHasFirebaseInit(true);
        started_ = false;
        bannerHeights.clear();
        GameConfig::InitGameConfig();
        // Shown before the fetch, so that its disappearance can only be the fetch's doing.
        ADService::Instance().DisplayBanner();
        SetNoAd(c.noAd);
        // The case's text is put between quotes as a string value, which is why its own quotes are
        // already escaped. For "{}" the file reads {"sl_inter_config": "{}"}, and the switch keeps
        // its default, on.
        Remote(std::string(R"({"sl_inter_config": ")") + c.remote + "\"}");
        Fetch();
        EXPECT_EQ(sdk::ads::IsBannerShown(), !c.bannerHidden);
        // Removing the banner announces height 0 exactly once, so that the layout can take the
        // space back; otherwise no event is sent.
        EXPECT_EQ(bannerHeights, c.bannerHidden ? std::vector<float>{0} : std::vector<float>{});
        EXPECT_EQ(InterstitialConfig::IsRemoveBanner(), c.bannerHidden);
        EXPECT_EQ(InterstitialConfig::IsRemoveInter(), c.noAd);
    }
}

TEST_F(ConfigSectionsTest, TheStoreLayoutLoadsAtStartUpWithItsSpritesNamesAndProducts) {
    GameGlobalData::Instance().ResetForTests();
    EXPECT_EQ(MainStoreShowConfig::Instance(), nullptr);  // no asset manager yet
    GameAssetMgr::Instance()->InitCache();
    ASSERT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
    const MainStoreShowConfig::Ptr store = MainStoreShowConfig::Instance();
    ASSERT_NE(store, nullptr);

    // Read from the shipped translations, so a category name that is missing there fails this
    // test.
    std::ifstream file(engine::Application::ContentRoot() / "texts" / "translations.json");
    const nlohmann::json terms = nlohmann::json::parse(file).at("terms");
    // A section built with its defaults; the store's product lists have to agree with it.
    const ItemStoreConfig products;
    struct Expected {
        PropsType type;
        const char* sprite;
        std::vector<std::string> products;
    };
    const std::vector<Expected> expected{{PropsType::Magnifier, "Props/hint", products.hints},
                                         {PropsType::Hourglasses, "Props/hourglass", products.hourglasses}};
    ASSERT_EQ(store->categorys.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const StoreProductCategory& category = store->categorys[i];
        SCOPED_TRACE(category.singleSpriteItem.address);
        EXPECT_EQ(category.propsType, expected[i].type);
        // Find() returns the element inside the list, not a copy, so the addresses can be
        // compared.
        EXPECT_EQ(store->Find(expected[i].type), &category);
        EXPECT_EQ(category.singleSpriteItem.address, expected[i].sprite);
        const engine::SpritePtr sprite = category.singleSpriteItem.Get();
        ASSERT_NE(sprite, nullptr);
        engine::SpritePtr propSprite;
        // The callback has to run before this call returns, which it does because the cache is
        // complete; the sprite is compared right after it.
        GameAssetMgr::GetPropsSprite(expected[i].type,
                                     [&](engine::SpritePtr s) { propSprite = std::move(s); });
        EXPECT_EQ(sprite, propSprite) << "the prop's own icon";
        EXPECT_GT(category.exchange_cost, 0);
        EXPECT_EQ(category.product_id, expected[i].products);
        ASSERT_TRUE(terms.contains(category.name_il)) << category.name_il;
        for (const char* language : {"en", "fr", "ar", "he"}) {
            // A language that is absent reads as an empty text, so a missing translation and an
            // empty one both fail.
            EXPECT_FALSE(terms.at(category.name_il).value(language, "").empty()) << language;
        }
    }
    // Coin has no category in the store, and a type without one gives null.
    EXPECT_EQ(store->Find(PropsType::Coin), nullptr);
    EXPECT_TRUE(console.Errors().empty());
    GameGlobalData::Instance().ResetForTests();
}

TEST_F(ConfigSectionsTest, AConfigSpriteIsOnlyWhatTheCacheHoldsAsASprite) {
    // The class has to be registered first, because FromJson() picks the type to build by the name
    // under "class".
    MainStoreShowConfig::Register();
    // The three categories cover a reference of the wrong form (a number), a proper sprite that is
    // not loaded yet, and an address that holds something other than a sprite.
    auto object = engine::DataObject::FromJson(
        R"({"class": "MainStoreShowConfig", "categorys": [
              {"propsType": 90002, "singleSpriteItem": 7, "exchange_cost": 5},
              {"singleSpriteItem": "Props/hint"},
              {"singleSpriteItem": "GameConfigs/PackagePictureConfig"}]})",
        "test");
    const auto* store = dynamic_cast<const MainStoreShowConfig*>(object.get());
    // The pointer is borrowed from object, which has to stay alive to the end of the test.
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->categorys.size(), 3u);
    // A member of the wrong form keeps its default; the others are read.
    EXPECT_EQ(store->categorys[0].singleSpriteItem.address, "");
    EXPECT_EQ(store->categorys[0].exchange_cost, 5);
    EXPECT_EQ(store->categorys[0].singleSpriteItem.Get(), nullptr);
    EXPECT_EQ(store->categorys[1].singleSpriteItem.Get(), nullptr) << "not loaded";

    GameGlobalData::Instance().ResetForTests();
    GameAssetMgr::Instance()->InitCache();
    ASSERT_TRUE(RunUntil([] { return GameAssetMgr::IsCacheFinish(); }));
    // The same entry gave null before the cache was filled: the address is looked up at each
    // Get(), so a config may be read before its sprites are loaded.
    EXPECT_NE(store->categorys[1].singleSpriteItem.Get(), nullptr);
    // Clears what was logged so far, so that the single error counted below can only come from the
    // wrong asset type.
    console.Clear();
    console.ExpectErrors(1);
    EXPECT_EQ(store->categorys[2].singleSpriteItem.Get(), nullptr) << "not a sprite";
    EXPECT_EQ(console.Errors().size(), 1u);
    GameGlobalData::Instance().ResetForTests();
}

TEST_F(ConfigSectionsTest, TheNewPictureRecordIsWrittenWithinASecondOfItsFirstLoad) {
    NativeDataManager::ResetForTests();
    const auto record = NativeDataManager::GetNativeData<MainMapPopupWindowsData>();
    EXPECT_EQ(record->fileName, "MainMapPopupWindowsData");
    EXPECT_EQ(record->scheduleIndex, -1);
    EXPECT_EQ(record->tabLevel, -1);
    const std::filesystem::path file = record->FilePath();
    EXPECT_FALSE(std::filesystem::exists(file)) << "batched, not written at once";
    // The first load schedules a save although nothing was changed, and the file appears once
    // enough frames have run.
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(file); }, 90));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The exact text fixes the format: two spaces of indent, no line break at the end, and no
    // fileName, which names the file but is not part of its data.
    EXPECT_EQ(text.str(), "{\n  \"scheduleIndex\": -1,\n  \"tabLevel\": -1\n}");

    // A later run reads what was saved.
    record->tabLevel = 4;
    // Saves at once instead of in the batch, since no frame runs before the manager is reset.
    record->Save(true);
    // Drops the record held in memory, so the 4 read below can only come from the file.
    NativeDataManager::ResetForTests();
    EXPECT_EQ(NativeDataManager::GetNativeData<MainMapPopupWindowsData>()->tabLevel, 4);
    NativeDataManager::ResetForTests();
}

}  // namespace
}  // namespace ph
