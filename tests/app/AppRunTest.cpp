#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "support/ConsoleCapture.h"
#include "support/TempFolder.h"

namespace {

using ph::app::Options;

// Runs in this process with SDL's dummy video driver, so the window path runs without a display.
class AppRunTest : public ::testing::Test {
protected:
    AppRunTest() : savedContentRoot_(engine::Application::ContentRoot()) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    // A run given a content folder keeps it as the content root; the next test gets the app's own.
    ~AppRunTest() override { engine::Application::SetContentRoot(savedContentRoot_); }

    test_support::TempFolder temp;
    test_support::ConsoleCapture console;

private:
    std::filesystem::path savedContentRoot_;
};

TEST_F(AppRunTest, EveryModeMakesTheDataFolderRunsAndEndsWithQuit) {
    struct Case {
        const char* name;
        bool headless;
    };
    for (const Case c : {Case{"headless", true}, Case{"window", false}}) {
        SCOPED_TRACE(c.name);
        Options options;
        options.headless = c.headless;
        options.frames = 3;
        options.dataDir = temp.path() / c.name / "data";
        EXPECT_EQ(ph::app::Run(options), 0);
        EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));
        EXPECT_EQ(std::filesystem::path(engine::Application::persistentDataPath()), options.dataDir);
        // Set by player.Quit() and left as it was when the runtime went away.
        EXPECT_TRUE(engine::Application::isQuitting());
        // No error, and no fall-back from the window to headless. (The start-up's asset cache
        // warns about the catalogue kinds it cannot read yet; that is not what this checks.)
        for (const auto& line : console.Lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
            EXPECT_EQ(line.text.find("No window"), std::string::npos) << line.text;
        }
        console.Clear();
    }
}

TEST_F(AppRunTest, ScreenshotIsThePictureOfTheLastFrameAtTheWindowSize) {
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        Options options;
        options.headless = headless;
        options.frames = 2;
        options.dataDir = temp.path() / "data";
        options.windowWidth = 90;
        options.windowHeight = 160;
        options.screenshot = temp.path() / (headless ? "headless.png" : "window.png");
        // A first scene that draws nothing.
        options.contentDir = temp.path() / "blank";
        std::filesystem::create_directories(*options.contentDir / "resources" / "Scenes");
        std::ofstream(*options.contentDir / "resources" / "Scenes" / "Splash.json") << R"({"roots": []})";
        EXPECT_EQ(ph::app::Run(options), 0);
        const auto picture = engine::Image::Load(*options.screenshot);
        ASSERT_TRUE(picture.has_value());
        EXPECT_EQ(picture->width(), 90);
        EXPECT_EQ(picture->height(), 160);
        // Cleared to opaque black where nothing draws.
        EXPECT_EQ(picture->GetPixel(45, 80), (engine::Color32{0, 0, 0, 255}));
    }
    EXPECT_TRUE(console.Errors().empty());
}

TEST_F(AppRunTest, ScreenshotThatCannotBeWrittenEndsWithThree) {
    Options options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = temp.path() / "data";
    options.screenshot = temp.path() / "no-such-folder" / "shot.png";
    console.ExpectError("Cannot save a picture to " + options.screenshot->string());
    console.ExpectError("The screenshot " + options.screenshot->string() + " was not written.");
    EXPECT_EQ(ph::app::Run(options), ph::app::kScreenshotExitCode);
    ASSERT_FALSE(console.Errors().empty());
    EXPECT_NE(console.Errors().back().find("shot.png"), std::string::npos);
}

TEST_F(AppRunTest, DataFolderThatCannotBeMadeStopsTheRunWithOne) {
    const auto blocker = temp.path() / "file";
    std::ofstream(blocker) << "not a folder";
    Options options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = blocker / "data";
    console.ExpectError("Cannot create the data folder " + options.dataDir.string());
    EXPECT_EQ(ph::app::Run(options), ph::app::kDataFolderExitCode);
    ASSERT_EQ(console.Errors().size(), 1u);
    EXPECT_NE(console.Errors().front().find(options.dataDir.string()), std::string::npos);
}

TEST_F(AppRunTest, TheDataFolderIsMadeForItsUserAndClearedOfUnfinishedWrites) {
    // Made with missing parents, each for its user only, whatever the umask allows.
    const mode_t oldMask = ::umask(0);
    Options options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = temp.path() / "home" / "share" / "data";
    EXPECT_EQ(ph::app::Run(options), 0);
    ::umask(oldMask);
    for (const auto& folder :
         {options.dataDir, options.dataDir.parent_path(), options.dataDir.parent_path().parent_path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }

    // A later start removes what a killed run left between a write and its rename.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto stale =
        options.dataDir / "NativeData" / ("EnergyData.json.tmp-" + std::to_string(child) + "-0");
    std::filesystem::create_directories(stale.parent_path());
    std::ofstream(stale) << "{";
    std::ofstream(options.dataDir / "NativeData" / "EnergyData.json") << "{}";
    console.Clear();
    EXPECT_EQ(ph::app::Run(options), 0);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(options.dataDir / "NativeData" / "EnergyData.json"));
    bool reported = false;
    for (const auto& line : console.Lines()) {
        if (line.text ==
            "Removed 1 unfinished temporary files from the data folder " + options.dataDir.string())
            reported = true;
    }
    EXPECT_TRUE(reported);
}

TEST_F(AppRunTest, ContentFolderBecomesTheContentRoot) {
    Options options;
    options.headless = true;
    options.frames = 1;
    options.dataDir = temp.path() / "data";
    options.contentDir = temp.path() / "content";
    std::filesystem::create_directories(*options.contentDir);
    // An empty content folder has no splash scene to open.
    console.ExpectError("Scene Splash cannot be loaded");
    EXPECT_EQ(ph::app::Run(options), 0);
    EXPECT_EQ(engine::Application::ContentRoot(), *options.contentDir);
    EXPECT_EQ(std::filesystem::path(engine::Application::resourcesPath()), *options.contentDir / "resources");
}

}  // namespace
