#include "services/ads/ADService.h"

#include "game/config/InterstitialConfig.h"
#include "sdk/ads/AdBanner.h"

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
    interstitialClose_ = nullptr;
    interstitialsShown_ = 0;
    sdk::ads::ResetBannerForTests();
}

bool ADService::TryShowInterstitialViewAD(std::function<void()> closeAction) {
    if (InterstitialConfig::IsRemoveInter() || !IsInterstitialADReady()) return false;
    ++interstitialsShown_;
    interstitialClose_ = std::move(closeAction);
    return true;
}

void ADService::CloseInterstitialForTests() {
    std::function<void()> close = std::move(interstitialClose_);
    interstitialClose_ = nullptr;
    if (close) close();
}

}  // namespace ph
