#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/web/WebRequest.h"
#include "framework/assets/CDNConfig.h"
#include "framework/assets/DownLoadTask.h"
#include "framework/assets/DownLoadTasks.h"
#include "framework/assets/DownloadBufferTask.h"
#include "framework/assets/NetworkTools.h"
#include "framework/config/GameConfig.h"
#include "sdk/cloud/CrashReporter.h"
#include "services/cloud/FirebaseUtil.h"
#include "support/ContentStoreServer.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"

namespace ph {
namespace {

using namespace std::chrono_literals;
using TaskPtr = std::shared_ptr<DownLoadTask>;

const std::string kMap = "base/map/sample_map.bin";
const std::string kScene = "base/scene/sample_scene.bin";
const std::string kStorageRoot = "https://storage.example/v0/b/app/o/";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the tasks reported, in order.
struct Outcome {
    std::string id;
    bool ok;
    std::string message;
    long status;
};

class DownloadTest : public test_support::EngineTest {
protected:
    DownloadTest() : savedTimeouts_(engine::WebRequest::DefaultTimeouts()) {
        FirebaseUtil::ResetForTests();
        FirebaseUtil::SetHasFirebaseInit(true);
        GameConfig::Clear();
        NetworkTools::ResetForTests();
        engine::WebRequest::SetDefaultTimeouts({2000ms, 1000ms, 0ms});
        auto config = std::make_shared<CDNConfig>();
        config->main = mainHost.base();
        config->fallback = fallbackHost.base();
        config->replace = {fallbackHost.base(), mainHost.base(), kStorageRoot};
        GameConfig::RegisterConfig(config);
        fallbackHost.SetFailuresBefore(0);
    }
    ~DownloadTest() override {
        NetworkTools::ResetForTests();
        GameConfig::Clear();
        FirebaseUtil::ResetForTests();
        engine::WebRequest::SetDefaultTimeouts(savedTimeouts_);
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    std::string DataFile(const std::string& name) const {
        return engine::Application::persistentDataPath() + "/" + name;
    }

    // A task for `path` on the content store that reports into `outcomes`.
    TaskPtr Task(const std::string& name, const std::string& path, int restartCount = 2, std::string id = "",
                 int priority = NetworkTools::HighPriority) {
        auto task = std::make_shared<DownLoadTask>(DataFile(name), path, priority, std::move(id), 0,
                                                   restartCount, false);
        Record(task);
        return task;
    }
    void Record(const TaskPtr& task) {
        task->OnSucceedCallBack().Add(DownLoadTask::SucceedEvent::Handler::Make(this, [this](TaskPtr t) {
            outcomes.push_back({t->GetID(), true, "", t->LastResponseCode()});
        }));
        task->OnFailCallBack().Add(
            DownLoadTask::FailEvent::Handler::Make(this, [this](TaskPtr t, std::string message) {
                outcomes.push_back({t->GetID(), false, message, t->LastResponseCode()});
            }));
    }

    bool RunUntilReported(std::size_t count, std::chrono::milliseconds limit = 5s) {
        return test_support::RunFramesUntil(
            player, [&] { return outcomes.size() >= count; }, limit);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& o : outcomes) ids.push_back(o.id);
        return ids;
    }
    static bool NoSideFiles(const std::string& file) { return !std::filesystem::exists(file + ".download"); }

    test_support::ContentStoreServer mainHost;
    test_support::ContentStoreServer fallbackHost;
    std::vector<Outcome> outcomes;

private:
    engine::WebTimeouts savedTimeouts_;
};

TEST_F(DownloadTest, AStorageUrlIsFetchedFromTheMainHostAndReplacesTheFileWhole) {
    const std::string file = DataFile("maps/sample_map.bin");
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << "old";
    auto task = Task("maps/sample_map.bin",
                     kStorageRoot + "base%2Fmap%2Fsample_map.bin?alt=media&token=secret&generation=3");
    EXPECT_EQ(task->Url(), mainHost.base() + kMap + "?generation=3");
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    EXPECT_EQ(task->Status(), DownLoadTaskStatus::LineUping);
    ASSERT_TRUE(RunUntilReported(1));

    EXPECT_TRUE(outcomes[0].ok);
    EXPECT_EQ(task->Status(), DownLoadTaskStatus::Complete);
    EXPECT_EQ(task->Request(), nullptr);
    EXPECT_EQ(ReadFile(file), mainHost.Content("/" + kMap));
    EXPECT_TRUE(NoSideFiles(file));
    EXPECT_EQ(mainHost.Hits("/" + kMap), 1);
    EXPECT_EQ(fallbackHost.TotalHits(), 0);

    // Logged URLs carry no query.
    const auto lines = sdk::cloud::CrashReporter::Instance().logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Start request url : " + mainHost.base() + kMap),
              lines.end());
    for (const auto& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "download complete file path : " + file + "\n size : 4096"),
        lines.end());

    // The task's own diagnostic line: errors only, and only in builds that keep logs.
    console.Clear();
    task->LogInfo("checked", engine::LogLevel::Info);
    task->LogInfo("checked", engine::LogLevel::Error);
#ifdef ENABLE_LOG
    console.ExpectError("] checked");
    EXPECT_EQ(console.Errors(), std::vector<std::string>{">  [NetworkTools]::[ID:sample_map.bin, URL:" +
                                                         mainHost.base() + kMap + "] checked"});
#else
    EXPECT_TRUE(console.Errors().empty());
#endif
}

TEST_F(DownloadTest, OnlyTheLastAttemptGoesToTheFallbackHost) {
    mainHost.SetFailuresBefore(100);  // the main host always answers 500
    struct Case {
        int restartCount;
        int mainHits;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restartCount);
        const std::string name = "file" + std::to_string(c.restartCount) + ".bin";
        outcomes.clear();
        auto task = Task(name, "flaky/" + name, c.restartCount);
        mainHost.AddFile(name, "bytes of " + name);
        fallbackHost.AddFile(name, "bytes of " + name);
        ASSERT_TRUE(NetworkTools::AddTask(task, false));
        ASSERT_TRUE(RunUntilReported(1));
        EXPECT_TRUE(outcomes[0].ok);
        EXPECT_EQ(mainHost.Hits("/flaky/" + name), c.mainHits);
        EXPECT_EQ(fallbackHost.Hits("/flaky/" + name), 1);
        EXPECT_EQ(ReadFile(DataFile(name)), "bytes of " + name);
    }
}

// The fixture lists both hosts in `replace`; a fetched section need not. With `replace` at its
// defaults, a URL rewritten onto the main host is not one the section knows how to strip.
TEST_F(DownloadTest, TheFallbackIsAskedForTheGivenFileWhateverReplaceLists) {
    auto config = std::make_shared<CDNConfig>();
    config->main = mainHost.base();
    config->fallback = fallbackHost.base();
    ASSERT_EQ(config->replace, CDNConfig().replace);
    GameConfig::RegisterConfig(config);
    mainHost.SetFailuresBefore(100);  // the main host always answers 500

    struct Case {
        std::string name;
        std::string url;  // as a catalogue gives it
        int restartCount;
    };
    const std::string root(CDNConfig::kStorageObjectRoot);
    const Case cases[] = {
        {"plain2.bin", "flaky/plain2.bin", 2},
        {"plain3.bin", "flaky/plain3.bin", 3},
        {"stored.bin", root + "flaky%2Fstored.bin?alt=media&generation=4", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        mainHost.AddFile(c.name, "main bytes");
        fallbackHost.AddFile(c.name, "bytes of " + c.name);
        auto task = Task(c.name, c.url, c.restartCount);
        ASSERT_TRUE(NetworkTools::AddTask(task, false));
        ASSERT_TRUE(RunUntilReported(1));
        EXPECT_TRUE(outcomes[0].ok) << outcomes[0].message;
        EXPECT_EQ(mainHost.Hits("/flaky/" + c.name), c.restartCount - 1);
        EXPECT_EQ(fallbackHost.Hits("/flaky/" + c.name), 1);
        EXPECT_EQ(ReadFile(DataFile(c.name)), "bytes of " + c.name);
    }

    // A buffer task takes the same path.
    outcomes.clear();
    auto buffer = std::make_shared<DownloadBufferTask>("flaky/" + kScene, 0, "scene text");
    Record(buffer);
    ASSERT_TRUE(NetworkTools::AddTask(buffer, false));
    ASSERT_TRUE(RunUntilReported(1));
    EXPECT_TRUE(outcomes[0].ok) << outcomes[0].message;
    EXPECT_EQ(buffer->data, fallbackHost.Content("/" + kScene));
}

TEST_F(DownloadTest, LoggedUrlsShowNoCredentialsWhereverTheySit) {
    auto config = std::make_shared<CDNConfig>();
    config->main = mainHost.base();
    config->fallback = fallbackHost.base();
    GameConfig::RegisterConfig(config);

    // A catalogue whose url_base carries credentials and is not a `replace` prefix: the whole URL
    // goes behind the content-store base.
    auto task = Task("a.bin", "https://reader:s3cret@cdn.example/level/a.bin?token=t0k");
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    ASSERT_TRUE(RunUntilReported(1));
    EXPECT_FALSE(outcomes[0].ok);
    task->LogInfo("failed", engine::LogLevel::Error);

    const auto lines = sdk::cloud::CrashReporter::Instance().logLines();
    for (const std::string& base : {mainHost.base(), fallbackHost.base()}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "Start request url : " + base + "https://cdn.example/level/a.bin"),
                  lines.end())
            << base;
    }
    std::vector<std::string> logged = lines;
    for (const auto& line : console.Lines()) logged.push_back(line.text);
#ifdef ENABLE_LOG
    // The task's diagnostic line, written only by builds that keep logs.
    console.ExpectError("] failed");
    EXPECT_NE(std::find(logged.begin(), logged.end(),
                        ">  [NetworkTools]::[ID:a.bin, URL:" + mainHost.base() + "https://cdn.example/level/a.bin] failed"),
              logged.end());
#endif
    for (const auto& line : logged) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
        EXPECT_EQ(line.find("reader"), std::string::npos) << line;
        EXPECT_EQ(line.find("t0k"), std::string::npos) << line;
    }
}

TEST_F(DownloadTest, AServerErrorIsRetriedAtOnceOnTheMainHost) {
    auto task = Task("scene.bin", "flaky/" + kScene, 3);
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    ASSERT_TRUE(RunUntilReported(1));
    EXPECT_TRUE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].status, 200);
    EXPECT_EQ(mainHost.Hits("/flaky/" + kScene), 2);
    EXPECT_EQ(fallbackHost.TotalHits(), 0);
    EXPECT_EQ(ReadFile(DataFile("scene.bin")), mainHost.Content("/" + kScene));
}

TEST_F(DownloadTest, AMissingFileAsksEachHostOnceAndFailsWithItsStatus) {
    auto task = Task("missing.bin", "no/such/file.bin", 3);
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    ASSERT_TRUE(RunUntilReported(1));
    Frames(5);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].message, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(outcomes[0].status, 404);
    EXPECT_EQ(task->Status(), DownLoadTaskStatus::Fail);
    EXPECT_EQ(mainHost.TotalHits(), 1);
    EXPECT_EQ(fallbackHost.TotalHits(), 1);
    EXPECT_FALSE(std::filesystem::exists(DataFile("missing.bin")));
    EXPECT_TRUE(NoSideFiles(DataFile("missing.bin")));
}

TEST_F(DownloadTest, BrokenRepliesFailWithoutLeavingFilesAndTheQueueGoesOn) {
    // A folder where a file stands: the bytes cannot be written.
    std::ofstream(DataFile("blocker")) << "x";
    std::ofstream(DataFile("truncated.bin")) << "old";
    auto stalled = Task("stalled.bin", "stall/" + kMap, 1);
    auto truncated = Task("truncated.bin", "truncated/" + kMap, 2);
    auto unwritable = Task("blocker/map.bin", kMap, 2);
    auto next = Task("next.bin", kScene);
    for (const auto& t : {stalled, truncated, unwritable, next}) ASSERT_TRUE(NetworkTools::AddTask(t, false));

    ASSERT_TRUE(RunUntilReported(4));
    ASSERT_EQ(Order(), (std::vector<std::string>{"stalled.bin", "truncated.bin", "map.bin", "next.bin"}));
    EXPECT_EQ(outcomes[0].message, "Idle timeout: no data for 1000 ms");
    EXPECT_NE(outcomes[1].message.find("transfer closed"), std::string::npos) << outcomes[1].message;
    EXPECT_NE(outcomes[2].message.find("Cannot write " + DataFile("blocker/map.bin.download")),
              std::string::npos)
        << outcomes[2].message;
    EXPECT_TRUE(outcomes[3].ok);

    EXPECT_FALSE(std::filesystem::exists(DataFile("stalled.bin")));
    EXPECT_EQ(ReadFile(DataFile("truncated.bin")), "old");  // the old file survives a broken reply
    for (const char* name : {"stalled.bin", "truncated.bin", "blocker/map.bin"}) {
        EXPECT_TRUE(NoSideFiles(DataFile(name))) << name;
    }
}

TEST_F(DownloadTest, ADownloadThatCannotBeMovedIntoPlaceFailsAfterItsAttempts) {
    // A non-empty folder stands where the file should go: the complete side file cannot replace it.
    std::filesystem::create_directories(DataFile("taken.bin/inside"));
    auto task = Task("taken.bin", kScene, 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        console.ExpectError("cannot rename");
        console.ExpectError("> move file fail");
        console.ExpectError("> File write data fail");
    }
    console.ExpectError(">  [NetworkTools]::" + DataFile("taken.bin"));
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    ASSERT_TRUE(RunUntilReported(1));
    EXPECT_FALSE(outcomes[0].ok);
    EXPECT_EQ(outcomes[0].message, "cannot move " + DataFile("taken.bin.download") + " into place");
    EXPECT_EQ(mainHost.TotalHits() + fallbackHost.TotalHits(), 2);
    EXPECT_TRUE(NoSideFiles(DataFile("taken.bin")));
    EXPECT_TRUE(std::filesystem::is_directory(DataFile("taken.bin/inside")));
    const auto reports = sdk::cloud::CrashReporter::Instance().reports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "File write data fail"), 2);
}

TEST_F(DownloadTest, MakeCorrectionsNameMovesTheSideFileOrSaysItIsMissing) {
    DownLoadTask task(DataFile("m.bin"), kScene, 0, "", 0, 2, false);
    console.ExpectError("> 文件不存在：" + DataFile("m.bin.download"));
    EXPECT_FALSE(task.MakeCorrectionsName());
    EXPECT_EQ(console.Errors(), std::vector<std::string>{"> 文件不存在：" + DataFile("m.bin.download")});

    std::ofstream(DataFile("m.bin")) << "old";
    std::ofstream(DataFile("m.bin.download")) << "new";
    EXPECT_TRUE(task.MakeCorrectionsName());
    EXPECT_EQ(ReadFile(DataFile("m.bin")), "new");
    EXPECT_TRUE(NoSideFiles(DataFile("m.bin")));
}

TEST_F(DownloadTest, TasksRunByPriorityThenByPlaceInTheirList) {
    auto current = Task("current.bin", kScene);
    ASSERT_TRUE(NetworkTools::AddTask(current, false));
    ASSERT_TRUE(test_support::RunFramesUntil(
        player, [&] { return current->Status() == DownLoadTaskStatus::DownLoading; }));

    auto b = Task("b.bin", kScene);
    auto c = Task("c.bin", kScene);
    auto front = Task("front.bin", kScene);
    auto super = Task("super.bin", kScene, 2, "", NetworkTools::SuperPriority);
    auto low = Task("low.bin", kScene, 2, "", NetworkTools::LowPriority);
    ASSERT_TRUE(NetworkTools::AddTask(low, false));
    ASSERT_TRUE(NetworkTools::AddTask(b, false));
    ASSERT_TRUE(NetworkTools::AddTask(c, false));
    ASSERT_TRUE(NetworkTools::AddTask(front, true));
    ASSERT_TRUE(NetworkTools::AddTask(super, false));
    EXPECT_EQ(NetworkTools::WaitingCount(), 5u);

    ASSERT_TRUE(RunUntilReported(6));
    EXPECT_EQ(Order(), (std::vector<std::string>{"current.bin", "super.bin", "front.bin", "b.bin", "c.bin",
                                                 "low.bin"}));
}

TEST_F(DownloadTest, WaitingTasksCanBeMovedAndTakenOffButNotTheOneDownloading) {
    auto current = Task("current.bin", kScene);
    ASSERT_TRUE(NetworkTools::AddTask(current, false));
    ASSERT_TRUE(test_support::RunFramesUntil(
        player, [&] { return current->Status() == DownLoadTaskStatus::DownLoading; }));
    auto a = Task("a.bin", kScene);
    auto b = Task("b.bin", kScene);
    auto c = Task("c.bin", kScene, 2, "id-c");
    for (const auto& t : {a, b, c}) ASSERT_TRUE(NetworkTools::AddTask(t, false));

    current->MoveFirst(false);  // downloading: stays where it is (nowhere in the lists)
    c->MoveFirst(true);
    a->MoveFirst(false);
    EXPECT_EQ(NetworkTools::WaitingCount(), 3u);

    EXPECT_TRUE(NetworkTools::TryRemoveTask(b));
    EXPECT_FALSE(NetworkTools::TryRemoveTask(b));
    EXPECT_EQ(b->Status(), DownLoadTaskStatus::LineUping);
    ASSERT_TRUE(RunUntilReported(3));
    Frames(3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"current.bin", "id-c", "a.bin"}));

    // Taken off, it can come back (and so can a finished task).
    EXPECT_TRUE(NetworkTools::AddTask(b, false));
    EXPECT_TRUE(NetworkTools::AddTask(c, false));
    ASSERT_TRUE(RunUntilReported(5));
    EXPECT_EQ(Order().back(), "id-c");
}

TEST_F(DownloadTest, DuplicatesAreRefusedWhileTheFirstWaitsOrDownloads) {
    auto first = Task("first.bin", kScene, 2, "same-id");
    auto sameId = Task("other.bin", kMap, 2, "same-id");
    auto noId1 = Task("no-id.bin", kScene);
    auto noId2 = Task("no-id.bin", kScene);

    EXPECT_TRUE(NetworkTools::AddTask(first, false));
    EXPECT_FALSE(NetworkTools::AddTask(first, true));    // the same object, waiting
    EXPECT_FALSE(NetworkTools::AddTask(sameId, false));  // the same id, waiting
    EXPECT_TRUE(NetworkTools::AddTask(noId1, false));
    EXPECT_TRUE(NetworkTools::AddTask(noId2, false));  // empty ids are never compared
    EXPECT_EQ(sameId->Status(), DownLoadTaskStatus::None);

    ASSERT_TRUE(test_support::RunFramesUntil(
        player, [&] { return first->Status() == DownLoadTaskStatus::DownLoading; }));
    EXPECT_FALSE(NetworkTools::AddTask(first, false));   // the same object, downloading
    EXPECT_FALSE(NetworkTools::AddTask(sameId, false));  // the same id, downloading
    ASSERT_TRUE(RunUntilReported(3));
    Frames(3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"same-id", "no-id.bin", "no-id.bin"}));
    EXPECT_EQ(mainHost.Hits("/" + kMap), 0);  // the refused task never ran

    EXPECT_TRUE(NetworkTools::AddTask(sameId, false));  // the id was released when the first ended
    ASSERT_TRUE(RunUntilReported(4));
}

TEST_F(DownloadTest, AFailureCallbackCanAddTheSameTaskAgainAtTheBack) {
    auto missing = Task("missing.bin", "status/404", 1);
    auto other = Task("other.bin", kScene);
    int retries = 0;
    missing->OnFailCallBack().Add(
        DownLoadTask::FailEvent::Handler::Make(&retries, [&](TaskPtr t, std::string) {
            ASSERT_EQ(t->LastResponseCode(), 404);
            if (++retries < 3) {
                EXPECT_TRUE(NetworkTools::AddTask(t, false));
            }
        }));
    ASSERT_TRUE(NetworkTools::AddTask(missing, false));
    ASSERT_TRUE(NetworkTools::AddTask(other, false));
    ASSERT_TRUE(RunUntilReported(4));
    Frames(5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"missing.bin", "other.bin", "missing.bin", "missing.bin"}));
    EXPECT_EQ(fallbackHost.Hits("/status/404"), 3);

    // Redeploy puts a task back at the front when it was made so.
    auto first = std::make_shared<DownLoadTask>(DataFile("again.bin"), kScene, 0, "again", 0, 2, true);
    Record(first);
    auto waiting = Task("waiting.bin", kScene);
    ASSERT_TRUE(NetworkTools::AddTask(waiting, false));
    ASSERT_TRUE(first->Redeploy());
    ASSERT_TRUE(RunUntilReported(6));
    EXPECT_EQ(Order()[4], "again");
}

TEST_F(DownloadTest, EveryEndingLeavesTheQueueAndDropsTheRequestBeforeItsCallbackRuns) {
    // A non-empty folder where "taken.bin" should go: its complete download cannot be moved there.
    std::filesystem::create_directories(DataFile("taken.bin/inside"));
    struct Case {
        TaskPtr task;
        bool ok;
    };
    const std::vector<Case> cases{
        {Task("refused.bin", "", 2, "refused"), false},
        {Task("stored.bin", kScene, 2, "stored"), true},
        {Task("missing.bin", "status/404", 1, "missing"), false},
        {Task("taken.bin", kScene, 2, "taken"), false},
    };
    // What each callback saw of its task and of the queue.
    struct Seen {
        std::string id;
        DownLoadTaskStatus status;
        bool hasRequest;
        bool addableAgain;
    };
    std::vector<Seen> seen;
    console.ExpectError(">  [NetworkTools]::ID:refused has no URL");
    for (int attempt = 0; attempt < 2; ++attempt) {  // "taken" fails to move into place twice
        console.ExpectError("cannot rename");
        console.ExpectError("> move file fail");
        console.ExpectError("> File write data fail");
    }
    console.ExpectError(">  [NetworkTools]::" + DataFile("taken.bin"));
    auto look = [&](const TaskPtr& t) {
        Seen s{t->GetID(), t->Status(), t->Request() != nullptr, false};
        s.addableAgain = NetworkTools::AddTask(t, false);  // refused while it downloads or holds its id
        if (s.addableAgain) NetworkTools::TryRemoveTask(t);
        seen.push_back(s);
    };
    for (const Case& c : cases) {
        c.task->OnSucceedCallBack().Add(DownLoadTask::SucceedEvent::Handler::Make(&seen, look));
        c.task->OnFailCallBack().Add(
            DownLoadTask::FailEvent::Handler::Make(&seen, [&](TaskPtr t, std::string) { look(t); }));
        ASSERT_TRUE(NetworkTools::AddTask(c.task, false));
    }
    ASSERT_TRUE(RunUntilReported(cases.size()));
    ASSERT_EQ(seen.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Seen& s = seen[i];
        EXPECT_EQ(s.id, cases[i].task->GetID());
        EXPECT_EQ(outcomes[i].ok, cases[i].ok) << s.id;
        EXPECT_EQ(s.status, cases[i].ok ? DownLoadTaskStatus::Complete : DownLoadTaskStatus::Fail) << s.id;
        EXPECT_FALSE(s.hasRequest) << s.id;
        EXPECT_TRUE(s.addableAgain) << s.id;
    }
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
}

TEST_F(DownloadTest, AThrowingCallbackIsLoggedNamingItsTaskAndTheQueueGoesOn) {
    auto good = Task("good.bin", kScene, 1, "good");
    auto missing = Task("missing.bin", "status/404", 1, "missing");
    good->OnSucceedCallBack().Add(
        DownLoadTask::SucceedEvent::Handler::Make(&good, [](TaskPtr) { throw 42; }));
    missing->OnFailCallBack().Add(DownLoadTask::FailEvent::Handler::Make(
        &missing, [](TaskPtr, std::string) { throw std::runtime_error("listener broke"); }));
    auto next = Task("next.bin", kScene);
    console.ExpectErrors(2);  // both checked below
    for (const auto& t : {good, missing, next}) ASSERT_TRUE(NetworkTools::AddTask(t, false));
    ASSERT_TRUE(RunUntilReported(3));
    EXPECT_EQ(Order(), (std::vector<std::string>{"good", "missing", "next.bin"}));
    EXPECT_TRUE(outcomes[2].ok);
    const auto errors = console.Errors();
    for (const std::string expected :
         {"The success callback of the download ID:good failed: an exception of type int",
          "The failure callback of the download ID:missing failed: listener broke"}) {
        EXPECT_NE(std::find(errors.begin(), errors.end(), expected), errors.end()) << expected;
    }
}

TEST_F(DownloadTest, TasksThatCannotBeFetchedFailWithoutARequest) {
    const std::string outside = (dataDir.path() / "outside.bin").string();
    struct Case {
        TaskPtr task;
        std::string message;
    };
    const Case cases[] = {
        {Task("empty-url.bin", ""), "ID:empty-url.bin has no URL"},
        {Task("no-attempts.bin", kScene, 0), "ID:no-attempts.bin has no download attempts (restartCount 0)"},
        {Task("negative.bin", kScene, -1), "ID:negative.bin has no download attempts (restartCount -1)"},
        {Task("../escape.bin", kScene),
         "ID:escape.bin refused: its file is not inside the data folder: " + DataFile("../escape.bin")},
    };
    for (const Case& c : cases) console.ExpectError(c.message);
    console.ExpectError("ID:outside refused: its file is not inside the data folder: " + outside);
    auto outsideTask = std::make_shared<DownLoadTask>(outside, kScene, 0, "outside", 0, 2, false);
    Record(outsideTask);
    for (const Case& c : cases) ASSERT_TRUE(NetworkTools::AddTask(c.task, false));
    ASSERT_TRUE(NetworkTools::AddTask(outsideTask, false));
    ASSERT_TRUE(RunUntilReported(5, 1s));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FALSE(outcomes[i].ok);
        EXPECT_EQ(outcomes[i].message, cases[i].message);
        EXPECT_EQ(cases[i].task->Status(), DownLoadTaskStatus::Fail);
    }
    EXPECT_FALSE(outcomes[4].ok);
    EXPECT_EQ(mainHost.TotalHits() + fallbackHost.TotalHits(), 0);
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(dataDir.path() / "escape.bin"));
}

TEST_F(DownloadTest, WithoutNetworkEveryAttemptFailsAtOnce) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    auto task = Task("offline.bin", kScene, 3);
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    ASSERT_TRUE(RunUntilReported(1, 1s));
    EXPECT_EQ(outcomes[0].message, engine::WebRequest::kNotReachableError);
    EXPECT_EQ(mainHost.TotalHits() + fallbackHost.TotalHits(), 0);

    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    ASSERT_TRUE(RunUntilReported(2));
    EXPECT_TRUE(outcomes[1].ok);
}

TEST_F(DownloadTest, TheIdleWorkerTakesANewTaskOnTheNextFrame) {
    auto first = Task("first.bin", kScene);
    ASSERT_TRUE(NetworkTools::AddTask(first, false));
    EXPECT_EQ(NetworkTools::DownloaderCount(), 1);
    ASSERT_TRUE(RunUntilReported(1));
    Frames(10);  // idle

    auto second = Task("second.bin", kScene);
    ASSERT_TRUE(NetworkTools::AddTask(second, false));
    EXPECT_EQ(second->Status(), DownLoadTaskStatus::LineUping);
    Frames(1);
    EXPECT_EQ(second->Status(), DownLoadTaskStatus::DownLoading);
    EXPECT_EQ(NetworkTools::DownloaderCount(), 1);
}

TEST_F(DownloadTest, EachAttemptHasItsHostAndTimeLimit) {
    DownLoadTask task(DataFile("a.bin"), kScene, 0, "", 10, 3, false);
    struct Case {
        int attempt;
        std::string url;
        std::chrono::milliseconds total;
    };
    const Case cases[] = {
        {0, mainHost.base() + kScene, 0ms},
        {1, mainHost.base() + kScene, 10s},
        {2, fallbackHost.base() + kScene, 20s},
    };
    for (const Case& c : cases) {
        const engine::WebRequest* request = task.CreateRequest(c.attempt);
        ASSERT_EQ(request, task.Request());
        EXPECT_EQ(request->url(), c.url) << c.attempt;
        EXPECT_EQ(request->timeouts().total, c.total) << c.attempt;
        EXPECT_EQ(request->filePath(), DataFile("a.bin.download"));
    }
    task.SetRequestNull();
    EXPECT_EQ(task.Request(), nullptr);

    DownLoadTask single(DataFile("b.bin"), kScene, 0, "", 10, 1, false);
    EXPECT_EQ(single.CreateRequest(0)->url(), fallbackHost.base() + kScene);

    struct IdCase {
        std::string filePath;
        std::string taskID;
        std::string id;
    };
    for (const IdCase& c : {IdCase{"/d/level/m.ab", "", "m.ab"}, IdCase{"/d/level/m.ab", "map-7", "map-7"},
                            IdCase{"m.ab", "", "m.ab"}, IdCase{"", "", ""}}) {
        EXPECT_EQ(DownLoadTask(c.filePath, kScene, 0, c.taskID, 0, 2, false).GetID(), c.id);
    }
}

TEST_F(DownloadTest, ABufferTaskKeepsTheReplyInMemory) {
    auto task = std::make_shared<DownloadBufferTask>("level_config/Find_It.release.json", 0, "catalogue");
    EXPECT_EQ(task->RestartCount(), 3);
    EXPECT_EQ(task->Timeout(), 90);
    Record(task);
    ASSERT_TRUE(NetworkTools::AddTask(task, false));
    ASSERT_TRUE(RunUntilReported(1));
    EXPECT_TRUE(outcomes[0].ok);
    EXPECT_EQ(task->data, "[]");
    EXPECT_FALSE(std::filesystem::exists(DataFile(".download")));
    EXPECT_FALSE(std::filesystem::exists(".download"));
}

class DownloadGroupTest : public DownloadTest {
protected:
    std::shared_ptr<DownLoadTasks> Group(std::vector<TaskPtr> tasks) {
        auto group = std::make_shared<DownLoadTasks>(std::move(tasks));
        group->OnSucceedCallBack().Add(
            DownLoadTasks::SucceedEvent::Handler::Make(this, [this](DownLoadTasks& g) {
                ++succeeded;
                scheduleAtSuccess = g.DownLoadSchedule();
            }));
        group->OnFailCallBack().Add(DownLoadTasks::FailEvent::Handler::Make(
            this, [this](DownLoadTasks&, std::vector<std::string> m) { failures.push_back(std::move(m)); }));
        return group;
    }
    int succeeded = 0;
    float scheduleAtSuccess = -1;
    std::vector<std::vector<std::string>> failures;
};

TEST_F(DownloadGroupTest, AGroupWhoseTasksAllSucceedReportsOnce) {
    auto group = Group({Task("1.bin", kScene), Task("2.bin", kMap), Task("3.bin", kScene)});
    NetworkTools::AddTasks(group);
    const std::weak_ptr<DownLoadTasks> held = group;
    group.reset();  // the queue keeps it until it has reported
    ASSERT_TRUE(test_support::RunFramesUntil(player, [&] { return succeeded > 0; }));
    Frames(3);
    EXPECT_EQ(succeeded, 1);
    EXPECT_FLOAT_EQ(scheduleAtSuccess, 1.0f);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(held.expired());
}

TEST_F(DownloadGroupTest, AFailureTakesTheWaitingTasksOffAndReportsWithItsMessage) {
    auto first = Task("1.bin", kScene);
    auto second = Task("2.bin", "status/404", 1);
    auto third = Task("3.bin", kMap);
    auto group = Group({first, second, third});
    NetworkTools::AddTasks(group);
    ASSERT_TRUE(test_support::RunFramesUntil(player, [&] { return !failures.empty(); }));
    Frames(5);
    EXPECT_EQ(succeeded, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], std::vector<std::string>{"HTTP/1.1 404 Not Found"});
    EXPECT_EQ(group->CompleteCount(), 1);
    EXPECT_FLOAT_EQ(group->DownLoadSchedule(), 1.0f / 3.0f);
    EXPECT_EQ(third->Status(), DownLoadTaskStatus::LineUping);  // taken off, status untouched
    EXPECT_EQ(NetworkTools::WaitingCount(), 0u);
    EXPECT_EQ(mainHost.Hits("/" + kMap) + fallbackHost.Hits("/" + kMap), 0);
}

TEST_F(DownloadGroupTest, ARefusedDuplicateFailsTheGroupButNotTheTaskAlreadyQueued) {
    auto queued = Task("queued.bin", kScene, 2, "shared-id");
    ASSERT_TRUE(NetworkTools::AddTask(queued, false));
    // The group holds the very task that already waits for its first owner.
    auto mine = Task("mine.bin", kMap);
    auto never = Task("never.bin", kMap);
    auto group = Group({mine, queued, never});
    NetworkTools::AddTasks(group);

    ASSERT_EQ(failures.size(), 1u);  // at once: mine was taken off again, never was not queued
    EXPECT_EQ(failures[0], std::vector<std::string>{"ID:shared-id refused: the task is already queued"});
    EXPECT_EQ(NetworkTools::WaitingCount(), 1u);
    ASSERT_TRUE(RunUntilReported(1));
    Frames(5);
    EXPECT_EQ(Order(), std::vector<std::string>{"shared-id"});
    EXPECT_EQ(succeeded, 0);
}

TEST_F(DownloadGroupTest, AnEmptyGroupSucceedsAtOnce) {
    auto group = Group({});
    NetworkTools::AddTasks(group);
    EXPECT_EQ(succeeded, 1);
    EXPECT_FLOAT_EQ(group->DownLoadSchedule(), 1.0f);
    EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace ph
