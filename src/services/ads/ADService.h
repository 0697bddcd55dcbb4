#pragma once
// The advertisement service, reached through ADService::Instance(). Placeholder until the
// advertisement service exists: it starts nothing but records that it was started, drives the
// banner stand-in of the ad SDK (sdk/ads/AdBanner.h), and has no interstitial unless a test says
// so. The interstitial tip view and the rewarded loading view join it as their screens arrive; the
// real service then takes its place behind the same names. Main thread only.

#include <functional>

#include "framework/core/Singleton.h"
#include "services/ads/EADVideoCategory.h"

namespace ph {

class ADService : public Singleton<ADService> {
public:
    ADService() = default;

    // Initialises the mediation SDK, once: later calls do nothing.
    void StartService();
    // Whether StartService has run.
    bool IsInitialized() const { return initialized_; }
    // How many times the SDK was initialised (1 at most).
    int SdkStartCount() const { return sdkStartCount_; }

    // Puts the banner on screen; HideBanner takes it off.
    void DisplayBanner();
    void HideBanner();

    // True when the service is initialised and the SDK holds a loaded interstitial: never in this
    // placeholder, unless a test has loaded one.
    bool IsInterstitialADReady() const { return initialized_ && interstitialLoaded_; }
    void SetInterstitialLoadedForTests(bool loaded) { interstitialLoaded_ = loaded; }

    // Back to the state at start (the banner stand-in included).
    void ResetForTests();

    // Shows an interstitial when one is ready and interstitials are not removed, with `closeAction`
    // run when it closes; true then. False when none is shown: the caller goes on at once. The
    // stand-in "shows" one by keeping closeAction until CloseInterstitialForTests.
    bool TryShowInterstitialViewAD(std::function<void()> closeAction);
    // The stand-in's shown interstitial closes: its close action runs (nothing when none shows).
    void CloseInterstitialForTests();
    // Interstitials shown so far.
    int InterstitialsShown() const { return interstitialsShown_; }

private:
    // Whether StartService has run.
    bool initialized_ = false;
    // How many times the SDK was initialised.
    int sdkStartCount_ = 0;
    // Whether the SDK holds a loaded interstitial (set only by tests).
    bool interstitialLoaded_ = false;
    // The close action of the interstitial on screen; empty when none shows.
    std::function<void()> interstitialClose_;
    // Interstitials shown so far.
    int interstitialsShown_ = 0;

public:
    // Opens the rewarded-ad loading view (ADLoadingView) with no view arguments and, once it is
    // shown, hands it the placement, the action run when the ad's reward is earned and the action
    // run when the view closes (may be empty). Nothing without a view manager.
    void ShowADLoadingView(EADVideoCategory category, std::function<void()> rewardAction,
                           std::function<void()> cancelAction);
};

}  // namespace ph
