/*
 * Keeps the popup flag in the stored settings as an integer; only an exact 1 reads as seen.
 */
#include "game/config/SubscriptionConfig.h"

#include "engine/core/StoredSettings.h"

namespace ph {

bool SubscriptionConfig::HasSeeSubPopup() {
    return engine::StoredSettings::GetInt(kHasSeeSubPopupKey, 0) == 1;
}

void SubscriptionConfig::SetHasSeeSubPopup(bool value) {
    engine::StoredSettings::SetInt(kHasSeeSubPopupKey, value ? 1 : 0);
}

}  // namespace ph
