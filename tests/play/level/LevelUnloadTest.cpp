// The unload of a level: touch, culling and the shield stopped, every scene but "Game" unloaded in
// turn, every archive unloaded, the mode's hooks and the completion guarded.

#include <gtest/gtest.h>

#include "play/level/LevelFixture.h"

namespace ph::level_test {
namespace {

class LevelUnloadTest : public LevelFixture {
protected:
    // A loaded picture, through the manager.
    std::shared_ptr<TestLevel> Loaded(const std::string& id) {
        auto level = MakeLevel(WritePicture(Downloads(), id));
        levels->LoadLevel(level, {}, {});
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Settle());
        return level;
    }
    // The end state shared by the tests below, whichever way the unload went.
    void ExpectStopped() {
        EXPECT_FALSE(touch->isTouch);
        EXPECT_FALSE(touch->enableShield);
        EXPECT_FALSE(culling->IsEliminate());
        EXPECT_TRUE(culling->CullMaps().empty());
        EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
        EXPECT_EQ(AssetBundleMgr::Count(), 0u);
        // Checked beside the manager's own count, so an archive the engine still holds without the
        // manager's record is noticed too.
        EXPECT_TRUE(engine::AssetBundle::GetAllLoadedAssetBundles().empty());
    }
};

TEST_F(LevelUnloadTest, WithOnlyTheGameSceneItEndsBeforeReturning) {
    auto level = MakeLevel(WritePicture(Downloads(), "reef"));
    // No picture is loaded here, so touch, shield and culling are started by hand; otherwise
    // ExpectStopped could pass without the unload having stopped anything.
    touch->StartTouch({0, 0}, {4, 1});
    touch->EnableShield({0, 0, 1, 1});
    culling->StartEliminate(2, 1, {4, 1}, camera);
    int completed = 0;
    level->UnLoadLevel([&] { ++completed; });
    // No frame has run since the call, so the completion must have run inside it.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(level->calls, (std::vector<std::string>{"OnUnLoadLevelBefore", "OnUnLoadLeveled"}));
    ExpectStopped();
}

TEST_F(LevelUnloadTest, TwoPictureScenesGoOneAfterTheOther) {
    auto level = Loaded("reef");
    engine::SceneManager::CreateScene("reef_extra");
    ASSERT_EQ(SceneNames(), (std::vector<std::string>{"Game", "reef_scene", "reef_extra"}));
    int completed = 0;
    levels->UnLoadCurrentLevel([&] { ++completed; });
    // Each unload happens at the end of a frame and the next starts only once it has.
    Frames(1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "reef_extra"}));
    // One picture scene is gone but all three archives remain: they are released only after the
    // scenes.
    EXPECT_EQ(AssetBundleMgr::Count(), 3u);
    Frames(1);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Game"});
    // The last scene has left, yet the completion has not run; it follows within the limit given
    // below.
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, 5));
    ExpectStopped();
    EXPECT_EQ(effect->HitEffectCount(), 1);
}

TEST_F(LevelUnloadTest, FailingHooksAndCompletionAreReportedAndTheUnloadStillEnds) {
    auto level = Loaded("reef");
    touch->EnableShield({0, 0, 1, 1});
    // Both hooks throw, and so does the completion. Each failure logs two errors, a label and the
    // exception's own text, which makes six expected errors.
    level->throwIn = {"OnUnLoadLevelBefore", "OnUnLoadLeveled"};
    console.ExpectError("OnUnLoadLevelBefore exception");
    console.ExpectError("OnUnLoadLevelBefore broke");
    console.ExpectError("OnUnLoadLeveled Exception");
    console.ExpectError("OnUnLoadLeveled broke");
    console.ExpectError("unloadCompleteAction Exception");
    console.ExpectError("the completion broke");
    // Cleared after the load, so the reports compared below come from the unload alone.
    sdk::cloud::CrashReporter::Instance().Clear();
    bool ran = false;
    level->UnLoadLevel([&] {
        // Set before the throw, or the wait below would never see that the completion ran.
        ran = true;
        throw std::runtime_error("the completion broke");
    });
    ASSERT_TRUE(RunUntil([&] { return ran; }));
    EXPECT_EQ(CrashReports(),
              (std::vector<std::string>{"OnUnLoadLevelBefore exception", "OnUnLoadLeveled Exception",
                                        "unloadCompleteAction Exception"}));
    // All three failures are reported, but only the first hook's also leaves a line in the crash
    // log.
    EXPECT_EQ(CrashLog(), std::vector<std::string>{"OnUnLoadLevelBefore fail: OnUnLoadLevelBefore broke"});
    ExpectStopped();
}

}  // namespace
}  // namespace ph::level_test
