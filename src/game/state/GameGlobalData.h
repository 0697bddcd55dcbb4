#pragma once
// The catalogue of each level type and the local coin counters. Placeholder until the global data
// and local flags exist: catalogues are handed in by whoever loads them, the counters live in memory.

#include <map>
#include <memory>

#include "framework/core/Singleton.h"
#include "game/content/ELevelType.h"
#include "game/content/OneTypesLevelConfig.h"

namespace ph {

class GameGlobalData : public Singleton<GameGlobalData> {
public:
    GameGlobalData() = default;

    // The catalogue of a level type; null when none is loaded.
    std::shared_ptr<OneTypesLevelConfig> GetLevelConfig(ELevelType type) const;
    void SetLevelConfig(ELevelType type, std::shared_ptr<OneTypesLevelConfig> config);

    // Coins earned in play and coins bought; stored at 0 or more.
    int NonIAPCoin() const { return nonIAPCoin_; }
    void SetNonIAPCoin(int value);
    int IAPCoin() const { return iapCoin_; }
    void SetIAPCoin(int value);

    void ResetForTests();

private:
    std::map<ELevelType, std::shared_ptr<OneTypesLevelConfig>> configs_;
    int nonIAPCoin_ = 0;
    int iapCoin_ = 0;
};

}  // namespace ph
