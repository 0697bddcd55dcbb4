/*
 * Follows the analytics instance id on its way into the attribution SDK's session parameters. The
 * request is answered on a worker and the result is passed on by the main thread, so the tests run
 * frames before they look for it. Both SDKs keep shared state, which the fixture resets around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/async/WorkerPool.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/cloud/CloudAnalytics.h"
#include "services/analytics/AttributionLink.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

using Outcome = sdk::cloud::InstanceIdAnswer::Outcome;

class AttributionLinkTest : public test_support::EngineTest {
protected:
    AttributionLinkTest() { Reset(); }
    ~AttributionLinkTest() override { Reset(); }
    static void Reset() {
        sdk::attribution::ResetForTests();
        sdk::cloud::CloudAnalytics::Instance().ResetForTests();
    }
    // Gives an empty string when the parameter was never added, which the tests read as not
    // linked.
    static std::string Linked() {
        const auto parameters = sdk::attribution::SessionCallbackParameters();
        const auto it = parameters.find("user_pseudo_id");
        return it == parameters.end() ? "" : it->second;
    }
    bool LoggedId() const {
        for (const auto& line : console.Lines()) {
            if (line.text.find("AppInstanceId:") != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(AttributionLinkTest, TheInstanceIdReachesAttributionThroughTheMainThread) {
    AttributionLink::LinkCloudIDToAttribution();
    // With the worker done and no frame run yet, an empty result shows that the id isn't set from
    // the worker.
    engine::WorkerPool::WaitIdle();
    EXPECT_EQ(Linked(), "") << "the worker's answer waits for the main thread";
    Frames(1);
    const std::string id = Linked();
    ASSERT_EQ(id.size(), 32u);
#ifdef ENABLE_LOG
    EXPECT_TRUE(LoggedId());
#endif

    // The same install keeps its id.
    sdk::attribution::ResetForTests();
    AttributionLink::LinkCloudIDToAttribution();
    Frames(1);
    EXPECT_EQ(Linked(), id);
}

TEST_F(AttributionLinkTest, AFailedOrCancelledRequestLinksNothing) {
    for (const Outcome outcome : {Outcome::Faulted, Outcome::Canceled}) {
        sdk::cloud::CloudAnalytics::Instance().SetOutcomeForTests(outcome);
        AttributionLink::LinkCloudIDToAttribution();
        // Frames are run so that a wrongly queued link would have had its chance to land.
        Frames(2);
        EXPECT_EQ(Linked(), "");
        EXPECT_FALSE(LoggedId());
    }
}

}  // namespace
}  // namespace ph
