#pragma once
// The subscription offer's settings ("sl_subscription_config"), and whether the player has seen
// the subscription offer popup: a stored flag ("HasSeeSubPopup", 1 or 0) that the popup sets when
// it shows and the level's offer choice reads.

#include <string>

#include "framework/config/RemoteConfig.h"

namespace ph {

class SubscriptionConfig : public RemoteConfig<SubscriptionConfig> {
public:
    std::string default_select_sub_prod = "iap_subscription_1499";
    std::string pop_window_sub_prod = "iap_subscription_1499";
    bool is_main_jump_subscription = true;
    bool is_show_sub_pop_window = true;
    int exchage_cost = 80;
    int daily_bonus = 100;

    static constexpr const char* kHasSeeSubPopupKey = "HasSeeSubPopup";

    std::string remoteKey() const override { return "sl_subscription_config"; }
    void OnInitDefaultValue() override { *this = SubscriptionConfig(); }
    void OnFetchConfigSuccess() override {}

    // The stored flag (false when never written); the setter writes at once.
    static bool HasSeeSubPopup();
    static void SetHasSeeSubPopup(bool value);

    template <typename V>
    void Fields(V& v) {
        v("default_select_sub_prod", default_select_sub_prod);
        v("pop_window_sub_prod", pop_window_sub_prod);
        v("is_main_jump_subscription", is_main_jump_subscription);
        v("is_show_sub_pop_window", is_show_sub_pop_window);
        v("exchage_cost", exchage_cost);
        v("daily_bonus", daily_bonus);
    }
};

}  // namespace ph
