#pragma once
// The timing of interstitial advertisements in levels, and whether removing advertisements also
// removes the banner ("sl_inter_config"). The interstitial timer reads the current section through
// GameConfig::GetConfig each time it needs a value.

#include <string>

#include "framework/config/RemoteConfig.h"

namespace ph {

class InterstitialConfig : public RemoteConfig<InterstitialConfig> {
public:
    int new_user_time = 600;           // seconds of level play of a new account before interstitials start
    int no_find_delay = 0;             // seconds an interstitial is put off when nothing was found (0: never)
    int inter_cold = 90;               // seconds between interstitials
    int delay_count = 0;               // times in a row an interstitial may be put off for lack of finds
    bool enable_remove_banner = true;  // removing advertisements also removes the banner

    std::string remoteKey() const override { return "sl_inter_config"; }
    void OnInitDefaultValue() override { *this = InterstitialConfig(); }
    // With advertisements removed and enable_remove_banner on: hides the banner and announces a
    // banner height of 0 (UpdateBannerHeightEvent).
    void OnFetchConfigSuccess() override;

    // Whether the banner is removed: the player removed advertisements and the current section's
    // enable_remove_banner is on (its default, true, when no section is registered).
    static bool IsRemoveBanner();
    // Whether interstitials are removed: the player removed advertisements.
    static bool IsRemoveInter();

    template <typename V>
    void Fields(V& v) {
        v("new_user_time", new_user_time);
        v("no_find_delay", no_find_delay);
        v("inter_cold", inter_cold);
        v("delay_count", delay_count);
        v("enable_remove_banner", enable_remove_banner);
    }
};

}  // namespace ph
