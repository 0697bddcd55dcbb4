#pragma once
// One file to fetch from the content store: where the bytes go, which URL, how many attempts, the
// base time limit of an attempt and the queue priority. The download queue (NetworkTools) runs it and
// reports the end through its two events.
//
//     auto task = std::make_shared<DownLoadTask>(path, url, NetworkTools::HighPriority, "", 0, 2, false);
//     task->OnFailCallBack().Add(engine::Delegate<void(std::shared_ptr<DownLoadTask>, std::string)>::Make(
//         this, [](std::shared_ptr<DownLoadTask> t, std::string error) { ... }));
//     NetworkTools::AddTask(task, false);
//
// Tasks are shared objects (std::make_shared): the queue holds them while they wait and run, and a
// callback may add the same task again. The bytes are streamed into "<filePath>.download", which
// replaces filePath only once the reply is complete; filePath must lie under the data folder
// (build it with engine::DataPath::Resolve). Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/web/WebRequest.h"
#include "framework/core/Event.h"

namespace ph {

class NetworkTools;

enum class DownLoadTaskStatus {
    None = 0,
    LineUping = 1,  // waiting in the queue
    DownLoading = 2,
    Complete = 3,
    Fail = 4,
};

class DownLoadTask : public std::enable_shared_from_this<DownLoadTask> {
public:
    using SucceedEvent = Event<std::shared_ptr<DownLoadTask>>;
    using FailEvent = Event<std::shared_ptr<DownLoadTask>, std::string>;

    // Stores the values with status None. `url` is kept as given, and also as rewritten onto the
    // main host by the current content-store section (an empty `url` stays empty, and such a task
    // fails unfetched).
    DownLoadTask(std::string filePath, std::string url, int priority, std::string taskID, int timeout,
                 int restartCount, bool failAddFirst);
    virtual ~DownLoadTask() = default;
    DownLoadTask(const DownLoadTask&) = delete;
    DownLoadTask& operator=(const DownLoadTask&) = delete;

    // Run when a run of the task has stored the file.
    SucceedEvent& OnSucceedCallBack() { return succeedCallBack; }
    // Run when a run of the task has failed, with the last attempt's error text.
    FailEvent& OnFailCallBack() { return failCallBack; }

    const std::string& FilePath() const { return filePath; }
    const std::string& TaskID() const { return taskID; }
    DownLoadTaskStatus Status() const { return status; }
    int Timeout() const { return timeout; }
    int Priority() const { return priority; }
    int RestartCount() const { return restartCount; }
    // The request of the attempt in flight, or null.
    engine::WebRequest* Request() const { return request.get(); }
    // filePath + ".download": where the bytes go until the reply is complete.
    std::string downloadName() const { return filePath + ".download"; }
    // The main-host URL, as rewritten when the task was made.
    const std::string& Url() const { return url; }
    // The URL as the task was given it; every attempt's URL is built from it.
    const std::string& OriginUrl() const { return originUrl; }
    // The HTTP status of the latest attempt's reply; 0 when none came. A failure callback reads it
    // to tell a missing file (4xx) from a network failure.
    long LastResponseCode() const { return lastResponseCode; }

    // The URL of an attempt: the given URL rewritten by the current content-store section onto the
    // main host, or for the last attempt onto the fallback host. Both are built from the given URL:
    // a main-host URL is not a prefix the section need know, so rewriting it again would put the
    // whole main-host URL behind the fallback base.
    std::string GetUrl(bool isLastRequest) const;
    // Builds (and keeps) the request of attempt `retryCount`, counted from 0: the last attempt goes
    // to the fallback host; the total limit is retryCount × timeout seconds (0: none).
    virtual engine::WebRequest* CreateRequest(int retryCount);
    // Run after a successful attempt, before the task is marked complete; the base does nothing.
    virtual void SetData(engine::WebRequest& completed);
    // Moves downloadName() onto filePath (replacing it in one step). False, after logging, when the
    // side file is missing or cannot be moved.
    virtual bool MakeCorrectionsName();

    // Moves this waiting task to the front or the back of its priority list.
    void MoveFirst(bool isFirst);
    // Status None, then queued again (at the front of its priority when failAddFirst); false when
    // the queue refuses it as a duplicate.
    bool Redeploy();
    // Drops the current request (aborting it if it still runs).
    void SetRequestNull() { request.reset(); }
    void SetStatus(DownLoadTaskStatus value) { status = value; }

    // taskID when set, else the file-name part of filePath.
    std::string GetID() const;
    std::string ToString() const { return GetID(); }
    // Builds with ENABLE_LOG: for the error type, "[ID:<id>, URL:<redacted url>] <info>" tagged
    // "NetworkTools"; other types and other builds log nothing.
    void LogInfo(std::string_view info, engine::LogLevel type) const;

protected:
    // Whether the reply goes to a file; a buffer task keeps it in memory.
    virtual bool SavesToFile() const { return true; }

private:
    friend class NetworkTools;

    // Handlers run when a run of the task has stored the file.
    SucceedEvent succeedCallBack;
    // Handlers run when a run of the task has failed.
    FailEvent failCallBack;
    // Queue priority; lower runs first.
    int priority;
    // Number of attempts.
    int restartCount;
    // Base time limit of an attempt, in seconds (0: none).
    int timeout;
    // Where the task is in its run.
    DownLoadTaskStatus status = DownLoadTaskStatus::None;
    // The local file that receives the bytes.
    std::string filePath;
    // The URL as given by the task's user.
    std::string originUrl;
    // originUrl rewritten onto the main host when the task was made; empty when that failed.
    std::string url;
    // Identity for the queue's duplicate check; may be empty.
    std::string taskID;
    // Whether Redeploy puts the task at the front of its priority list.
    bool failAddFirst;
    // The request of the attempt in flight, or null.
    std::unique_ptr<engine::WebRequest> request;
    // The HTTP status of the latest attempt's reply; 0 when none came.
    long lastResponseCode = 0;
};

}  // namespace ph
