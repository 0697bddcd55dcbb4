#pragma once
// The rules the coin-exchange widgets share: who is a subscriber, the price of one prop, the
// spend category of a prop, and the exchange itself: the coins are taken first (PlayerDataMgr's
// CostCoin refuses an overdraft) and the prop is given only when that succeeded, so a failed
// payment never hands out a prop. Main thread only.

#include <string>

#include "game/config/MainStoreShowConfig.h"
#include "game/state/PropsType.h"

namespace ph {

class CoinExchange {
public:
    // What an exchange came to.
    enum class Result { Exchanged, NotEnoughCoins, BadPrice };

    // Whether the player record holds a subscription.
    static bool IsSubscriber();
    // The coins one prop costs: the subscription's single price (exchage_cost of
    // "sl_subscription_config") for a subscriber, else the category's own.
    static int GetExchangeCost(const StoreProductCategory& category);
    // The subscription's price (its default 80 when the section is not registered).
    static int SubscriberCost();
    // "hint" for the magnifier, "hourglasses" for any other prop.
    static std::string SpendCategory(PropsType type);
    // Takes `cost` coins for one prop of `type` and, only when that worked, gives it
    // (`giveProp` false: the caller gives it, as the free-prop popup does). A negative price is
    // refused with a logged error naming `who`; too few coins show the "coin_not_enough" toast.
    // Nothing is given or taken unless the result is Exchanged.
    static Result Exchange(PropsType type, int cost, bool giveProp, const std::string& who);
};

}  // namespace ph
