#pragma once
// A group of download tasks that reports once: success when every task succeeded; failure, with
// the messages of the failed tasks, when every task has ended or been taken off the queue after the
// first failure (which takes the group's waiting tasks off the queue).
//
//     auto group = std::make_shared<DownLoadTasks>(tasks);
//     group->OnSucceedCallBack().Add(...);
//     NetworkTools::AddTasks(group);   // the queue keeps the group until it has reported
//
// A task the queue refuses as a duplicate counts as failed; an empty group succeeds at once.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "framework/assets/DownLoadTask.h"
#include "framework/core/Event.h"

namespace ph {

class DownLoadTasks {
public:
    using SucceedEvent = Event<DownLoadTasks&>;
    using FailEvent = Event<DownLoadTasks&, std::vector<std::string>>;

    // Subscribes the group to the success and failure events of every task.
    explicit DownLoadTasks(std::vector<std::shared_ptr<DownLoadTask>> tasks);
    // Unsubscribes from the tasks.
    ~DownLoadTasks();
    DownLoadTasks(const DownLoadTasks&) = delete;
    DownLoadTasks& operator=(const DownLoadTasks&) = delete;

    SucceedEvent& OnSucceedCallBack() { return succeedCallBack; }
    FailEvent& OnFailCallBack() { return failCallBack; }

    const std::vector<std::shared_ptr<DownLoadTask>>& Tasks() const { return tasks; }
    int CompleteCount() const { return succeedCount; }
    // succeedCount over the number of tasks, between 0 and 1 (1 for an empty group).
    float DownLoadSchedule() const;
    // Whether the group has reported its success or its failure.
    bool Reported() const { return reported_; }

private:
    friend class NetworkTools;

    void OnTaskSucceed(std::shared_ptr<DownLoadTask> task);
    void OnTaskFail(std::shared_ptr<DownLoadTask> task, std::string msg);
    // A task the queue refused: failed, but not taken off the queue (it waits there for another owner).
    void OnTaskRefused(const std::shared_ptr<DownLoadTask>& task);
    // Tasks never handed to the queue because the group had already failed.
    void CountNotQueued(int count);
    // The first failure: every task of the group still waiting leaves the queue.
    void FailFirst(const DownLoadTask* keep);
    void ReportFailureWhenDone();
    // An empty group: success at once.
    void ReportEmpty();

    SucceedEvent succeedCallBack;
    FailEvent failCallBack;
    std::vector<std::shared_ptr<DownLoadTask>> tasks;
    int succeedCount = 0;
    int resultCount = 0;
    bool failFlag = false;
    std::vector<std::string> msgs;
    bool reported_ = false;
};

}  // namespace ph
