/*
 * Condenses the separate outcomes of a group's tasks into one report. One counter holds the
 * successes, the other the tasks from which no further outcome is expected, whether they
 * succeeded, failed, were refused or left the queue. The first failure empties the queue of the
 * group's waiting tasks, and the failure event follows once the second counter reaches the group's
 * size.
 */
#include "framework/assets/DownLoadTasks.h"

#include "framework/assets/NetworkTools.h"

namespace ph {

DownLoadTasks::DownLoadTasks(std::vector<std::shared_ptr<DownLoadTask>> tasks_) : tasks(std::move(tasks_)) {
    for (const auto& task : tasks) {
        task->OnSucceedCallBack().Add({this, &DownLoadTasks::OnTaskSucceed});
        task->OnFailCallBack().Add({this, &DownLoadTasks::OnTaskFail});
    }
}

DownLoadTasks::~DownLoadTasks() {
    for (const auto& task : tasks) {
        task->OnSucceedCallBack().Remove({this, &DownLoadTasks::OnTaskSucceed});
        task->OnFailCallBack().Remove({this, &DownLoadTasks::OnTaskFail});
    }
}

float DownLoadTasks::DownLoadSchedule() const {
    if (tasks.empty()) return 1.0f;
    return static_cast<float>(succeedCount) / static_cast<float>(tasks.size());
}

void DownLoadTasks::OnTaskSucceed(std::shared_ptr<DownLoadTask>) {
    ++succeedCount;
    ++resultCount;
    const int n = static_cast<int>(tasks.size());
    if (succeedCount == n) {
        reported_ = true;
        succeedCallBack.Invoke(*this);
    }
    ReportFailureWhenDone();
}

void DownLoadTasks::OnTaskFail(std::shared_ptr<DownLoadTask>, std::string msg) {
    ++resultCount;
    msgs.push_back(std::move(msg));
    if (!failFlag) FailFirst(nullptr);
    ReportFailureWhenDone();
}

void DownLoadTasks::OnTaskRefused(const std::shared_ptr<DownLoadTask>& task) {
    ++resultCount;
    msgs.push_back("ID:" + task->GetID() + " refused: the task is already queued");
    if (!failFlag) FailFirst(task.get());
    ReportFailureWhenDone();
}

void DownLoadTasks::CountNotQueued(int count) {
    resultCount += count;
    ReportFailureWhenDone();
}

void DownLoadTasks::FailFirst(const DownLoadTask* keep) {
    int removed = 0;
    for (const auto& task : tasks) {
        // A task that is already running is in no waiting list, so TryRemoveTask returns false and
        // its own event counts it later. With five tasks, one failed, one running and three
        // waiting, the count goes to 1 + 3 = 4, and the running task brings it to 5.
        if (task.get() != keep && NetworkTools::TryRemoveTask(task)) ++removed;
    }
    resultCount += removed;
    failFlag = true;
}

void DownLoadTasks::ReportFailureWhenDone() {
    if (!failFlag || reported_ || resultCount != static_cast<int>(tasks.size())) return;
    reported_ = true;
    failCallBack.Invoke(*this, msgs);
}

void DownLoadTasks::ReportEmpty() {
    if (reported_) return;
    reported_ = true;
    succeedCallBack.Invoke(*this);
}

}  // namespace ph
