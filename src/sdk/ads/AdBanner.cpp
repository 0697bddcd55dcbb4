/*
 * Answers from two file-level variables that the setters overwrite; the width passed in has no
 * effect on the height, and ResetBannerForTests restores both starting values.
 */
#include "sdk/ads/AdBanner.h"

namespace sdk::ads {
namespace {

float gAdaptiveHeight = 50;
bool gBannerShown = false;

}  // namespace

float GetAdaptiveBannerHeight(float /*width*/) {
    return gAdaptiveHeight;
}

void SetAdaptiveBannerHeightForTests(float height) {
    gAdaptiveHeight = height;
}

void ShowBanner() {
    gBannerShown = true;
}

void HideBanner() {
    gBannerShown = false;
}

bool IsBannerShown() {
    return gBannerShown;
}

void ResetBannerForTests() {
    gAdaptiveHeight = 50;
    gBannerShown = false;
}

}  // namespace sdk::ads
