/*
 * Covers saving objects and plain text through tasks, and loading them back directly. Saves return
 * a task whose bool tells success, so tests run the player until it completes and then read the
 * result. Failures show up as false plus a console error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "framework/audio/MusicSettingData.h"
#include "framework/storage/StorageTool.h"
#include "support/EngineTest.h"

namespace ph {
namespace {

class StorageToolTest : public test_support::EngineTest {
protected:
    std::filesystem::path File(const std::string& name) const {
        return std::filesystem::path(engine::Application::persistentDataPath()) / (name + "_RELEASE.data");
    }
    template <typename T>
    bool Wait(const engine::Task<T>& t) {
        // False means the task was still open when RunUntil gave up; callers assert on it so that
        // they do not go on to read Result().
        return RunUntil([&] { return t.IsCompleted(); }, 600);
    }
};

TEST_F(StorageToolTest, SavesOnAWorkerAndLoadsBack) {
    MusicSettingData m;
    m.IsMusicMute = true;
    m.IsVibrate = true;
    auto first = StorageTool::SaveClassToLocal(m);
    auto second = StorageTool::SaveFileToLocal("Greeting", "hello");
    ASSERT_TRUE(Wait(first));
    ASSERT_TRUE(Wait(second));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(std::filesystem::exists(File("MusicSettingData")));

    MusicSettingData loaded;
    ASSERT_TRUE(StorageTool::LoadClassFromLocal(loaded));
    EXPECT_TRUE(loaded.IsMusicMute);
    EXPECT_FALSE(loaded.IsAudioMute);
    EXPECT_TRUE(loaded.IsVibrate);
    std::string text;
    ASSERT_TRUE(StorageTool::LoadFileFromLocal("Greeting", text));
    EXPECT_EQ(text, "hello");
    EXPECT_TRUE(StorageTool::FileExtsts("Greeting"));
}

TEST_F(StorageToolTest, MissingFilesLeaveTheObjectAndClearingIsSafeTwice) {
    MusicSettingData m;
    m.IsAudioMute = true;
    EXPECT_FALSE(StorageTool::LoadClassFromLocal(m));
    EXPECT_TRUE(m.IsAudioMute);
    ASSERT_TRUE(Wait(StorageTool::SaveClassToLocal(m)));
    StorageTool::ClearLocalData<MusicSettingData>();
    EXPECT_FALSE(std::filesystem::exists(File("MusicSettingData")));
    // Clearing again with no file left must pass quietly.
    StorageTool::ClearLocalData<MusicSettingData>();
}

TEST_F(StorageToolTest, AFailedSaveIsReportedAndLogged) {
    // A folder where the file should go makes the write fail.
    std::filesystem::create_directories(File("MusicSettingData") / "blocker");
    console.ExpectError(">  [【保存文件到本地失败】]::Cannot replace " + File("MusicSettingData").string());
    console.ExpectError("> StorageTool refuses the name \"../escape\"");
    // The temporary dies with this statement while the task may still be running, so the save has
    // to take what it needs from it before returning.
    auto t = StorageTool::SaveClassToLocal(MusicSettingData{});
    ASSERT_TRUE(Wait(t));
    EXPECT_FALSE(t.Result());
    ASSERT_FALSE(console.Errors().empty());
    // back() has to be read before the refused name below logs an error of its own. That refusal
    // needs no Wait: its result is read without running a frame.
    EXPECT_NE(console.Errors().back().find("【保存文件到本地失败】"), std::string::npos);
    EXPECT_FALSE(StorageTool::SaveFileToLocal("../escape", "x").Result());
}

}  // namespace
}  // namespace ph
