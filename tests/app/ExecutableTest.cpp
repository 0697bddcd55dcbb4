// Runs the built picture-hunt executable as a player or a CI script would.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Image.h"
#include "support/ContentFiles.h"
#include "support/ContentStoreServer.h"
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
    // Waits up to `limit` for the process to end; false when it still runs then.
    bool WaitFor(std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Running()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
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

// A file's text; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs on `data` fetch from `store`: the content store's hosts as a remote value of the cloud
// stand-in ("sl_cdn_config" in <data>/sdk/cloud/remote_config.json).
void UseContentStore(const std::filesystem::path& data, const test_support::ContentStoreServer& store) {
    test_support::WriteTextFile(
        data / "sdk" / "cloud" / "remote_config.json",
        R"({"sl_cdn_config": {"main": ")" + store.base() + R"(", "fallback": ")" + store.base() + R"("}})");
}

// The art of the start-up's screens, at the size a 540 x 960 window shows it.
engine::Image Art(const std::string& name) {
    return *engine::Image::Load(std::filesystem::path(PH_SOURCE_DIR) / "content/resources/UI" /
                                (name + ".png"));
}

int Distance(engine::Color32 a, engine::Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Whether a 540 x 960 picture shows the HUD's bar along its top: its cream beside the level's name.
bool ShowsTheHudBar(const engine::Image& picture) {
    const engine::Color32 cream = Art("top_bar").GetPixel(900, 60);
    // Away from the name and the buttons. A first launch shows the new player's guide over the
    // HUD, which dims it evenly: the bar's cream at some brightness.
    for (const int x : {150, 300, 360}) {
        const engine::Color32 p = picture.GetPixel(x, 20);
        const float k = static_cast<float>(p.r) / static_cast<float>(cream.r);
        if (k < 0.25f || k > 1.05f) return false;
        if (std::abs(p.g - cream.g * k) > 6 || std::abs(p.b - cream.b * k) > 6) return false;
    }
    return true;
}

// Whether a 540 x 960 picture shows the home painting beside the main tab's card, on both sides,
// between the home shell's top and tab bars.
bool ShowsTheHomePainting(const engine::Image& picture) {
    const engine::Image home = Art("home_background");
    for (const int y : {440, 520, 600}) {
        // Beside the gallery's cards: the left margin, the gap between the two cards, the right margin.
        for (const int x : {8, 20, 264, 276, 526}) {
            if (Distance(picture.GetPixel(x, y), home.GetPixel(x, y)) > 8) return false;
        }
    }
    return true;
}

// Runs the game headless for `frames` frames on `data` with its output in `folder`, and gives the
// picture of its last frame; none (and a failure) when the run does not end within five minutes,
// ends with another code than 0 or writes no picture. Every error line it writes must pass
// `allowedError` (none may be written without one).
std::optional<engine::Image> RunToPicture(const std::string& frames, const std::filesystem::path& data,
                                          const std::filesystem::path& folder,
                                          const std::function<bool(const std::string&)>& allowedError = {}) {
    const auto shot = folder / ("shot-" + data.filename().string() + "-" + frames + ".png");
    Child app({"--headless", "--frames", frames, "--data-dir", data.string(), "--screenshot", shot.string()},
              folder);
    if (!app.started()) {
        ADD_FAILURE() << "the game did not start";
        return std::nullopt;
    }
    if (!app.WaitFor(std::chrono::seconds(300))) {
        ADD_FAILURE() << "the run did not end";
        return std::nullopt;
    }
    const int code = app.Wait();
    EXPECT_EQ(code, 0) << app.Err();
    std::istringstream err(app.Err());
    for (std::string line; std::getline(err, line);) {
        if (line.rfind("[error]", 0) == 0) EXPECT_TRUE(allowedError && allowedError(line)) << line;
    }
    if (code != 0) return std::nullopt;
    auto picture = engine::Image::Load(shot);
    if (!picture) ADD_FAILURE() << "no picture at " << shot;
    return picture;
}

class ExecutableTest : public ::testing::Test {
protected:
    test_support::TempFolder temp;
};

TEST_F(ExecutableTest, RunsFramesHeadlessOrInAWindowAndLeavesTheDataFolder) {
    test_support::ContentStoreServer store;
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        const auto data = temp.path() / (headless ? "headless" : "window") / "d";
        UseContentStore(data, store);
        std::vector<std::string> args{"--frames", "120", "--data-dir", data.string()};
        if (headless) args.insert(args.begin(), "--headless");
        Child app(args, temp.path());
        ASSERT_TRUE(app.started());
        EXPECT_EQ(app.Wait(), 0) << app.Err();
        EXPECT_TRUE(std::filesystem::is_directory(data));
        EXPECT_EQ(app.Err().find("[error]"), std::string::npos) << app.Err();
    }
}

TEST_F(ExecutableTest, AFirstRunOpensOceanFromTheAppUnderTheHudAndASecondRunOpensHome) {
    // An empty data folder (a first launch; only the content store's hosts are set, for the
    // picture after ocean, which the level manager fetches once ocean is open).
    test_support::ContentStoreServer store;
    const auto data = temp.path() / "first-launch";
    UseContentStore(data, store);
    const auto picture = RunToPicture("900", data, temp.path());
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(ShowsTheHudBar(*picture));
    // The records of the first launch.
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "PlayerData" / "Data.json"));
    EXPECT_NE(ReadText(data / "GameGlobalData" / "LocalData.json").find(R"("_isFirstEnterTheGame":false)"),
              std::string::npos);
    // Ocean came from the app: the store was asked for the next picture's files only, and no file
    // of ocean was stored in the data folder.
    EXPECT_GT(store.Hits("/pictures/map/android/garden_map.ab"), 0);
    EXPECT_EQ(store.TotalHits(),
              store.Hits("/pictures/map/android/garden_map.ab") +
                  store.Hits("/pictures/scene/android/garden_scene.ab") +
                  store.Hits("/find_it/adapter/android/garden_adapter.ab") +
                  store.Hits("/find_it/treasure_pos/android/garden_treasure_pos.json") +
                  store.Hits("/match/adapter/android/garden_adapter_match.ab") +
                  store.Hits("/match/treasure_pos/android/garden_treasure_pos_match.json"));
    // (Folders made for the picture's files may exist.) The picture's progress record is the one
    // ocean file the first launch writes, at once.
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "NativeData" / "ocean_FindIt.json"));
    for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
        if (!file.is_regular_file() || file.path() == data / "NativeData" / "ocean_FindIt.json") continue;
        EXPECT_EQ(file.path().filename().string().find("ocean"), std::string::npos) << file.path();
        EXPECT_NE(file.path().extension(), ".download") << file.path();
    }
    std::istringstream crashLog(ReadText(data / "sdk" / "cloud" / "crash_reports.log"));
    for (std::string line; std::getline(crashLog, line);) {
        if (line.find("Start request url") != std::string::npos)
            EXPECT_EQ(line.find("ocean"), std::string::npos) << line;
    }

    // The second run on the same folder: the home screen, no HUD.
    const auto home = RunToPicture("300", data, temp.path());
    ASSERT_TRUE(home.has_value());
    EXPECT_FALSE(ShowsTheHudBar(*home));
    EXPECT_TRUE(ShowsTheHomePainting(*home));
}

TEST_F(ExecutableTest, ALocalFlagsFileThatDoesNotParseIsKeptAsideAndTheRunGoesOn) {
    test_support::ContentStoreServer store;
    const auto data = temp.path() / "bad-flags";
    UseContentStore(data, store);
    const auto flags = data / "GameGlobalData" / "LocalData.json";
    test_support::WriteTextFile(flags, "{\"_isFirstEnterTheGame\": tru");
    Child app({"--headless", "--frames", "120", "--data-dir", data.string()}, temp.path());
    ASSERT_TRUE(app.started());
    EXPECT_EQ(app.Wait(), 0) << app.Err();
    EXPECT_EQ(ReadText(flags.string() + ".bad"), "{\"_isFirstEnterTheGame\": tru");
    EXPECT_NE(ReadText(flags).find(R"("_isFirstEnterTheGame":)"), std::string::npos) << "written anew";
    EXPECT_NE(app.Err().find("LocalData.json does not parse"), std::string::npos) << app.Err();
}

TEST_F(ExecutableTest, WithTheCloudNeverAnsweringOceanStillOpens) {
    test_support::ContentStoreServer store;
    const auto data = temp.path() / "offline";
    UseContentStore(data, store);
    test_support::WriteTextFile(data / "sdk" / "cloud" / "dependency.json", R"({"answer": "never"})");
    // Ten seconds of waiting for the cloud (600 frames) before the splash goes on. Without the
    // cloud no remote value arrives, the loopback store's address among them: the next picture's
    // files, which the level manager fetches once ocean is open, fail to download, and nothing else.
    const auto picture = RunToPicture("1500", data, temp.path(), [](const std::string& line) {
        return line.find("资源下载失败 (garden_") != std::string::npos;
    });
    ASSERT_TRUE(picture.has_value());
    EXPECT_TRUE(ShowsTheHudBar(*picture));
    EXPECT_NE(ReadText(data / "GameGlobalData" / "LocalData.json").find(R"("_isFirstEnterTheGame":false)"),
              std::string::npos);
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
        Child app({"--headless", "--frames", "60", "--data-dir", (temp.path() / "quiet").string()},
                  temp.path());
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
