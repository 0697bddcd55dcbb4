#include "services/ads/ADService.h"

#include "framework/views/ViewMgr.h"
#include "game/config/InterstitialConfig.h"
#include "sdk/ads/AdBanner.h"
#include "services/ads/ADLoadingView.h"

namespace ph {

void ADService::StartService() {
    if (initialized_) return;
    initialized_ = true;
    ++sdkStartCount_;
}

void ADService::DisplayBanner() {
    sdk::ads::ShowBanner();
}

void ADService::HideBanner() {
    sdk::ads::HideBanner();
}

void ADService::ResetForTests() {
    initialized_ = false;
    sdkStartCount_ = 0;
    interstitialLoaded_ = false;
    // A waiting close action is dropped without being run.
    interstitialClose_ = nullptr;
    interstitialsShown_ = 0;
    sdk::ads::ResetBannerForTests();
}

void ADService::ShowADLoadingView(EADVideoCategory category, std::function<void()> rewardAction,
                                  std::function<void()> cancelAction) {
    ViewMgr* views = ViewMgr::Instance();
    if (views == nullptr) return;
    views->ShowView<ADLoadingView>(std::function<void(ADLoadingView*)>(
        [category, reward = std::move(rewardAction), cancel = std::move(cancelAction)](ADLoadingView* view) {
            // The closure's captures are const here, so SetData receives copies of both actions.
            if (view != nullptr) view->SetData(category, reward, cancel);
        }));
}

bool ADService::TryShowInterstitialViewAD(std::function<void()> closeAction) {
    // On false, closeAction is not run; the caller must continue by itself.
    if (InterstitialConfig::IsRemoveInter() || !IsInterstitialADReady()) return false;
    ++interstitialsShown_;
    interstitialClose_ = std::move(closeAction);
    return true;
}

void ADService::CloseInterstitialForTests() {
    // Emptied before the call, so a close action that shows another interstitial keeps the new
    // action stored.
    std::function<void()> close = std::move(interstitialClose_);
    interstitialClose_ = nullptr;
    if (close) close();
}

}  // namespace ph
