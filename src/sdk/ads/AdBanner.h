#pragma once
// The ad mediation SDK's banner sizes. Until the ad network stand-in exists the adaptive height is
// a fixed phone value that tests can change. Main thread only.

namespace sdk::ads {

// The adaptive banner's height, in density-independent units, for a width in the same units
// (-1: the full screen width).
float GetAdaptiveBannerHeight(float width);
// The height the stand-in answers (50 by default).
void SetAdaptiveBannerHeightForTests(float height);

}  // namespace sdk::ads
