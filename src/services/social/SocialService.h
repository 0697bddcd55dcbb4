#pragma once
// Starts the social-network SDK (sdk/social/SocialSdk.h), which the analytics also use for their
// event log, and holds the game still while the SDK's own screens cover it. The start-up calls
// StartService once; reached through SocialService::Instance(). It owns no state of its own: the
// SDK keeps whether it is initialised. Main thread only.

#include "framework/core/Singleton.h"

namespace ph {

class SocialService : public Singleton<SocialService> {
public:
    SocialService() = default;

    // Initialises the SDK, or, when it already is, reports an app activation to it.
    void StartService();

    // The end of the SDK's initialisation: once initialised, reports an app activation and switches
    // on the collection of the advertising id and the SDK's own logging of app events. After a
    // failed initialisation it does nothing.
    void InitCallback();
    // The engine's time scale: 0 while the SDK's own screen hides the game, 1 when it is shown again.
    void OnHideGame(bool isGameShown);
};

}  // namespace ph
