/*
 * Raises a stored count for each interstitial seen and compares it with the current section's
 * threshold, so a changed inter_num also applies to those already counted.
 */
#include "game/config/NoADPopupConfig.h"

#include "engine/core/StoredSettings.h"
#include "game/config/InterstitialConfig.h"
#include "game/state/GameGlobalData.h"
#include "game/state/SaturatingAdd.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {

bool NoADPopupConfig::IsNewDayRun() {
    if (newDayRunForTests_) return *newDayRunForTests_;
    return GameGlobalData::LocalData().IsNewDay();
}

void NoADPopupConfig::OnFetchConfigSuccess() {
    // Without the flag, a second fetch in a new day's run would wipe the interstitials counted
    // since the first.
    if (countersResetThisRun_ || !IsNewDayRun()) return;
    countersResetThisRun_ = true;
    SetHasSeePopup(false);
    SetSeeInterNum(0);
}

int NoADPopupConfig::SeeInterNum() {
    return engine::StoredSettings::GetInt(kSeeInterNumKey, 0);
}

void NoADPopupConfig::SetSeeInterNum(int value) {
    engine::StoredSettings::SetInt(kSeeInterNumKey, value);
}

bool NoADPopupConfig::HasSeePopup() {
    return engine::StoredSettings::GetInt(kHasSeePopupKey, 0) == 1;
}

void NoADPopupConfig::SetHasSeePopup(bool value) {
    engine::StoredSettings::SetInt(kHasSeePopupKey, value ? 1 : 0);
}

void NoADPopupConfig::AddInterNum() {
    const auto section = GameConfig::GetConfig<NoADPopupConfig>();
    if (!section) {
        FirebaseUtil::LogMessage("NoADPopupConfig is null");
        return;
    }
    if (section->enable) SetSeeInterNum(AddSaturated(SeeInterNum(), 1));
}

bool NoADPopupConfig::CheckCanShowPopup() {
    if (InterstitialConfig::IsRemoveInter()) return false;
    const auto section = GameConfig::GetConfig<NoADPopupConfig>();
    // No section means no popup here, unlike IsRemoveBanner, which falls back on the defaults.
    if (!section || !section->enable) return false;
    // With inter_num 3, counts 0 to 2 give false and 3 or more gives true; HasSeePopup plays no
    // part.
    return SeeInterNum() >= section->inter_num;
}

}  // namespace ph
