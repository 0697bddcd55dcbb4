#include "sdk/ads/AdBanner.h"

namespace sdk::ads {
namespace {

float gAdaptiveHeight = 50;

}  // namespace

float GetAdaptiveBannerHeight(float /*width*/) {
    return gAdaptiveHeight;
}

void SetAdaptiveBannerHeightForTests(float height) {
    gAdaptiveHeight = height;
}

}  // namespace sdk::ads
