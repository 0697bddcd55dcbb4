#pragma once
// A small pool of worker threads for file and network work. Jobs never touch game state;
// they hand results back through MainThread::Post (Task<T> does this for them).

#include <cstddef>

#include "engine/core/UniqueFunction.h"

namespace engine {

class WorkerPool {
public:
    using Job = UniqueFunction<void()>;

    // Queues a job; a job that throws is logged.
    static void Run(Job job);
    // Blocks until every queued and running job has finished.
    static void WaitIdle();
    static std::size_t threadCount();
};

}  // namespace engine
