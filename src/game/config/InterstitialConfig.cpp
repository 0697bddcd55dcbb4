/*
 * Joins the section's banner switch with the player's no-ads state, both read afresh on each
 * query.
 */
#include "game/config/InterstitialConfig.h"

#include "framework/core/EventMgr.h"
#include "framework/core/events/UpdateBannerHeightEvent.h"
#include "game/state/PlayerDataMgr.h"
#include "services/ads/ADService.h"

namespace ph {

void InterstitialConfig::OnFetchConfigSuccess() {
    if (!PlayerDataMgr::Instance().IsNoAD() || !enable_remove_banner) return;
    ADService::Instance().HideBanner();
    EventMgr::Instance().Raise(UpdateBannerHeightEvent(0));
}

bool InterstitialConfig::IsRemoveBanner() {
    if (!IsRemoveInter()) return false;
    const auto section = GameConfig::GetConfig<InterstitialConfig>();
    // Without a section a new object's default answers, so the result is then true for a player
    // without advertisements.
    return section ? section->enable_remove_banner : InterstitialConfig().enable_remove_banner;
}

bool InterstitialConfig::IsRemoveInter() {
    return PlayerDataMgr::Instance().IsNoAD();
}

}  // namespace ph
