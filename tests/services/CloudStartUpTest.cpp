/*
 * Drives FirebaseUtil's start-up through files on disk: a test writes the text the dependency
 * check will answer with, calls Start, and runs frames until the answer has had time to arrive.
 * The start-up callback copies what it sees into calls, and the tests compare that afterwards.
 * FirebaseUtil keeps static state, so it is reset around each test and again inside the loops that
 * start it more than once. The last test also writes a cache file and a source file, whose
 * different values show which of them was used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/MainThread.h"
#include "engine/core/Clock.h"
#include "sdk/cloud/DependencyCheck.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "services/cloud/FirebaseUtil.h"
#include "services/debug/DebugOptions.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class CloudStartUpTest : public test_support::EngineTest {
protected:
    CloudStartUpTest() { FirebaseUtil::ResetForTests(); }
    ~CloudStartUpTest() override { FirebaseUtil::ResetForTests(); }

    // What the dependency check answers.
    static void Answer(const std::string& text) { Write(sdk::cloud::DependencyCheck::AnswerFile(), text); }
    // The folder is created first because an ofstream does not create missing folders and would
    // fail without a word. The temporary stream closes at the end of its statement, so the text is
    // on disk before Start runs.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // What the start-up's callback saw each time it ran.
    struct Calls {
        int count = 0;
        bool onMainThread = false;
        bool readyWhenCalled = false;
        // A scalar default of remote configuration, read when called: started means 45.
        int coldSecondsWhenCalled = 0;
    };
    void Start() {
        FirebaseUtil::InitFirebase([this] {
            ++calls.count;
            calls.onMainThread = engine::MainThread::IsMainThread();
            calls.readyWhenCalled = FirebaseUtil::HasFirebaseInit();
            // Read inside the callback, since a read after it could not tell whether the
            // configuration or the callback came first.
            calls.coldSecondsWhenCalled =
                FirebaseUtil::GetRemoteIntValue(FirebaseUtil::InterstitialColdSeconds);
        });
    }

    Calls calls;
};

TEST_F(CloudStartUpTest, TheAnswerDecidesWhetherTheBackendComesUp) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
        bool comesUp;
        const char* error;  // null: none
    };
    const Case cases[] = {
        {"no file: available after 0.2 s", nullptr, true, nullptr},
        {"available at once", R"({"answer": "available", "delaySeconds": 0})", true, nullptr},
        {"unavailable", R"({"answer": "unavailable", "delaySeconds": 0.1})", false,
         "FirebaseUtil could not resolve all cloud SDK dependencies: UnavailableOther"},
        {"never answers", R"({"answer": "never"})", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseUtil::ResetForTests();
        // The case without a file depends on this: a file left by an earlier test or case would be
        // read in its place.
        std::filesystem::remove(sdk::cloud::DependencyCheck::AnswerFile());
        if (c.file) Answer(c.file);
        if (c.error) console.ExpectError(c.error);
        // The count must start from 0 for each case, as the checks below expect exactly 0 or 1.
        calls = {};
        Start();
        EXPECT_EQ(calls.count, 0) << "the answer never comes within the call";
        Frames(60);  // one second: past every delay above
        EXPECT_EQ(FirebaseUtil::HasFirebaseInit(), c.comesUp);
        // An ASSERT, because the fields checked next are only filled in when the callback has run.
        ASSERT_EQ(calls.count, c.comesUp ? 1 : 0) << "the callback runs once, and only on success";
        if (c.comesUp) {
            EXPECT_TRUE(calls.onMainThread);
            EXPECT_TRUE(calls.readyWhenCalled) << "the ready flag is set before the callback";
            EXPECT_EQ(calls.coldSecondsWhenCalled, 45) << "remote configuration started before the callback";
        }
    }
}

TEST_F(CloudStartUpTest, TheAnswerWaitsForItsDelayInFrameTime) {
    Answer(R"({"answer": "available", "delaySeconds": 0.5})");
    Start();
    // The delay of 0.5 s is 30 frames at 60 a second. The checks sit six frames to either side, at
    // 24 and at 24 + 12 = 36, so rounding of the frame time cannot tip them.
    Frames(24);  // 0.4 s
    EXPECT_FALSE(FirebaseUtil::HasFirebaseInit());
    EXPECT_EQ(calls.count, 0);
    Frames(12);  // 0.6 s
    EXPECT_TRUE(FirebaseUtil::HasFirebaseInit());
    EXPECT_EQ(calls.count, 1);
}

TEST_F(CloudStartUpTest, ABadAnswerFileIsLoggedAndTheDefaultAnswerUsed) {
    Answer(R"({"answer": "maybe"})");
    console.ExpectError(sdk::cloud::DependencyCheck::AnswerFile().string());
    Start();
    ASSERT_TRUE(RunUntil([&] { return calls.count == 1; }, 60));
    EXPECT_TRUE(FirebaseUtil::HasFirebaseInit());
}

TEST_F(CloudStartUpTest, TheDebugSwitchMakesTheFirstFetchSkipTheCache) {
    // A fresh cache says 1 life, the remote source 5.
    const auto now = engine::Clock::Current().NowUnixSeconds();
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug switch on" : "debug switch off");
        FirebaseUtil::ResetForTests();
        DebugOptions::SetIsOpenCheat(debug);
        Write(sdk::cloud::RemoteConfigService::CacheFile(),
              nlohmann::json{{"fetchedAt", now}, {"values", {{"max_lives", "1"}}}}.dump());
        Write(sdk::cloud::RemoteConfigService::SourceFile(), R"({"max_lives": 5})");
        bool fetched = false;
        FirebaseUtil::OnFetchRemoteSuccess.Add(
            engine::Delegate<void()>::Make(&fetched, [&] { fetched = true; }));
        Answer(R"({"delaySeconds": 0})");
        Start();
        ASSERT_TRUE(RunUntil([&] { return fetched; }, 120));
        // With the switch off the cached 1 stands although the source says 5; with it on the same
        // files give 5.
        EXPECT_EQ(FirebaseUtil::GetMaxLives(), debug ? 5 : 1);
    }
}

}  // namespace
}  // namespace ph
