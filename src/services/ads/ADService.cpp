#include "services/ads/ADService.h"

#include "framework/views/ViewMgr.h"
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
    sdk::ads::ResetBannerForTests();
}

void ADService::ShowADLoadingView(EADVideoCategory category, std::function<void()> rewardAction,
                                  std::function<void()> cancelAction) {
    ViewMgr* views = ViewMgr::Instance();
    if (views == nullptr) return;
    views->ShowView<ADLoadingView>(std::function<void(ADLoadingView*)>(
        [category, reward = std::move(rewardAction), cancel = std::move(cancelAction)](ADLoadingView* view) {
            if (view != nullptr) view->SetData(category, reward, cancel);
        }));
}

}  // namespace ph
