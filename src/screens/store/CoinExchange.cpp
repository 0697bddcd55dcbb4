/*
 * Prices and carries out the exchange of coins for one prop. Exchange charges the cost it is
 * given, so a caller asks GetExchangeCost first and passes the result on.
 */
#include "screens/store/CoinExchange.h"

#include "framework/config/GameConfig.h"
#include "framework/core/GameLog.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/TipView.h"
#include "game/config/SubscriptionConfig.h"
#include "game/state/BonusItem.h"
#include "game/state/PlayerDataMgr.h"

namespace ph {

bool CoinExchange::IsSubscriber() {
    const auto& subscription = PlayerDataMgr::Instance().playerData.Subscription;
    return subscription.has_value() && !subscription->empty();
}

int CoinExchange::SubscriberCost() {
    if (auto config = GameConfig::GetConfig<SubscriptionConfig>()) return config->exchage_cost;
    // Without a loaded config the price is the default of a fresh SubscriptionConfig.
    return SubscriptionConfig().exchage_cost;
}

int CoinExchange::GetExchangeCost(const StoreProductCategory& category) {
    return IsSubscriber() ? SubscriberCost() : category.exchange_cost;
}

std::string CoinExchange::SpendCategory(PropsType type) {
    // Every type other than Magnifier is booked as "hourglasses".
    return type == PropsType::Magnifier ? "hint" : "hourglasses";
}

CoinExchange::Result CoinExchange::Exchange(PropsType type, int cost, bool giveProp, const std::string& who) {
    // A negative cost would pass the balance test below for any balance of 0 or more. Zero is
    // accepted.
    if (cost < 0) {
        GameLog::LogError(who + ": the price " + std::to_string(cost) + " of prop " +
                          std::to_string(static_cast<int>(type)) + " is negative; nothing is exchanged");
        return Result::BadPrice;
    }
    PlayerDataMgr& player = PlayerDataMgr::Instance();
    // With 50 coins and a cost of 80 the first test already decides and CostCoin is not called.
    if (player.Coin() < cost || !player.CostCoin(SpendCategory(type), cost)) {
        TipUtil::ShowTip(ILUtil::Translate("coin_not_enough"));
        return Result::NotEnoughCoins;
    }
    // Comes after the charge, so a refused payment gives no prop. With giveProp false the coins
    // are still spent.
    if (giveProp) player.GetBonus(BonusItem(type, 1), SpendCategory(type));
    return Result::Exchanged;
}

}  // namespace ph
