#include "play/hud/LevelViewBase.h"

#include "game/config/InterstitialConfig.h"
#include "game/startup/GameManager.h"
#include "services/ads/ADService.h"

namespace ph {

void LevelViewBase::OnInitView() {
    ViewBase::OnInitView();
    if (InterstitialConfig::IsRemoveBanner()) {
        ADService::Instance().HideBanner();
    } else {
        ADService::Instance().DisplayBanner();
    }
}

void LevelViewBase::OnShow(const ViewArgs& datas) {
    ViewBase::OnShow(datas);
    if (GameManager* root = GameManager::Instance()) root->LevelViewBase = this;
}

}  // namespace ph
