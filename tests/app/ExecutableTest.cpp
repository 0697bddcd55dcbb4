// Runs the built picture-hunt executable as a player or a CI script would.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace {

// A started picture-hunt with its stdout and stderr going to files.
class Child {
public:
    Child(const std::vector<std::string>& args, const std::filesystem::path& folder)
        : out_(folder / "stdout.txt"), err_(folder / "stderr.txt") {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<std::string> all{PH_APP_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        const int rc = posix_spawn(&pid_, PH_APP_PATH, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) pid_ = -1;
    }
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    void Signal(int signal) const { ::kill(pid_, signal); }
    // The exit code; 128 + the signal when a signal ended it.
    int Wait() {
        if (pid_ > 0) {
            ::waitpid(pid_, &status_, 0);
            pid_ = -1;
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }
    // Whether the process still runs (once it has ended, Wait() returns at once).
    bool Running() {
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
        pid_ = -1;
        return false;
    }
    // The names of the process's threads now.
    std::vector<std::string> ThreadNames() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            names.push_back(name);
        }
        return names;
    }
    std::string Out() const { return Read(out_); }
    std::string Err() const { return Read(err_); }

private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path out_;
    std::filesystem::path err_;
    pid_t pid_ = -1;
    // The wait status once the process has ended.
    int status_ = 0;
};

// SDL names the thread that feeds an open playback device "SDLAudioP<n>".
bool HasAudioThread(const std::vector<std::string>& threads) {
    return std::any_of(threads.begin(), threads.end(),
                       [](const std::string& name) { return name.rfind("SDLAudio", 0) == 0; });
}

class ExecutableTest : public ::testing::Test {
protected:
    test_support::TempFolder temp;
};

TEST_F(ExecutableTest, RunsFramesHeadlessOrInAWindowAndLeavesTheDataFolder) {
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        const auto data = temp.path() / (headless ? "headless" : "window") / "d";
        std::vector<std::string> args{"--frames", "120", "--data-dir", data.string()};
        if (headless) args.insert(args.begin(), "--headless");
        Child app(args, temp.path());
        ASSERT_TRUE(app.started());
        EXPECT_EQ(app.Wait(), 0) << app.Err();
        EXPECT_TRUE(std::filesystem::is_directory(data));
        EXPECT_EQ(app.Err().find("[error]"), std::string::npos) << app.Err();
    }
}

TEST_F(ExecutableTest, AHeadlessFirstRunWithoutAContentStoreTriesNoDownload) {
    // An empty data folder (a first launch) and no content store anywhere: what start-up loads
    // comes from the app's own content, so nothing is requested, logged as fetched or written.
    const auto data = temp.path() / "first-launch";
    std::filesystem::create_directories(data);
    Child app({"--headless", "--frames", "120", "--data-dir", data.string()}, temp.path());
    ASSERT_TRUE(app.started());
    EXPECT_EQ(app.Wait(), 0) << app.Err();
    std::string log = app.Out() + app.Err();
    const auto crashLog = data / "sdk" / "cloud" / "crash_reports.log";
    if (std::filesystem::exists(crashLog)) {
        std::ifstream in(crashLog);
        std::ostringstream text;
        text << in.rdbuf();
        log += text.str();
    }
    for (const char* attempt :
         {"Start request url", "资源下载失败", "ocean_MapAsset", "ocean_SceneAsset", "ocean_AdapterAsset",
          "ocean_TreasurePosAsset", "Thumbnail/ocean", "[error]"}) {
        EXPECT_EQ(log.find(attempt), std::string::npos) << attempt << " in:\n" << log;
    }
    // No level file was stored or is being written (folders made for the files may exist).
    for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
        if (!file.is_regular_file()) continue;
        EXPECT_NE(file.path().extension(), ".download") << file.path();
        EXPECT_EQ(file.path().string().find("AllLevelAssets"), std::string::npos) << file.path();
    }
}

TEST_F(ExecutableTest, HelpBadOptionsAndBadDataFolderExitCodes) {
    std::ofstream(temp.path() / "file") << "not a folder";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* inOut;  // expected on stdout
        const char* inErr;  // expected on stderr
    };
    const std::vector<Case> cases{
        {{"--help"}, 0, "--frames", ""},
        {{"--bogus"}, 2, "", "--bogus"},
        {{"--frames", "x"}, 2, "", "--frames"},
        {{"--headless", "--frames", "1", "--data-dir", (temp.path() / "file" / "d").string()},
         1,
         "",
         "data folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        Child app(c.args, temp.path());
        ASSERT_TRUE(app.started());
        EXPECT_EQ(app.Wait(), c.exitCode);
        EXPECT_NE(app.Out().find(c.inOut), std::string::npos) << app.Out();
        EXPECT_NE(app.Err().find(c.inErr), std::string::npos) << app.Err();
    }
}

TEST_F(ExecutableTest, HeadlessRunWithoutFramesStopsCleanlyOnSigtermAndSigint) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const auto data = temp.path() / ("d" + std::to_string(signal));
        Child app({"--headless", "--data-dir", data.string()}, temp.path());
        ASSERT_TRUE(app.started());
        // The data folder is made after the stop handlers are in place: once it exists, a signal
        // asks the loop to stop instead of killing the process.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(data) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(std::filesystem::exists(data));
        app.Signal(signal);
        EXPECT_EQ(app.Wait(), 0) << app.Err();
    }
}

TEST_F(ExecutableTest, AHeadlessRunOpensASoundDeviceOnlyWhenAskedFor) {
    // Asked for: the device's thread appears while the game runs (the dummy driver has one too).
    {
        Child app({"--headless", "--sound", "--data-dir", (temp.path() / "sound").string()}, temp.path());
        ASSERT_TRUE(app.started());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        bool seen = false;
        while (!seen && app.Running() && std::chrono::steady_clock::now() < deadline) {
            seen = HasAudioThread(app.ThreadNames());
            if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(seen);
        app.Signal(SIGTERM);
        EXPECT_EQ(app.Wait(), 0) << app.Err();
    }
    // Not asked for: no audio thread at any point of a whole run.
    {
        Child app({"--headless", "--frames", "60", "--data-dir", (temp.path() / "quiet").string()}, temp.path());
        ASSERT_TRUE(app.started());
        bool seen = false;
        while (app.Running()) {
            seen = seen || HasAudioThread(app.ThreadNames());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(seen);
        EXPECT_EQ(app.Wait(), 0) << app.Err();
    }
}

}  // namespace
