/*
 * Checks the ad service's start-up, its interstitial readiness and its banner calls. The service
 * is a shared instance, so the fixture resets it on both sides of each test.
 */
#include <gtest/gtest.h>

#include "sdk/ads/AdBanner.h"
#include "services/ads/ADService.h"

namespace ph {
namespace {

class ADServiceTest : public ::testing::Test {
protected:
    ADServiceTest() { ads.ResetForTests(); }
    ~ADServiceTest() override { ads.ResetForTests(); }
    ADService& ads = ADService::Instance();
};

TEST_F(ADServiceTest, StartsOnceAndHasNoInterstitialUnlessOneIsLoaded) {
    // Readiness needs both a loaded ad and a started service, so the ad is loaded first to test
    // the start alone.
    ads.SetInterstitialLoadedForTests(true);
    EXPECT_FALSE(ads.IsInterstitialADReady()) << "not before the service has started";
    ads.StartService();
    ads.StartService();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.SdkStartCount(), 1);
    EXPECT_TRUE(ads.IsInterstitialADReady());
    ads.SetInterstitialLoadedForTests(false);
    EXPECT_FALSE(ads.IsInterstitialADReady());
}

TEST_F(ADServiceTest, TheBannerShowsAndHides) {
    EXPECT_FALSE(sdk::ads::IsBannerShown());
    ads.DisplayBanner();
    EXPECT_TRUE(sdk::ads::IsBannerShown());
    ads.HideBanner();
    // Hiding a banner that is already hidden changes nothing.
    ads.HideBanner();
    EXPECT_FALSE(sdk::ads::IsBannerShown());
}

}  // namespace
}  // namespace ph
