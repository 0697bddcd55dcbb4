/*
 * Starts the social SDK, or reactivates it when it is already up, and stops game time while its
 * screens cover the game.
 */
#include "services/social/SocialService.h"

#include "engine/core/Time.h"
#include "sdk/social/SocialSdk.h"

namespace ph {

void SocialService::StartService() {
    auto& sdk = sdk::social::SocialSdk::Instance();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // Both callbacks capture this, so the service must stay alive as long as the SDK may call
    // them.
    sdk.Init([this] { InitCallback(); }, [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void SocialService::InitCallback() {
    auto& sdk = sdk::social::SocialSdk::Instance();
    if (!sdk.IsInitialized()) return;
    sdk.ActivateApp();
    sdk.SetAdvertiserIdCollectionEnabled(true);
    sdk.SetAutoLogAppEventsEnabled(true);
}

void SocialService::OnHideGame(bool isGameShown) {
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace ph
