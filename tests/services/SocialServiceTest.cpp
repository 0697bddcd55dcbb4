/*
 * Checks SocialService through the state of the shared SocialSdk instance, which the fixture
 * resets before and after each test. The first test counts initialisations and activations over
 * two starts, and the second follows the engine's time scale while the SDK's own screen is up.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "sdk/social/SocialSdk.h"
#include "services/social/SocialService.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class SocialServiceTest : public test_support::EngineTest {
protected:
    SocialServiceTest() { sdk.ResetForTests(); }
    ~SocialServiceTest() override { sdk.ResetForTests(); }
    sdk::social::SocialSdk& sdk = sdk::social::SocialSdk::Instance();
};

TEST_F(SocialServiceTest, TheFirstStartInitialisesALaterOneOnlyReportsAnActivation) {
    SocialService::Instance().StartService();
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(sdk.activationCount(), 1) << "the end of the initialisation reports one";
    EXPECT_TRUE(sdk.advertiserIdCollection());
    EXPECT_TRUE(sdk.autoLogAppEvents());

    SocialService::Instance().StartService();
    // The second start leaves the initialisation count at 1 and only moves the activations from 1
    // to 2.
    EXPECT_EQ(sdk.initCount(), 1);
    EXPECT_EQ(sdk.activationCount(), 2);
}

TEST_F(SocialServiceTest, TheGameStandsStillWhileTheSdkScreenHidesIt) {
    SocialService::Instance().StartService();
    sdk.ShowOwnScreenForTests(true);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Frames still run at a time scale of 0, but each adds nothing to the game time.
    Frames(3);
    EXPECT_EQ(engine::Time::time(), 0) << "no game time passes meanwhile";
    sdk.ShowOwnScreenForTests(false);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace ph
