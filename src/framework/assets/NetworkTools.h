#pragma once
// The process-wide download queue: waiting tasks in lists by priority (lower runs first), duplicate
// refusal, moves to the front or back, and a worker routine on the frame loop (CoroutineTools) that
// runs the tasks one at a time and reports each end through the task's callbacks.
//
// An attempt that fails is retried at once; the last attempt goes to the fallback host. A 4xx reply
// (other than 408 and 429) skips the remaining main-host attempts: only the fallback is still asked.
// A task without URL, without attempts, or whose file would lie outside the data folder fails
// without being fetched. Callbacks run on the main thread after the task has left the downloading
// list, released its id and dropped its request, so a callback may add the same task again.
//
// All operations are for the main thread; the lock lockMe guards the priority lists, IDs and
// dowingTasks in each of them, and callbacks run outside it.

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/Routine.h"
#include "framework/assets/DownLoadTask.h"
#include "framework/assets/DownLoadTasks.h"

namespace ph {

class CoroutineTools;

class NetworkTools {
public:
    static constexpr std::string_view TAG = "NetworkTools";
    static constexpr int SuperPriority = -1;
    static constexpr int HighPriority = 0;
    static constexpr int NormalPriority = 1;
    static constexpr int LowPriority = 2;

    // Queues the task at the front or the back of its priority; false (and nothing else) when the
    // same object waits or downloads, or a task with the same non-empty taskID does. Starts the
    // worker when none runs.
    static bool AddTask(const std::shared_ptr<DownLoadTask>& task, bool addFirst);
    // AddTask(task, false) for each task of the group in order, and keeps the group until it has
    // reported. A refused task counts as failed; after a failure the rest are not queued.
    static void AddTasks(const std::shared_ptr<DownLoadTasks>& group);
    // Moves a waiting (LineUping) task to the front or the back of its priority list; anything else
    // stays where it is.
    static void MoveFirst(const std::shared_ptr<DownLoadTask>& task, bool isFirst);
    // Takes a waiting task off the queue (its status is left as it was); true when it was there.
    static bool TryRemoveTask(const std::shared_ptr<DownLoadTask>& task);
    // Starts `count` worker routines on CoroutineTools.
    static void AddDownloader(int count);
    // Worker routines started and still running.
    static int DownloaderCount();
    // The next task to run, taken off its list; null when none waits.
    static std::shared_ptr<DownLoadTask> GetTask();
    // Tasks waiting in the queue.
    static std::size_t WaitingCount();
    // The worker routine.
    static engine::Routine DownLoad();

    // Forgets every task, group and worker (tests; the game never does).
    static void ResetForTests();

private:
    struct Worker {
        engine::Ref<CoroutineTools> host;
        std::shared_ptr<bool> running;
    };

    // Runs one task through its attempts.
    static engine::Routine RunTask(std::shared_ptr<DownLoadTask> task);
    // Why the task cannot be fetched at all, if it cannot.
    static std::optional<std::string> RefuseReason(const DownLoadTask& task);
    // The one ending of a run: the status is set (Complete or Fail), the task leaves the
    // downloading list, releases its id and drops its request, and only then do its success or
    // failure callbacks run (with `error`), so they see the queue without it.
    static void EndTask(const std::shared_ptr<DownLoadTask>& task, DownLoadTaskStatus status,
                        const std::string& error);
    static void LeaveDownloading(const DownLoadTask* task);
    static void ReleaseId(const DownLoadTask& task);
    // Drops the .download file of a failed write.
    static void DeleteSideFile(const DownLoadTask& task);
    static void NotifySucceed(const std::shared_ptr<DownLoadTask>& task);
    static void NotifyFail(const std::shared_ptr<DownLoadTask>& task, const std::string& message);
    static void PruneWorkers();

    static inline std::mutex lockMe;
    static inline std::map<int, std::list<std::shared_ptr<DownLoadTask>>> dictionaryTasks;
    static inline std::vector<std::string> IDs;
    static inline std::vector<std::shared_ptr<DownLoadTask>> dowingTasks;
    static inline std::vector<Worker> workers;
    // Groups queued with AddTasks that have not reported yet.
    static inline std::vector<std::shared_ptr<DownLoadTasks>> groups;
};

}  // namespace ph
