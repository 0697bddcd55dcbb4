#pragma once
// The keys of the in-level popup queue (LevelManager::AddPopupView), in the order the popups
// show: the lowest waiting key first.

namespace ph::Map {

enum class LevelPopSort : int {
    AD = 0,                 // the interstitial notice (ADTipView)
    NoADPopup = 1,          // the remove-ads offer (NoadsPopupView)
    SubscriptionPopup = 2,  // the subscription offer (SubscriptionPopupView)
    Rate = 3,               // the rate prompt (RateView)
    AreaUnlock = 4,         // the new-area view (NewAreaUnlockView)
    ChestReward = 5,        // the chest reward (ChestView)
    LevelSuccess = 6,       // the level-success picture (NewPictureView)
};

}  // namespace ph::Map
