#pragma once
// Hands work to the main thread: any thread posts an action, the frame loop runs the queue.

#include "engine/core/UniqueFunction.h"

namespace engine {

class MainThread {
public:
    using Action = UniqueFunction<void()>;

    // Queues an action from any thread; it runs in the frame loop's next pump.
    static void Post(Action action);
    // Runs the actions queued before this call, in order; an action that throws is logged and
    // the rest still run. Returns how many ran. Main thread only.
    static int Pump();
    // Actions waiting to run.
    static std::size_t PendingCount();
    // Drops every queued action without running it.
    static void Clear();

    // The thread that calls this becomes the main thread.
    static void BindToCurrentThread();
    static bool IsMainThread();
};

}  // namespace engine
