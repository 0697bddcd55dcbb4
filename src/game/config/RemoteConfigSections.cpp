// The one list of remote-configuration sections: InitGameConfig creates them in this order.
#include "framework/assets/CDNConfig.h"
#include "framework/config/GameConfig.h"
#include "game/config/GameRateConfig.h"
#include "game/config/InterstitialConfig.h"
#include "game/config/ItemStoreConfig.h"
#include "game/config/NoADPopupConfig.h"
#include "game/config/QualityConfig.h"
#include "game/config/SubscriptionConfig.h"

namespace ph {

// A section left out here is not created by this function, and GetConfig gives its readers null
// unless something else registers it. InterstitialConfig then answers from a new object's
// defaults, while NoADPopupConfig counts nothing and shows no popup.
void CreateRemoteConfigSections() {
    GameConfig::CreateSection<CDNConfig>();
    GameConfig::CreateSection<QualityConfig>();
    GameConfig::CreateSection<SubscriptionConfig>();
    GameConfig::CreateSection<InterstitialConfig>();
    GameConfig::CreateSection<NoADPopupConfig>();
    GameConfig::CreateSection<GameRateConfig>();
    GameConfig::CreateSection<ItemStoreConfig>();
}

}  // namespace ph
