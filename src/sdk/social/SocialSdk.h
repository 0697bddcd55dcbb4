#pragma once
// The local stand-in of the social-network SDK, as far as the game starts it: initialisation, the
// app-activation report, two switches, and the SDK's own screens that hide the game. Nothing is
// sent anywhere: the stand-in counts what it was asked, for tests. Initialisation succeeds at once
// and calls its handler before Init returns. The SDK's own screen never opens on the desktop;
// tests open and close it with ShowOwnScreenForTests. Main thread only.

#include <functional>

namespace sdk::social {

class SocialSdk {
public:
    // Called when initialisation has ended (successfully or not: ask IsInitialized).
    using InitHandler = std::function<void()>;
    // Called with false when the SDK's own screen hides the game, with true when it shows it again.
    using HideHandler = std::function<void(bool isGameShown)>;

    static SocialSdk& Instance();

    bool IsInitialized() const { return initialized_; }
    // Initialises the SDK and keeps the hide handler (replacing an earlier one).
    void Init(InitHandler onInit, HideHandler onHideGame);
    // Reports that the app came to the front.
    void ActivateApp() { ++activations_; }
    void SetAdvertiserIdCollectionEnabled(bool enabled) { advertiserIdCollection_ = enabled; }
    void SetAutoLogAppEventsEnabled(bool enabled) { autoLogAppEvents_ = enabled; }

    int initCount() const { return inits_; }
    int activationCount() const { return activations_; }
    bool advertiserIdCollection() const { return advertiserIdCollection_; }
    bool autoLogAppEvents() const { return autoLogAppEvents_; }

    // For tests: the SDK's own screen opens over the game (true) or closes (false).
    void ShowOwnScreenForTests(bool open);
    // For tests: back to the state at start.
    void ResetForTests();

private:
    SocialSdk() = default;

    // Whether Init has run.
    bool initialized_ = false;
    // How many times Init was called.
    int inits_ = 0;
    // How many app activations were reported.
    int activations_ = 0;
    // Whether the advertising id may be collected.
    bool advertiserIdCollection_ = false;
    // Whether app events are logged by the SDK itself.
    bool autoLogAppEvents_ = false;
    // Told when the SDK's own screen hides or shows the game.
    HideHandler onHideGame_;
};

}  // namespace sdk::social
