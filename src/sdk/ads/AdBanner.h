#pragma once
// The ad mediation SDK's banner: its sizes and whether it is on screen. Until the ad network
// stand-in exists the adaptive height is a fixed phone value that tests can change, and the banner
// is only a shown flag. Main thread only.

namespace sdk::ads {

// The adaptive banner's height, in density-independent units, for a width in the same units
// (-1: the full screen width).
float GetAdaptiveBannerHeight(float width);
// The height the stand-in answers (50 by default).
void SetAdaptiveBannerHeightForTests(float height);

// Puts the banner on screen, or takes it off; either again does nothing more.
void ShowBanner();
void HideBanner();
// Whether the banner is on screen (false at start).
bool IsBannerShown();
// Back to the state at start: height 50, banner hidden.
void ResetBannerForTests();

}  // namespace sdk::ads
