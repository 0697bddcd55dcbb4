#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/cloud/CloudAnalytics.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

namespace {

using sdk::cloud::CloudAnalytics;
using sdk::cloud::InstanceIdAnswer;

class CloudAnalyticsTest : public ::testing::Test {
protected:
    // Points the SDK at a temporary folder, so an id kept by an earlier run can't be picked up.
    CloudAnalyticsTest() { engine::Application::SetPersistentDataPath(dataDir.path() / "data"); }

    // One request, waited for.
    static InstanceIdAnswer Ask() {
        InstanceIdAnswer answer;
        std::thread::id answeredOn;
        CloudAnalytics::Instance().GetAnalyticsInstanceIdAsync([&](const InstanceIdAnswer& a) {
            answer = a;
            answeredOn = std::this_thread::get_id();
        });
        // The callback writes to this function's locals from a worker, so the wait must come
        // before they are read or go out of scope.
        engine::WorkerPool::WaitIdle();
        EXPECT_NE(answeredOn, std::this_thread::get_id()) << "answered on a worker";
        return answer;
    }
    std::filesystem::path IdFile() const {
        return dataDir.path() / "data" / "sdk" / "cloud" / "analytics_instance_id";
    }
    std::string Stored() const {
        std::ifstream in(IdFile());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    test_support::TempFolder dataDir;
};

TEST_F(CloudAnalyticsTest, TheIdIsMadeOnceAndAFileHoldingSomethingElseIsReplaced) {
    const InstanceIdAnswer first = Ask();
    ASSERT_EQ(first.outcome, InstanceIdAnswer::Outcome::Completed);
    EXPECT_EQ(first.id.size(), 32u);
    EXPECT_EQ(first.id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Stored(), first.id);
    EXPECT_EQ(Ask().id, first.id);

    // An empty file, free text, 32 upper-case digits and a valid id with a trailing newline (33
    // bytes) each count as no id.
    for (const char* broken :
         {"", "not an id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef\n"}) {
        SCOPED_TRACE(broken);
        // The temporary stream truncates the file and closes at the end of the statement, so the
        // bytes are on disk before the next request.
        std::ofstream(IdFile()) << broken;
        const InstanceIdAnswer again = Ask();
        EXPECT_EQ(again.id.size(), 32u);
        EXPECT_NE(again.id, broken);
        EXPECT_EQ(Stored(), again.id);
    }
}

TEST(AttributionTest, ACallOffTheMainThreadIsRefused) {
    engine::MainThread::BindToCurrentThread();  // as a world does when it starts
    sdk::attribution::ResetForTests();
    test_support::ExpectError("The attribution SDK was called off the main thread");
    // Joining at once makes the refused call finish before the parameters are read.
    std::thread([] { sdk::attribution::AddSessionCallbackParameter("user_pseudo_id", "x"); }).join();
    EXPECT_TRUE(sdk::attribution::SessionCallbackParameters().empty());
    sdk::attribution::AddSessionCallbackParameter("user_pseudo_id", "y");
    EXPECT_EQ(sdk::attribution::SessionCallbackParameters().at("user_pseudo_id"), "y");
    sdk::attribution::ResetForTests();
}

}  // namespace
