// The interstitial timer of the level manager, driven by frames of a fixed 0.3 s: a tick every
// fourth frame (the gathered time must exceed one second), each adding one second of play.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/StoredSettings.h"
#include "framework/config/GameConfig.h"
#include "framework/core/CoroutineTools.h"
#include "game/config/InterstitialConfig.h"
#include "game/config/NoADPopupConfig.h"
#include "game/config/SubscriptionConfig.h"
#include "game/startup/GameManager.h"
#include "game/state/PlayerDataMgr.h"
#include "play/level/LevelManager.h"
#include "play/level/TestPopups.h"
#include "sdk/consent/ConsentPlugin.h"
#include "services/ads/ADService.h"
#include "services/backend/KVAConfig.h"
#include "services/consent/OrloConsent.h"

namespace ph::popup_test {
namespace {

using Map::LevelPopSort;

class InterstitialTimerTest : public PopupQueueFixture {
protected:
    InterstitialTimerTest() {
        Reset();
        levels->currentGameType = GameType::FindIt;
    }
    ~InterstitialTimerTest() override {
        GameConfig::Clear();
        PlayerDataMgr::Instance().ResetForTests();
        ADService::Instance().ResetForTests();
        KVAConfig::KVA_NEWUSER = false;
    }
    // No stored counters, the no-ads section at its defaults (as the game registers it), a
    // returning player, and a started ad service with an interstitial loaded.
    void Reset() {
        GameConfig::Clear();
        GameConfig::RegisterConfig(std::make_shared<NoADPopupConfig>());
        PlayerDataMgr::Instance().ResetForTests();
        ADService::Instance().ResetForTests();
        ADService::Instance().StartService();
        ADService::Instance().SetInterstitialLoadedForTests(true);
        engine::StoredSettings::DeleteAll();
        KVAConfig::KVA_NEWUSER = false;
        levels->_timer = 0;
    }

    // Registers the timing section with these values (the others at their defaults).
    static void Timing(int noFindDelay, int delayCount, int newUserTime = 600) {
        auto timing = std::make_shared<InterstitialConfig>();
        timing->no_find_delay = noFindDelay;
        timing->delay_count = delayCount;
        timing->new_user_time = newUserTime;
        GameConfig::RegisterConfig(timing);
    }
    // Registers the offer sections: the no-ads offer enabled (or not) and the subscription switch.
    static void Offers(bool noAdsEnabled, bool subscriptionOffer) {
        auto noAds = std::make_shared<NoADPopupConfig>();
        noAds->enable = noAdsEnabled;
        GameConfig::RegisterConfig(noAds);
        auto subscription = std::make_shared<SubscriptionConfig>();
        subscription->is_show_sub_pop_window = subscriptionOffer;
        GameConfig::RegisterConfig(subscription);
    }
    // Runs `ticks` ticks of frames.
    void Ticks(int ticks) { Step(0.3f, 4 * ticks); }
    // Runs ticks until the notice shows, at most `limit`; the number of ticks run, or -1.
    int TicksUntilNotice(int limit) {
        for (int n = 1; n <= limit; ++n) {
            Ticks(1);
            if (TestPopups::Shown("ADTipView") != nullptr) return n;
        }
        return -1;
    }
    static bool Shown(const std::string& view) { return TestPopups::Shown(view) != nullptr; }
};

TEST_F(InterstitialTimerTest, TheNoticeIsQueuedOnceTheCoolDownHasPassed) {
    struct Case {
        const char* what;
        std::function<void(Map::LevelManager&)> setUp;
        int ticks;  // until the notice shows
    };
    const std::vector<Case> cases{
        {"defaults: after inter_cold", [](Map::LevelManager&) {}, 90},
        {"no find: put off twice by no_find_delay, shown on the third attempt",
         [](Map::LevelManager&) { Timing(10, 2); }, 110},
        {"something found: not put off",
         [](Map::LevelManager& l) {
             Timing(10, 2);
             l.isFindTreasure = true;
         },
         90},
        {"a new player with 590 seconds counted: 10 ticks before the cool-down counts",
         [](Map::LevelManager&) {
             KVAConfig::KVA_NEWUSER = true;
             Map::LevelManager::SetPlayerADGameTime(590);
         },
         100},
        {"a player who was new long ago: the stored time no longer holds the cool-down back",
         [](Map::LevelManager&) {
             KVAConfig::KVA_NEWUSER = true;
             Map::LevelManager::SetPlayerADGameTime(600);
         },
         90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.setUp(*levels);
        levels->ADStart();
        EXPECT_EQ(levels->GetRemainTime(), 90);
        EXPECT_EQ(TicksUntilNotice(200), c.ticks);
        EXPECT_EQ(levels->adTime, 0);
        EXPECT_FALSE(levels->isFindTreasure);
        EXPECT_FALSE(levels->isContinue);
        Close("ADTipView");
        EXPECT_TRUE(levels->isContinue);
        EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 1);
        levels->ADClose();
    }
}

TEST_F(InterstitialTimerTest, PutOffNoticesMoveTheCountBackByTheDelay) {
    Timing(10, 2);
    levels->ADStart();
    Ticks(90);
    EXPECT_EQ(levels->adTime, 80);
    EXPECT_EQ(levels->delayCount, 1);
    EXPECT_EQ(levels->GetRemainTime(), 10);
    Ticks(10);
    EXPECT_EQ(levels->adTime, 80);
    EXPECT_EQ(levels->delayCount, 2);
    Ticks(10);
    EXPECT_TRUE(Shown("ADTipView"));
    EXPECT_EQ(levels->delayCount, 0);
}

TEST_F(InterstitialTimerTest, ANewPlayersSecondsAreStoredAcrossRuns) {
    KVAConfig::KVA_NEWUSER = true;
    Map::LevelManager::SetPlayerADGameTime(590);
    levels->ADStart();
    Ticks(4);
    EXPECT_EQ(levels->adTime, 0);
    engine::StoredSettings::ReloadForTests();  // a new run reads the file
    EXPECT_EQ(Map::LevelManager::PlayerADGameTime(), 594);
    Ticks(6);
    EXPECT_EQ(Map::LevelManager::PlayerADGameTime(), 600);
    EXPECT_EQ(levels->adTime, 0);
    Ticks(1);
    EXPECT_EQ(levels->adTime, 1);
    EXPECT_EQ(Map::LevelManager::PlayerADGameTime(), 600);
}

TEST_F(InterstitialTimerTest, ANewPlayerPastTheAdFreeTimeIsAskedForConsentOnceOverManyTicks) {
    GameManager::ResetForTests();
    OrloConsent::ResetForTests();
    sdk::consent::ConsentPlugin::Instance().ResetForTests();
    KVAConfig::KVA_NEWUSER = true;
    Map::LevelManager::SetPlayerADGameTime(598);
    levels->ADStart();
    Ticks(2);
    EXPECT_EQ(GameManager::ConsentRequests(), 0);
    Ticks(30);  // every one of these ticks asks
    EXPECT_EQ(GameManager::ConsentRequests(), 1);
    EXPECT_EQ(sdk::consent::ConsentPlugin::Instance().requests().size(), 1u);
    EXPECT_EQ(levels->adTime, 30);
    levels->ADClose();
    GameManager::ResetForTests();
    OrloConsent::ResetForTests();
    sdk::consent::ConsentPlugin::Instance().ResetForTests();
}

TEST_F(InterstitialTimerTest, RemovedInterstitialsStopTheTimer) {
    // Removed before the level: the timer never runs.
    PlayerDataMgr::Instance().SetIsNoAD(true);
    const int before = CoroutineTools::Instance()->UpdateFunctionCount();
    levels->ADStart();
    EXPECT_EQ(CoroutineTools::Instance()->UpdateFunctionCount(), before);
    Ticks(100);
    EXPECT_EQ(levels->adTime, 0);
    EXPECT_EQ(levels->maxTime, 90);

    // Removed during the level: the first tick at the cool-down stops it, and nothing shows.
    PlayerDataMgr::Instance().SetIsNoAD(false);
    levels->ADStart();
    Ticks(50);
    PlayerDataMgr::Instance().SetIsNoAD(true);
    Ticks(40);
    EXPECT_EQ(levels->adTime, 90);
    EXPECT_EQ(CoroutineTools::Instance()->UpdateFunctionCount(), before);
    Ticks(10);
    EXPECT_EQ(levels->adTime, 90);
    EXPECT_FALSE(Shown("ADTipView"));
}

TEST_F(InterstitialTimerTest, OffersComeFirstOnceEnoughInterstitialsWereSeen) {
    struct Case {
        const char* what;
        bool noAdsEnabled = true;
        int seen = 3;  // interstitials counted (inter_num is 3)
        bool subscriptionOffer = true;
        bool subscriptionSeen = false;
        bool noAdsSeen = false;
        GameType level = GameType::FindIt;
        const char* offer;  // queued at the cool-down; the notice when there is none
    };
    const std::vector<Case> cases{
        {.what = "the subscription offer", .offer = "SubscriptionPopupView"},
        {.what = "the subscription offer in a match level",
         .level = GameType::Match,
         .offer = "SubscriptionPopupView"},
        {.what = "the subscription offer seen", .subscriptionSeen = true, .offer = "ADTipView"},
        {.what = "the no-ads offer", .subscriptionOffer = false, .offer = "NoadsPopupView"},
        {.what = "the no-ads offer seen",
         .subscriptionOffer = false,
         .noAdsSeen = true,
         .offer = "ADTipView"},
        {.what = "too few interstitials seen", .seen = 2, .offer = "ADTipView"},
        {.what = "the no-ads offer switched off", .noAdsEnabled = false, .offer = "ADTipView"},
        {.what = "not in a challenge level", .level = GameType::Challenge, .offer = "ADTipView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offers(c.noAdsEnabled, c.subscriptionOffer);
        NoADPopupConfig::SetSeeInterNum(c.seen);
        SubscriptionConfig::SetHasSeeSubPopup(c.subscriptionSeen);
        NoADPopupConfig::SetHasSeePopup(c.noAdsSeen);
        levels->currentGameType = c.level;
        TestPopup::events.clear();
        levels->ADStart();
        Ticks(89);
        EXPECT_TRUE(Events().empty());
        Ticks(1);
        ASSERT_EQ(Events(), Strings{"show " + std::string(c.offer)});
        if (std::string(c.offer) == "ADTipView") {
            Close("ADTipView");
            EXPECT_EQ(levels->adTime, 0);
            EXPECT_EQ(NoADPopupConfig::SeeInterNum(), c.seen + (c.noAdsEnabled ? 1 : 0));
        } else {
            // The count stays: while the offer shows nothing is counted; the tick after it has
            // closed comes back to the offers (the test view does not mark itself seen).
            EXPECT_EQ(levels->adTime, 90);
            Ticks(3);
            EXPECT_EQ(levels->adTime, 90);
            Close(c.offer);
            Ticks(1);
            EXPECT_EQ(levels->adTime, 91);
            EXPECT_TRUE(Shown(c.offer));
            // Once it is marked seen, the next tick after its close goes on to the notice.
            SubscriptionConfig::SetHasSeeSubPopup(true);
            NoADPopupConfig::SetHasSeePopup(true);
            Close(c.offer);
            Ticks(1);
            EXPECT_TRUE(Shown("ADTipView"));
            Close("ADTipView");
        }
        levels->ADClose();
    }
}

TEST_F(InterstitialTimerTest, WithNoneReadyNothingIsQueuedAndTheNextTickTriesAgain) {
    ADService::Instance().SetInterstitialLoadedForTests(false);
    levels->ADStart();
    Ticks(120);
    EXPECT_FALSE(Shown("ADTipView"));
    EXPECT_EQ(levels->adTime, 120);
    EXPECT_EQ(levels->GetRemainTime(), 0);
    ADService::Instance().SetInterstitialLoadedForTests(true);
    Ticks(1);
    EXPECT_TRUE(Shown("ADTipView"));
}

TEST_F(InterstitialTimerTest, TimeWhilePausedIsNotCounted) {
    levels->ADStart();
    Ticks(10);
    // Half-way to the next tick, the in-level store opens.
    Step(0.3f, 2);
    levels->ADPause();
    Step(0.3f, 400);
    EXPECT_EQ(levels->adTime, 10);
    levels->ADContinue();
    Step(0.3f, 1);
    EXPECT_EQ(levels->adTime, 10);
    Step(0.3f, 1);  // the time gathered before the pause counts
    EXPECT_EQ(levels->adTime, 11);

    // While a queued popup shows.
    Queue(LevelPopSort::Rate, "RateView");
    Ticks(50);
    EXPECT_EQ(levels->adTime, 11);
    Close("RateView");
    Ticks(1);
    EXPECT_EQ(levels->adTime, 12);
}

TEST_F(InterstitialTimerTest, ADailyEventsLevelQueuesOnlyBetweenItsLevels) {
    levels->currentGameType = GameType::Events;
    levels->ADStart();
    Ticks(200);
    EXPECT_EQ(levels->adTime, 200);
    EXPECT_TRUE(Events().empty());
    levels->ADClose();

    struct Case {
        const char* what;
        int counted;  // adTime when asked
        bool removed, ready;
        bool notice;  // the notice shows first
    };
    const std::vector<Case> cases{
        {"44 s", 44, false, true, false},
        {"45 s", 45, false, true, true},
        {"45 s, removed", 45, true, true, false},
        {"45 s, none ready", 45, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerDataMgr::Instance().SetIsNoAD(c.removed);
        ADService::Instance().SetInterstitialLoadedForTests(c.ready);
        NoADPopupConfig::SetSeeInterNum(0);
        levels->adTime = static_cast<float>(c.counted);
        int called = 0;
        levels->ShowEventsInterstitialAD([&] {
            ++called;
            // Runs after the queue has gone on.
            EXPECT_EQ(levels->_currentPopupView, nullptr);
        });
        EXPECT_EQ(Shown("ADTipView"), c.notice);
        EXPECT_EQ(called, c.notice ? 0 : 1);
        if (c.notice) {
            EXPECT_EQ(levels->adTime, 0);
            Close("ADTipView");
            EXPECT_EQ(NoADPopupConfig::SeeInterNum(), 1);
        } else {
            EXPECT_EQ(levels->adTime, c.counted);
        }
        EXPECT_EQ(called, 1);
    }
}

}  // namespace
}  // namespace ph::popup_test
