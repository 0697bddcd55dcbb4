/*
 * Runs queued jobs on a fixed set of threads that share one queue, one mutex and a count of
 * running jobs. Run adds a job and wakes one worker, Loop takes jobs from the front, and WaitIdle
 * sleeps until the queue is empty and the count is zero. The pool is built on first use and
 * finishes the queue when it is destroyed.
 */
#include "engine/async/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL_thread.h>

#include "engine/core/Guard.h"

namespace engine {
namespace {

class Pool {
public:
    explicit Pool(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            threads_.emplace_back([this] {
                Loop();
                // Jobs decode pictures with SDL, which keeps per-thread data (its error text) that
                // only SDL's own threads free by themselves.
                SDL_TLSCleanup();
            });
        }
    }
    ~Pool() {
        {
            // Set under the mutex, so a worker between testing its condition and going to sleep
            // cannot miss the wake-up.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Run(WorkerPool::Job job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    // Must not be called from a job: that job counts in busy_, so the wait would never end.
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
    }

    std::size_t size() const { return threads_.size(); }

private:
    void Loop() {
        for (;;) {
            WorkerPool::Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // Finish what was queued before stopping: queued jobs may be saves.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                ++busy_;
            }
            Guarded("A worker job", job);
            {
                std::lock_guard lock(mutex_);
                --busy_;
                // Destroys what the job captured before WaitIdle can see the pool as idle.
                job = nullptr;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<WorkerPool::Job> jobs_;
    std::size_t busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Pool& P() {
    // Half the hardware threads, held to 2..4: 6 gives 3, 16 gives 4, and an unknown count (0)
    // gives 2.
    static Pool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 2, 4));
    return pool;
}

}  // namespace

void WorkerPool::Run(Job job) {
    if (job) P().Run(std::move(job));
}
void WorkerPool::WaitIdle() { P().WaitIdle(); }
std::size_t WorkerPool::threadCount() { return P().size(); }

}  // namespace engine
