/*
 * Runs queued downloads on worker coroutines hosted by the frame loop. AddTask puts a task in the
 * list of its priority and starts a worker if there is none. A worker in DownLoad takes one task
 * at a time from GetTask and passes it to RunTask, which checks it, makes the attempts and
 * finishes through EndTask. EndTask clears the bookkeeping before it notifies subscribers, among
 * them a DownLoadTasks group. A non-empty taskID stays reserved from queueing until the task ends
 * or is removed. lockMe guards the waiting lists, the IDs and the running list, and is not held
 * across a suspension.
 */
#include "framework/assets/NetworkTools.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/DataPath.h"
#include "engine/core/Guard.h"
#include "engine/web/Url.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/GameLog.h"
#include "services/cloud/FirebaseUtil.h"

namespace ph {
namespace {

// A reply that asking the same host again would not change.
bool IsPermanent(const engine::WebResponse& r) {
    // A 404 counts as permanent. Request Timeout (408) and Too Many Requests (429) are client
    // errors that can pass with time, so they keep their normal retries, as do server errors.
    return r.isClientError() && r.statusCode != 408 && r.statusCode != 429;
}

// Sets the flag to false when the routine that owns it ends (or is destroyed with its host).
struct RunningFlag {
    std::shared_ptr<bool> flag;
    ~RunningFlag() { *flag = false; }
};

// What a guarded task callback names: "The success callback of the download ID:a.bin".
auto CallbackOf(const char* which, const DownLoadTask& task) {
    // The task is captured by reference, so the returned function must not outlive the call it is
    // made for.
    return [which, &task] {
        return std::string("The ") + which + " callback of the download ID:" + task.GetID();
    };
}

}  // namespace

bool NetworkTools::AddTask(const std::shared_ptr<DownLoadTask>& task, bool addFirst) {
    if (!task) return false;
    // Done before lockMe is taken, because a worker takes the same mutex in GetTask and could
    // block if its routine began running under this lock.
    if (DownloaderCount() == 0) AddDownloader(1);
    std::lock_guard lock(lockMe);
    // Comparing objects catches a repeated task that has an empty taskID, which the ID check below
    // skips. The ID check in turn catches a different object with the same ID.
    if (std::find(dowingTasks.begin(), dowingTasks.end(), task) != dowingTasks.end()) return false;
    auto list = dictionaryTasks.find(task->priority);
    if (list != dictionaryTasks.end() &&
        std::find(list->second.begin(), list->second.end(), task) != list->second.end()) {
        return false;
    }
    if (!task->taskID.empty() && std::find(IDs.begin(), IDs.end(), task->taskID) != IDs.end()) return false;

    // The ID stays in the list while the task runs, since GetTask does not remove it; EndTask or
    // TryRemoveTask frees it.
    if (!task->taskID.empty()) IDs.push_back(task->taskID);
    auto& tasks = dictionaryTasks[task->priority];
    if (addFirst) {
        tasks.push_front(task);
    } else {
        tasks.push_back(task);
    }
    task->status = DownLoadTaskStatus::LineUping;
    return true;
}

void NetworkTools::AddTasks(const std::shared_ptr<DownLoadTasks>& group) {
    if (!group) return;
    if (group->tasks.empty()) {
        group->ReportEmpty();
        return;
    }
    // Holds the group until it has reported, so the caller may drop its own pointer right after
    // this call.
    groups.push_back(group);
    const int n = static_cast<int>(group->tasks.size());
    for (int i = 0; i < n; ++i) {
        if (group->failFlag) {
            // With five tasks and the third refused at i = 2, the refusal counts 1 and the two
            // tasks still waiting are removed, making 3. The next pass adds 5 - 3 = 2, which
            // reaches 5 and lets the group report.
            group->CountNotQueued(n - i);
            break;
        }
        const std::shared_ptr<DownLoadTask> task = group->tasks[static_cast<std::size_t>(i)];
        if (!AddTask(task, false)) group->OnTaskRefused(task);
    }
    // Needed for a group that failed while being queued, as no worker may finish a task soon to
    // clear it. Groups that are still pending stay.
    std::erase_if(groups, [](const auto& g) { return g->Reported(); });
}

void NetworkTools::MoveFirst(const std::shared_ptr<DownLoadTask>& task, bool isFirst) {
    if (!task || task->status != DownLoadTaskStatus::LineUping) return;
    std::lock_guard lock(lockMe);
    // The task moves only within the list of its own priority. The lookup relies on the priority
    // being the same as when the task was queued, as do those in AddTask and TryRemoveTask.
    auto list = dictionaryTasks.find(task->priority);
    if (list == dictionaryTasks.end()) return;
    auto& tasks = list->second;
    auto it = std::find(tasks.begin(), tasks.end(), task);
    if (it == tasks.end()) return;
    tasks.erase(it);
    if (isFirst) {
        tasks.push_front(task);
    } else {
        tasks.push_back(task);
    }
}

bool NetworkTools::TryRemoveTask(const std::shared_ptr<DownLoadTask>& task) {
    if (!task) return false;
    std::lock_guard lock(lockMe);
    auto list = dictionaryTasks.find(task->priority);
    if (list == dictionaryTasks.end()) return false;
    auto& tasks = list->second;
    auto it = std::find(tasks.begin(), tasks.end(), task);
    // A running task has left the waiting lists, so it ends up here and is not stopped.
    if (it == tasks.end()) return false;
    tasks.erase(it);
    // Freeing the ID lets the task be queued again. No callback is invoked, so the caller has to
    // account for the removal, as FailFirst does with its count.
    if (!task->taskID.empty()) {
        if (auto id = std::find(IDs.begin(), IDs.end(), task->taskID); id != IDs.end()) IDs.erase(id);
    }
    return true;
}

void NetworkTools::AddDownloader(int count) {
    CoroutineTools* host = CoroutineTools::Instance();
    if (host == nullptr) {
        GameLog::LogError(TAG, "no frame loop host for the download worker");
        return;
    }
    for (int i = 0; i < count; ++i) {
        // True before the routine starts, so DownloaderCount includes the new worker at once and a
        // second AddTask does not start another.
        auto running = std::make_shared<bool>(true);
        workers.push_back({host, running});
        // The flag is passed as a parameter, which the coroutine frame copies. A capture would
        // live in the temporary lambda, which is destroyed while the routine is still suspended.
        host->StartCoroutine([](std::shared_ptr<bool> flag) -> engine::Routine {
            const RunningFlag guard{std::move(flag)};
            co_await DownLoad();
        }(running));
    }
}

void NetworkTools::PruneWorkers() {
    std::erase_if(workers, [](const Worker& w) { return !w.host || !*w.running; });
}

int NetworkTools::DownloaderCount() {
    PruneWorkers();
    return static_cast<int>(workers.size());
}

std::shared_ptr<DownLoadTask> NetworkTools::GetTask() {
    std::lock_guard lock(lockMe);
    // Lists are tried in the container's order, so a task waits as long as an earlier list has
    // entries. Emptied lists stay in place and are skipped.
    for (auto& [priority, tasks] : dictionaryTasks) {
        if (tasks.empty()) continue;
        std::shared_ptr<DownLoadTask> next = std::move(tasks.front());
        tasks.pop_front();
        return next;
    }
    return nullptr;
}

std::size_t NetworkTools::WaitingCount() {
    std::lock_guard lock(lockMe);
    std::size_t n = 0;
    for (const auto& [priority, tasks] : dictionaryTasks) n += tasks.size();
    return n;
}

engine::Routine NetworkTools::DownLoad() {
    for (;;) {
        std::shared_ptr<DownLoadTask> task = GetTask();
        if (!task) {
            // An idle worker does not end; it looks again on the next frame. Without this
            // suspension the loop would never return control to the frame loop.
            co_await engine::NextFrame();
            continue;
        }
        co_await RunTask(std::move(task));
        // Reported groups are dropped here, after the task's callbacks have returned, rather than
        // from inside the callback that made them report.
        std::erase_if(groups, [](const auto& g) { return g->Reported(); });
        co_await engine::NextFrame();
    }
}

std::optional<std::string> NetworkTools::RefuseReason(const DownLoadTask& task) {
    const std::string id = "ID:" + task.GetID();
    if (task.url.empty()) return id + " has no URL";
    // With fewer than one attempt the loop in RunTask would not run at all, and the task would
    // fail with an empty message.
    if (task.restartCount < 1)
        return id + " has no download attempts (restartCount " + std::to_string(task.restartCount) + ")";
    if (task.SavesToFile() &&
        (task.filePath.empty() || !engine::DataPath::IsInsideDataFolder(task.filePath))) {
        return id + " refused: its file is not inside the data folder: " + task.filePath;
    }
    return std::nullopt;
}

engine::Routine NetworkTools::RunTask(std::shared_ptr<DownLoadTask> task) {
    {
        // The inner scope releases the mutex before the first suspension; holding it across frames
        // would block every other user of the queue.
        std::lock_guard lock(lockMe);
        dowingTasks.push_back(task);
    }
    if (std::optional<std::string> reason = RefuseReason(*task)) {
        GameLog::LogError(TAG, *reason);
        FirebaseUtil::CrashReportLog(*reason);
        // A refused task ends like any other, so its ID is freed and its group hears of the
        // failure.
        EndTask(task, DownLoadTaskStatus::Fail, *reason);
        co_return;
    }

    std::string writeError;
    for (int attempt = 0; attempt < task->restartCount; ++attempt) {
        task->status = DownLoadTaskStatus::DownLoading;
        engine::WebRequest* request = task->CreateRequest(attempt);
        request->Send();
        co_await engine::WaitUntil(
            [task, request] { return task->Request() != request || request->isDone(); });
        if (task->Request() != request) {
            // Someone dropped the request under the worker: the attempt is lost.
            writeError = std::string(engine::WebRequest::kAbortedError);
            continue;
        }
        const engine::WebResponse& response = request->response();
        task->lastResponseCode = response.statusCode;

        if (response.succeeded) {
            if (!task->MakeCorrectionsName()) {
                writeError = "cannot move " + task->downloadName() + " into place";
                FirebaseUtil::CrashReportLog("File path : " + task->filePath);
                FirebaseUtil::CrashReportLog("Log : " + writeError);
                FirebaseUtil::LogException(std::runtime_error("File write data fail"));
                // The downloaded file that could not be moved is deleted before the next attempt.
                // The failed move uses up an attempt, just as a failed request does.
                DeleteSideFile(*task);
                task->SetRequestNull();
                continue;
            }
            FirebaseUtil::CrashReportLog("download complete file path : " + task->filePath +
                                         "\n size : " + std::to_string(response.bytesReceived));
            // Must come before EndTask, which drops the request and then runs the success
            // callbacks that may read the data.
            task->SetData(*request);
            EndTask(task, DownLoadTaskStatus::Complete, {});
            co_return;
        }

        FirebaseUtil::CrashReportLog("ID:" + task->GetID() + " Task Download Fail, error:" + response.error);
        if (attempt + 1 != task->restartCount) {
            // With three attempts, a 404 on attempt 0 sets the counter to 1 and the loop's
            // increment makes it 2, the last one. The enclosing condition means at least two
            // attempts are configured here, so the counter cannot become negative.
            if (IsPermanent(response)) attempt = task->restartCount - 2;  // only the fallback is left to ask
            task->SetRequestNull();
            continue;
        }
        // A copy: the response lives in the request, which the ending drops.
        const std::string error = response.error;
        EndTask(task, DownLoadTaskStatus::Fail, error);
        co_return;
    }

    // The attempts ran out on failed writes (or on requests dropped under the worker).
    {
        std::lock_guard lock(lockMe);
        // Logged before EndTask takes this task off the running list, so its own path is among
        // those written.
        for (const auto& downloading : dowingTasks) GameLog::LogError(TAG, downloading->filePath);
    }
    EndTask(task, DownLoadTaskStatus::Fail, writeError);
}

void NetworkTools::EndTask(const std::shared_ptr<DownLoadTask>& task, DownLoadTaskStatus status,
                           const std::string& error) {
    task->status = status;
    // The task leaves the running list and its ID is freed before anyone is notified, so a
    // callback can queue the same task again; otherwise AddTask would refuse it as a duplicate.
    LeaveDownloading(task.get());
    ReleaseId(*task);
    task->SetRequestNull();
    if (status == DownLoadTaskStatus::Complete) {
        NotifySucceed(task);
    } else {
        NotifyFail(task, error);
    }
}

void NetworkTools::LeaveDownloading(const DownLoadTask* task) {
    std::lock_guard lock(lockMe);
    auto it = std::find_if(dowingTasks.begin(), dowingTasks.end(),
                           [task](const auto& t) { return t.get() == task; });
    if (it != dowingTasks.end()) dowingTasks.erase(it);
}

void NetworkTools::ReleaseId(const DownLoadTask& task) {
    if (task.taskID.empty()) return;
    std::lock_guard lock(lockMe);
    // AddTask admits an ID only once, so removing the first match is enough.
    if (auto it = std::find(IDs.begin(), IDs.end(), task.taskID); it != IDs.end()) IDs.erase(it);
}

void NetworkTools::DeleteSideFile(const DownLoadTask& task) {
    const std::filesystem::path side = task.downloadName();
    // Nothing outside the data folder is ever deleted, whatever name the task gives.
    if (!engine::DataPath::IsInsideDataFolder(side)) return;
    std::error_code ec;
    if (!std::filesystem::exists(side, ec)) return;
    // With an error code, remove returns false without an error when the file has already gone, so
    // only a real failure is reported.
    if (!std::filesystem::remove(side, ec) && ec) {
        FirebaseUtil::CrashReportLog("File path : " + side.string());
        FirebaseUtil::CrashReportLog("Log : " + ec.message());
        FirebaseUtil::LogException(std::runtime_error("Delete file fail"));
        GAME_LOG_WARNING(TAG, "cannot delete " + side.string() + ": " + ec.message());
    }
}

void NetworkTools::NotifySucceed(const std::shared_ptr<DownLoadTask>& task) {
    engine::Guarded(CallbackOf("success", *task), [&] { task->succeedCallBack.Invoke(task); });
}

void NetworkTools::NotifyFail(const std::shared_ptr<DownLoadTask>& task, const std::string& message) {
    engine::Guarded(CallbackOf("failure", *task), [&] { task->failCallBack.Invoke(task, message); });
}

void NetworkTools::ResetForTests() {
    {
        std::lock_guard lock(lockMe);
        dictionaryTasks.clear();
        IDs.clear();
        dowingTasks.clear();
    }
    // Workers and groups are handled without lockMe throughout, which is why they are cleared
    // outside the locked block.
    workers.clear();
    groups.clear();
}

}  // namespace ph
