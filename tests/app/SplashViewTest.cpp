// The splash's waits, on the app's scenes: its bar against the three start-up flags, the cloud
// backend that never comes up (or comes up late), the game scene that fails to load, and the game
// root's answers that the splash's start-up leads to (the lives switch, consent, the analytics id).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StartUpFixture.h"
#include "engine/async/MainThread.h"
#include "engine/content/Addressables.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/objects/Runtime.h"
#include "game/startup/SplashScene.h"
#include "sdk/cloud/RemoteConfigService.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace ph;
using ph::startup_test::StartUpFixture;

// The view manager's own way of finding templates: the addressable catalogue first, else the
// resources folder a frame later.
void UseTheGamesTemplateLoader() {
    ViewMgr::SetTemplateLoader([](const std::string& key, auto done) {
        if (engine::Addressables::Catalog().Find(key) != nullptr) {
            auto handle = engine::Addressables::LoadAssetAsync<engine::Prefab>(key);
            handle.Completed(
                [done](const engine::AsyncOperationHandle<engine::Prefab>& h) { done(h.Result()); });
            return;
        }
        auto prefab = engine::Resources::LoadPrefab(key);
        engine::MainThread::Post([done, prefab] { done(prefab); });
    });
}

class SplashViewTest : public StartUpFixture {
protected:
    ~SplashViewTest() override { UseTheGamesTemplateLoader(); }

    static SplashView* Splash() { return engine::FindObjectOfType<SplashView>(); }
    static float Bar() {
        SplashView* splash = Splash();
        return splash != nullptr && splash->_slider ? splash->_slider->value() : -1;
    }
    static bool FirstScreen() { return HomeShown() || HudShown(); }

    // What a run of frames saw.
    struct Watch {
        // The highest bar value while a flag was missing.
        float highestWhileWaiting = 0;
        // The bar's value in the frame before the first screen opened.
        float barBeforeFirstScreen = -1;
        // Unscaled time at which the first screen opened; -1 while none.
        double firstScreenAt = -1;
    };
    // Steps one frame at a time until the first screen opens (or `maxFrames`), watching the bar
    // against `flagsHold`.
    Watch RunToFirstScreen(const std::function<bool()>& flagsHold, int maxFrames) {
        Watch w;
        float lastBar = -1;
        for (int i = 0; i < maxFrames && w.firstScreenAt < 0; ++i) {
            const bool held = flagsHold();
            Frames(1);
            if (FirstScreen()) {
                w.firstScreenAt = engine::Time::unscaledTime();
                w.barBeforeFirstScreen = lastBar;
                break;
            }
            const float bar = Bar();
            if (!held && bar > w.highestWhileWaiting) w.highestWhileWaiting = bar;
            if (bar >= 0) lastBar = bar;
        }
        return w;
    }

    // Holds one start-up flag back for three seconds (long past the 45 frames the bar needs to
    // reach 0.9), then lets it go: the bar stays at 0.9 meanwhile, no first screen opens, and the
    // first screen opens only after a frame that showed the bar full.
    void CheckTheBarWaitsFor(const std::function<void()>& release) {
        Start();
        const auto allFlags = [] {
            return FirebaseUtil::HasFirebaseInit() && Views() != nullptr && Views()->IsCacheFinish() &&
                   GameAssetMgr::IsCacheFinish();
        };
        Watch held = RunToFirstScreen(allFlags, 180);
        EXPECT_LT(held.firstScreenAt, 0) << "no first screen while a flag is missing";
        EXPECT_FALSE(allFlags());
        EXPECT_FLOAT_EQ(Bar(), 0.9f);
        EXPECT_LE(held.highestWhileWaiting, 0.9f);
        release();
        Watch after = RunToFirstScreen(allFlags, 600);
        ASSERT_GE(after.firstScreenAt, 0);
        EXPECT_LE(after.highestWhileWaiting, 0.9f);
        EXPECT_FLOAT_EQ(after.barBeforeFirstScreen, 1.0f);
    }

    // The first screen opens only after ten seconds of the splash's wait, not before, and the
    // cloud completion never runs.
    void CheckTheSplashGoesOnWithoutTheCloud() {
        WriteOldPlayer();
        UseTheLoopbackStoreWithoutTheCloud();
        Start();
        ASSERT_TRUE(RunUntil([] { return Splash() != nullptr; }, 60));
        const double splashFrom = engine::Time::unscaledTime();
        Watch w = RunToFirstScreen([] { return false; }, 900);
        ASSERT_GE(w.firstScreenAt, 0);
        EXPECT_GE(w.firstScreenAt - splashFrom, SplashView::kCloudTimeout);
        EXPECT_LT(w.firstScreenAt - splashFrom, SplashView::kCloudTimeout + 1.5);
        EXPECT_TRUE(HomeShown());
        EXPECT_FALSE(FirebaseUtil::HasFirebaseInit());
        Frames(120);
        EXPECT_FALSE(Root()->HasRunAfterCloud());
        EXPECT_TRUE(sdk::attribution::SessionCallbackParameters().empty());
    }
};

TEST_F(SplashViewTest, TheBarWaitsForTheCloudBackend) {
    SetCloudAnswer("available", 3);
    CheckTheBarWaitsFor([] {});
}

TEST_F(SplashViewTest, TheBarWaitsForTheViewPreload) {
    // The toast's template is held back while the view manager pre-loads it.
    auto held = std::make_shared<std::function<void()>>();
    ViewMgr::SetTemplateLoader([held](const std::string& key, auto done) {
        auto prefab = engine::Resources::LoadPrefab(key);
        if (key == "Views/TipView") {
            *held = [done, prefab] { done(prefab); };
            return;
        }
        engine::MainThread::Post([done, prefab] { done(prefab); });
    });
    CheckTheBarWaitsFor([held] {
        ASSERT_TRUE(*held) << "the toast's template was asked for";
        (*held)();
    });
}

TEST_F(SplashViewTest, ACloudThatNeverAnswersIsWaitedForTenSeconds) {
    SetCloudAnswer("never");
    CheckTheSplashGoesOnWithoutTheCloud();
}

TEST_F(SplashViewTest, ACloudThatIsUnavailableIsWaitedForTenSeconds) {
    SetCloudAnswer("unavailable");
    console.ExpectError("UnavailableOther");
    CheckTheSplashGoesOnWithoutTheCloud();
}

TEST_F(SplashViewTest, ACloudThatComesUpAfterTheTimeOutStillRunsItsCompletion) {
    WriteOldPlayer();
    SetCloudAnswer("available", 12);
    UseTheLoopbackStoreWithoutTheCloud();
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    EXPECT_FALSE(Root()->HasRunAfterCloud()) << "home came first, offline";
    ASSERT_TRUE(RunUntil([] { return Root()->HasRunAfterCloud(); }, 300));
    EXPECT_TRUE(FirebaseUtil::HasFirebaseInit());
    ASSERT_TRUE(RunUntil([] { return !sdk::attribution::SessionCallbackParameters().empty(); }, 60));
}

TEST_F(SplashViewTest, AGameSceneThatFailsIsTriedAgainAfterGrowingPausesAndTheSplashSaysSo) {
    // The game scene's file is missing from a copy of the content for the first five attempts.
    test_support::TempFolder content;
    const fs::path copy = content.path() / "content";
    fs::copy(fs::path(PH_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
    const fs::path scene = copy / "resources/Scenes/Game.json";
    const fs::path away = content.path() / "Game.json";
    fs::rename(scene, away);
    engine::Application::SetContentRoot(copy);
    // Each failure: the engine's line, then the splash's with its count.
    for (int i = 1; i <= 5; ++i)
        console.ExpectError("SplashScene: the game scene failed to load (failure " + std::to_string(i) + ")");
    console.ExpectErrors(5);
    Start();

    std::vector<double> failedAt;
    std::vector<std::string> statusAt;
    const auto* splash = engine::FindObjectOfType<SplashScene>();
    ASSERT_NE(splash, nullptr);
    engine::Ref<const SplashScene> watched(splash);
    for (int frame = 0; frame < 1200 && failedAt.size() < 5; ++frame) {
        Frames(1);
        ASSERT_TRUE(watched);
        if (watched->Failures() > static_cast<int>(failedAt.size())) {
            failedAt.push_back(engine::Time::realtimeSinceStartup());
            statusAt.push_back(watched->_statusText ? watched->_statusText->text : "?");
        }
    }
    ASSERT_EQ(failedAt.size(), 5u);
    // Pauses of 0.5, 1, 2 and 4 seconds (to a frame or two of the load itself).
    const std::vector<double> pauses{0.5, 1, 2, 4};
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        SCOPED_TRACE(i);
        const double gap = failedAt[i + 1] - failedAt[i];
        EXPECT_GE(gap, pauses[i]);
        EXPECT_LT(gap, pauses[i] + 0.1);
    }
    // Quiet for four failures, then the retry line.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(statusAt[i], "") << i;
    EXPECT_EQ(statusAt[4], ILUtil::Translate("splash_retrying"));
    EXPECT_NE(statusAt[4], "splash_retrying") << "a text of its own";

    // The file is back: the attempt after the next pause (8 s) loads the game scene.
    fs::rename(away, scene);
    const double restoredAt = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([] { return Root() != nullptr; }, 600));
    EXPECT_GE(engine::Time::realtimeSinceStartup() - failedAt[4], 8.0);
    EXPECT_LT(engine::Time::realtimeSinceStartup() - restoredAt, 8.2);
    EXPECT_FALSE(watched) << "the splash scene was replaced";
    // And the start-up goes on as always.
    ASSERT_TRUE(RunUntil([] { return OceanLoaded(); }, 900));
    EXPECT_EQ(SplashScene::RetryPause(6), 8.0);
    EXPECT_EQ(SplashScene::RetryPause(30), 8.0);
}

TEST_F(SplashViewTest, TheLivesSwitchKeepsItsFirstAnswerAfterARemoteChange) {
    WriteOldPlayer();
    SetRemoteValues(R"("max_lives": 3)");
    Start();
    ASSERT_TRUE(
        RunUntil([] { return HomeShown() && FirebaseUtil::GetRemoteIntValue("max_lives") == 3; }, 900));
    EXPECT_TRUE(Root()->GetIsOpenNewInsertScreen());
    // The remote value changes and is fetched and activated.
    SetRemoteValues(R"("max_lives": 0)");
    bool fetched = false;
    FirebaseUtil::FetchRemoteValue(0, false, [&] { fetched = true; });
    ASSERT_TRUE(RunUntil([&] { return fetched && FirebaseUtil::GetRemoteIntValue("max_lives") == 0; }, 300));
    EXPECT_TRUE(Root()->GetIsOpenNewInsertScreen());
}

TEST_F(SplashViewTest, ConsentIsAskedOnceWhateverTheNumberOfRequests) {
    WriteOldPlayer();
    Start();
    ASSERT_TRUE(RunUntil([] { return HomeShown(); }, 900));
    GameManager::RequestConsent();
    GameManager::RequestConsent();
    Frames(3);
    const auto& requests = sdk::consent::ConsentPlugin::Instance().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].deviceId, "");
    EXPECT_EQ(requests[0].geography, 1) << "the debug geography -1 goes as 1";
    EXPECT_EQ(GameManager::ConsentRequests(), 1);
}

TEST_F(SplashViewTest, TheAnalyticsIdReachesAttributionAsUserPseudoIdOnTheMainThread) {
    WriteOldPlayer();
    Start();
    ASSERT_TRUE(RunUntil([] { return Root() != nullptr && Root()->HasRunAfterCloud(); }, 900));
    // The id is asked on a worker; the attribution stand-in refuses calls from other threads with
    // an error line, which would fail this test.
    ASSERT_TRUE(RunUntil([] { return !sdk::attribution::SessionCallbackParameters().empty(); }, 120));
    const auto parameters = sdk::attribution::SessionCallbackParameters();
    ASSERT_EQ(parameters.count("user_pseudo_id"), 1u);
    std::string id = test_support::ReadTextFile(Data("sdk/cloud/analytics_instance_id"));
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    EXPECT_EQ(parameters.at("user_pseudo_id"), id);
    EXPECT_EQ(id.size(), 32u);
}

}  // namespace
