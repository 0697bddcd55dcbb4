#include "game/state/GameGlobalData.h"

#include <algorithm>

#include "services/analytics/Analytics.h"

namespace ph {

std::shared_ptr<OneTypesLevelConfig> GameGlobalData::GetLevelConfig(ELevelType type) const {
    auto it = configs_.find(type);
    return it == configs_.end() ? nullptr : it->second;
}

void GameGlobalData::SetLevelConfig(ELevelType type, std::shared_ptr<OneTypesLevelConfig> config) {
    configs_[type] = std::move(config);
}

void GameGlobalData::SetNonIAPCoin(int value) {
    nonIAPCoin_ = std::max(0, value);
    Analytics::SetUserProperty("noniap_coin", std::to_string(nonIAPCoin_));
}

void GameGlobalData::SetIAPCoin(int value) {
    iapCoin_ = std::max(0, value);
    Analytics::SetUserProperty("iap_coin", std::to_string(iapCoin_));
}

void GameGlobalData::ResetForTests() {
    configs_.clear();
    nonIAPCoin_ = 0;
    iapCoin_ = 0;
}

}  // namespace ph
