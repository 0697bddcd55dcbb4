// The interstitial timer of the level manager: seconds of play counted once a second while no
// popup is up, the new player's ad-free time, and the queueing of the interstitial notice, or of
// one of the two offers before it, once the cool-down has passed.
#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/StoredSettings.h"
#include "engine/core/Time.h"
#include "framework/config/GameConfig.h"
#include "framework/core/CoroutineTools.h"
#include "game/config/InterstitialConfig.h"
#include "game/config/NoADPopupConfig.h"
#include "game/config/SubscriptionConfig.h"
#include "game/startup/GameManager.h"
#include "game/state/EventsRemoteConfig.h"
#include "play/level/LevelManager.h"
#include "services/ads/ADService.h"
#include "services/backend/KVAConfig.h"

namespace ph::Map {
namespace {

// The views the timer queues, by class name (their classes come with their screens).
constexpr const char* kADTipView = "ADTipView";
constexpr const char* kNoadsPopupView = "NoadsPopupView";
constexpr const char* kSubscriptionPopupView = "SubscriptionPopupView";

// The current section, or its defaults when none is registered.
template <typename T>
T Section() {
    const std::shared_ptr<T> section = GameConfig::GetConfig<T>();
    return section ? *section : T();
}

CoroutineTools::Action Tick(LevelManager* levels) {
    return {levels, &LevelManager::UpdateAD};
}

}  // namespace

void LevelManager::ADStart() {
    ADInit();
    if (!InterstitialConfig::IsRemoveInter()) CoroutineTools::Instance()->AddUpdateFunction(Tick(this));
}

void LevelManager::ADInit() {
    delayCount = 0;
    isContinue = true;
    maxTime = Section<InterstitialConfig>().inter_cold;
    adTime = 0;
}

void LevelManager::ADClose() {
    if (CoroutineTools::InstanceExists()) CoroutineTools::Instance()->RemoveUpdateFunction(Tick(this));
}

void LevelManager::OnDestroy() {
    ADClose();
}

void LevelManager::ADPause() {
    isContinue = false;
}

void LevelManager::ADContinue() {
    isContinue = true;
}

void LevelManager::ResetADTime() {
    adTime = 0;
}

float LevelManager::GetRemainTime() const {
    return std::max(static_cast<float>(maxTime) - adTime, 0.0f);
}

int LevelManager::PlayerADGameTime() {
    return engine::StoredSettings::GetInt(kPlayerADGameTimeKey, 0);
}

void LevelManager::SetPlayerADGameTime(int seconds) {
    engine::StoredSettings::SetInt(kPlayerADGameTimeKey, seconds);
}

void LevelManager::UpdateAD() {
    if (!isContinue) return;
    _timer += engine::Time::deltaTime();
    if (_timer > 1.0f) {
        _timer = 0;
        UpdateADTime();
    }
}

void LevelManager::UpdateADTime() {
    const InterstitialConfig timing = Section<InterstitialConfig>();
    // 1. A new player plays new_user_time seconds (over all runs) before the cool-down counts.
    if (KVAConfig::KVA_NEWUSER) {
        const int played = PlayerADGameTime();
        if (played < timing.new_user_time) {
            SetPlayerADGameTime(played + 1);
            return;
        }
        // Asked on every tick from now on; the game root asks the plug-in once per run.
        GameManager::RequestConsent();
    }
    // 2. The cool-down; a daily-events level asks between its levels instead.
    adTime += 1;
    if (adTime < static_cast<float>(maxTime) || currentGameType == GameType::Events) return;
    // 3. Advertisements were removed during the level.
    if (InterstitialConfig::IsRemoveInter()) {
        ADClose();
        return;
    }
    // 4. An offer first, in find-it and match levels, once enough interstitials were seen. adTime
    // stays, so the tick after the offer has closed comes back here.
    if ((currentGameType == GameType::FindIt || currentGameType == GameType::Match) &&
        NoADPopupConfig::CheckCanShowPopup()) {
        const bool subscriptionOffer = Section<SubscriptionConfig>().is_show_sub_pop_window;
        if (subscriptionOffer && !SubscriptionConfig::HasSeeSubPopup()) {
            QueueOffer(LevelPopSort::SubscriptionPopup, kSubscriptionPopupView);
            return;
        }
        if (!subscriptionOffer && !NoADPopupConfig::HasSeePopup()) {
            QueueOffer(LevelPopSort::NoADPopup, kNoadsPopupView);
            return;
        }
    }
    // 5. None ready: the next tick tries again.
    if (!ADService::Instance().IsInterstitialADReady()) return;
    // 6. Put off while nothing was found, at most delay_count times in a row.
    if (timing.no_find_delay > 0 && !isFindTreasure) {
        delayCount += 1;
        if (delayCount <= timing.delay_count) {
            adTime = static_cast<float>(maxTime - timing.no_find_delay);
            return;
        }
        delayCount = 0;
    }
    // 7. The notice.
    QueueInterstitialNotice(nullptr);
    adTime = 0;
    isFindTreasure = false;
}

void LevelManager::ShowEventsInterstitialAD(Action callback) {
    if (!InterstitialConfig::IsRemoveInter() &&
        adTime >= static_cast<float>(EventsRemoteConfig::Current().events_interstitial_cd) &&
        ADService::Instance().IsInterstitialADReady()) {
        QueueInterstitialNotice(std::move(callback));
        adTime = 0;
        return;
    }
    if (callback) callback();
}

void LevelManager::QueueInterstitialNotice(Action after) {
    AddPopupView(
        LevelPopSort::AD,
        LevelPopupView(kADTipView, [after = std::move(after)](const LevelPopupView::Continuation& next) {
            NoADPopupConfig::AddInterNum();
            next();
            if (after) after();
        }));
}

void LevelManager::QueueOffer(LevelPopSort sort, const char* viewType) {
    AddPopupView(sort, LevelPopupView(viewType, [](const LevelPopupView::Continuation& next) { next(); }));
}

}  // namespace ph::Map
