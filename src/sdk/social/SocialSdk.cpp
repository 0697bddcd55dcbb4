/*
 * Keeps one process-wide SDK object and runs its handlers synchronously.
 */
#include "sdk/social/SocialSdk.h"

#include <utility>

namespace sdk::social {

SocialSdk& SocialSdk::Instance() {
    static SocialSdk sdk;
    return sdk;
}

void SocialSdk::Init(InitHandler onInit, HideHandler onHideGame) {
    ++inits_;
    initialized_ = true;
    onHideGame_ = std::move(onHideGame);
    // Runs last, so the handler already sees IsInitialized() true and the new hide handler stored.
    if (onInit) onInit();
}

void SocialSdk::ShowOwnScreenForTests(bool open) {
    if (onHideGame_) onHideGame_(!open);
}

void SocialSdk::ResetForTests() {
    *this = SocialSdk();
}

}  // namespace sdk::social
