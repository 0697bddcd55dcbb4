#pragma once
// The player record: identity, ad and payment flags, coins, props and progress per level type.
// Stored as "/PlayerData/Data.json" in the general JSON convention, members in this order.
// PlayerDataMgr owns the one live record; references to its type entries stay valid for as long as
// the record is not replaced (a new type's entry is added behind the others without moving them).

#include <deque>
#include <iterator>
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
    // A deque, so adding an entry never moves the others: reading any level's opened state can
    // add the find-it entry while a caller holds another type's entry.
    std::deque<PlayerThisTypeLevelData> PlayerThisTypeLevelDatas;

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
        // Written and read as a plain list.
        v.Property(
            "PlayerThisTypeLevelDatas",
            [this] {
                return std::vector<PlayerThisTypeLevelData>(PlayerThisTypeLevelDatas.begin(),
                                                            PlayerThisTypeLevelDatas.end());
            },
            [this](std::vector<PlayerThisTypeLevelData> list) {
                PlayerThisTypeLevelDatas.assign(std::make_move_iterator(list.begin()),
                                                std::make_move_iterator(list.end()));
            });
    }
};

}  // namespace ph
