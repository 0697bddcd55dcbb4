/*
 * Exercises OrloConsent from both ends. Requests go through StartConsent to the plugin, which
 * records them and answers a frame later, while raw messages are handed straight to OnSDKCallback.
 * Keep's handler gathers the statuses that get through, so an empty list means an answer was
 * dropped. OrloConsent and the plugin both hold state that outlives a test, so the fixture resets
 * the two before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/MainThread.h"
#include "sdk/consent/ConsentPlugin.h"
#include "services/consent/OrloConsent.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class ConsentTest : public test_support::EngineTest {
protected:
    ConsentTest() { Reset(); }
    ~ConsentTest() override { Reset(); }
    static void Reset() {
        OrloConsent::ResetForTests();
        sdk::consent::ConsentPlugin::Instance().ResetForTests();
    }

    // A handler that keeps the statuses it is given and whether each came on the main thread.
    std::function<void(int)> Keep(std::vector<int>& statuses) {
        // The handler refers to the caller's vector and to this fixture, so both must still exist
        // whenever an answer arrives.
        return [this, &statuses](int status) {
            statuses.push_back(status);
            if (!engine::MainThread::IsMainThread()) offMainThread = true;
        };
    }
    bool offMainThread = false;
    sdk::consent::ConsentPlugin& plugin = sdk::consent::ConsentPlugin::Instance();
};

TEST_F(ConsentTest, TheDesktopAnswersOneAFrameLaterOnTheMainThread) {
    std::vector<int> statuses;
    OrloConsent::StartConsent(Keep(statuses), "", -1);
    EXPECT_TRUE(statuses.empty()) << "not within the request";
    EXPECT_EQ(plugin.receiverObject(), "OrloSDK");
    Frames(1);
    EXPECT_EQ(statuses, std::vector<int>{1});
    EXPECT_FALSE(offMainThread);
    // The extra frames give a repeated answer the chance to show up.
    Frames(3);
    EXPECT_EQ(statuses.size(), 1u) << "one answer per request";
}

TEST_F(ConsentTest, TheDebugGeographyMinusOneIsSentAsOne) {
    const struct {
        int given;
        // Only -1 is replaced. The -2 row shows that other negative values pass unchanged, so this
        // is no clamp to a lower bound.
        int sent;
    } cases[] = {{-1, 1}, {0, 0}, {1, 1}, {2, 2}, {-2, -2}};
    for (const auto& c : cases) {
        OrloConsent::StartConsent(nullptr, "device-7", c.given);
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(plugin.requests().empty());
        EXPECT_EQ(plugin.requests().back().geography, c.sent) << "given " << c.given;
        EXPECT_EQ(plugin.requests().back().deviceId, "device-7");
    }
    Frames(1);  // answers without a handler are dropped
}

TEST_F(ConsentTest, EveryAnswerReachesTheHandlerOfTheLatestRequest) {
    std::vector<int> first;
    std::vector<int> second;
    OrloConsent::StartConsent(Keep(first), "", -1);
    OrloConsent::StartConsent(Keep(second), "", -1);
    EXPECT_EQ(plugin.requests().size(), 2u);
    // Both requests were made before this frame, so both answers come in it. The second handler
    // has replaced the first by then and receives the two of them.
    Frames(1);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<int>{1, 1}));
}

TEST_F(ConsentTest, OnlyAConsentAnswerWithAStatusRecordCallsTheHandler) {
    // The rows marked true have no record with the action text "gdpr" and are logged as
    // unparsable. Those marked false have the right action, but the data lacks a whole status that
    // fits an int or a textual msg, and they are dropped without that line. For example,
    // 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
    const struct {
        const char* message;
        bool parseWarning;  // the "could not be parsed" line
    } dropped[] = {
        {"not json", true},
        {R"(["gdpr"])", true},
        {R"({"data": {"status": 3, "msg": ""}})", true},
        {R"({"action": "consent", "data": {"status": 3, "msg": ""}})", true},
        {R"({"action": 1, "data": {"status": 3, "msg": ""}})", true},
        {R"({"action": "gdpr"})", false},
        {R"({"action": "gdpr", "data": "3"})", false},
        {R"({"action": "gdpr", "data": {"status": "3", "msg": ""}})", false},
        {R"({"action": "gdpr", "data": {"status": 3.5, "msg": ""}})", false},
        {R"({"action": "gdpr", "data": {"status": 4294967296, "msg": ""}})", false},
        {R"({"action": "gdpr", "data": {"status": 3, "msg": 0}})", false},
    };
    std::vector<int> statuses;
    // Sets the handler the messages below would reach. No frame runs in this test, so the
    // request's own answer never mixes with them.
    OrloConsent::StartConsent(Keep(statuses), "", -1);
    for (const auto& d : dropped) {
        SCOPED_TRACE(d.message);
        console.Clear();
        OrloConsent::OnSDKCallback(d.message);
        bool warned = false;
        for (const auto& line : console.Lines()) {
            if (line.text.find("the consent callback could not be parsed") != std::string::npos)
                warned = true;
        }
        EXPECT_EQ(warned, d.parseWarning);
    }
    EXPECT_TRUE(statuses.empty());

    console.Clear();
    // The same handler does get a well-formed message, so the empty list above was due to the
    // messages and not to a missing handler.
    OrloConsent::OnSDKCallback(R"({"action": "gdpr", "data": {"status": 3, "msg": "ok"}})");
    EXPECT_EQ(statuses, std::vector<int>{3});
    bool statusLine = false;
    for (const auto& line : console.Lines())
        statusLine = statusLine || line.text == "[GDPR] == status: 3    msg: ok";
    EXPECT_TRUE(statusLine);
}

}  // namespace
}  // namespace ph
