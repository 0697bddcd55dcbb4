#include "services/ads/ADService.h"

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
    sdk::ads::ResetBannerForTests();
}

}  // namespace ph
