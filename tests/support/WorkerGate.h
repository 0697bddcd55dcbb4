#pragma once
// Holds every worker-pool thread until Open(), so that work queued meanwhile is sure not to have
// run: for tests of what happens before a worker's result arrives. The pool takes jobs in order,
// so jobs queued after the gate wait behind it. Open it before waiting for the pool (Frames).

#include <future>
#include <memory>

#include "engine/async/WorkerPool.h"

namespace test_support {

class WorkerGate {
public:
    WorkerGate() : shared_(promise_.get_future().share()) {
        for (std::size_t i = 0; i < engine::WorkerPool::threadCount(); ++i) {
            engine::WorkerPool::Run([gate = shared_] { gate.wait(); });
        }
    }
    ~WorkerGate() { Open(); }
    WorkerGate(const WorkerGate&) = delete;
    WorkerGate& operator=(const WorkerGate&) = delete;

    void Open() {
        if (!open_) promise_.set_value();
        open_ = true;
    }

private:
    std::promise<void> promise_;
    std::shared_future<void> shared_;
    bool open_ = false;
};

}  // namespace test_support
