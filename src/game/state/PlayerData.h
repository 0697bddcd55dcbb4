#pragma once
// The player record: identity, ad and payment flags, coins, props and progress per level type.
// Stored as "/PlayerData/Data.json" in the general JSON convention, members in this order.

#include <optional>
#include <string>
#include <vector>

#include "game/state/PlayerLevelData.h"

namespace ph {

class PlayerData {
public:
    std::optional<std::string> UUID;
    bool IsNoAd = false;
    bool IsPayer = false;
    bool HasFreeTrial = false;
    std::optional<std::string> Subscription;
    double PayMoney = 0;
    int PlayedLevelCount = 0;
    int MainLevel = 0;
    int Coin = 0;
    int MagnifierCount = 3;
    int TimerCount = 0;
    std::vector<PlayerThisTypeLevelData> PlayerThisTypeLevelDatas;

    template <typename V>
    void Fields(V& v) {
        v("UUID", UUID);
        v("IsNoAd", IsNoAd);
        v("IsPayer", IsPayer);
        v("HasFreeTrial", HasFreeTrial);
        v("Subscription", Subscription);
        v("PayMoney", PayMoney);
        v("PlayedLevelCount", PlayedLevelCount);
        v("MainLevel", MainLevel);
        v("Coin", Coin);
        v("MagnifierCount", MagnifierCount);
        v("TimerCount", TimerCount);
        v("PlayerThisTypeLevelDatas", PlayerThisTypeLevelDatas);
    }
};

}  // namespace ph
