/*
 * Exercises coroutine tasks: work runs on another thread, and its result or exception comes back
 * through a queue that the main thread empties. Continuations and resumed coroutines run only when
 * a test pumps that queue with Frames or RunUntil, so each test sets up its work, pumps, then
 * checks. Tasks completed by hand through a source take the same path. The last test also counts
 * live coroutine frames, to see that an abandoned wait releases what it holds.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "support/EngineTest.h"

namespace {

using engine::Task;

class TaskTest : public test_support::EngineTest {};

Task<int> AddOneOnWorker(int x) {
    const int y = co_await engine::RunAsync([x] { return x + 1; });
    // Resumed on the main thread.
    if (!engine::MainThread::IsMainThread()) throw std::logic_error("resumed off the main thread");
    co_return y;
}

TEST_F(TaskTest, WorkerResultsComeBackOnTheMainThread) {
    std::thread::id workerThread;
    bool continued = false;
    // The worker writes workerThread, and the test reads it only after the continuation has run,
    // so the two accesses cannot overlap.
    auto task = engine::RunAsync([&workerThread] {
        workerThread = std::this_thread::get_id();
        return std::string("done");
    });
    task.ContinueWith([&](const Task<std::string>& t) {
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        EXPECT_EQ(t.Result(), "done");
        continued = true;
    });
    ASSERT_TRUE(RunUntil([&] { return continued; }, 600));
    EXPECT_NE(workerThread, std::this_thread::get_id());

    auto chained = AddOneOnWorker(41);
    ASSERT_TRUE(RunUntil([&] { return chained.IsCompleted(); }, 600));
    EXPECT_EQ(chained.Result(), 42);
}

TEST_F(TaskTest, FailuresTravelToTheAwaiter) {
    auto failing = []() -> Task<int> {
        // The exception passes through two tasks, the worker's and then that of failing, before
        // the await in outer rethrows it; co_return 1 is not reached.
        co_await engine::RunAsync([] { throw std::runtime_error("disk full"); });
        co_return 1;
    };
    // Captures live in the closure, not in the coroutine frame, so failing and outer must stay
    // named locals until t completes.
    auto outer = [&]() -> Task<std::string> {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            co_return std::string("caught ") + e.what();
        }
        co_return std::string("no error");
    };
    auto t = outer();
    ASSERT_TRUE(RunUntil([&] { return t.IsCompleted(); }, 600));
    EXPECT_EQ(t.Result(), "caught disk full");
}

TEST_F(TaskTest, CompletionSourceCompletesOnceAndContinuationsRunInOrder) {
    engine::TaskCompletionSource<void> source;
    std::string order;
    source.task().ContinueWith([&](const Task<void>&) { order += "a"; });
    source.task().ContinueWith([&](const Task<void>&) { order += "b"; });
    // The first completion wins: a later result or exception is refused with false and leaves the
    // task successful.
    EXPECT_TRUE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetResult());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_TRUE(order.empty());  // continuations wait for the main-thread pump
    Frames(1);
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(source.task().IsCompletedSuccessfully());
}

TEST_F(TaskTest, MainThreadQueueTakesActionsFromOtherThreads) {
    std::vector<int> seen;
    console.ExpectError("A main-thread action failed: bad action");
    std::thread producer([&seen] {
        // Each action copies i because it runs after the loop has ended; seen needs no lock, since
        // only the main thread touches it.
        for (int i = 0; i < 10; ++i) engine::MainThread::Post([&seen, i] { seen.push_back(i); });
        engine::MainThread::Post([] { throw std::runtime_error("bad action"); });
        engine::MainThread::Post([&seen] { seen.push_back(99); });
    });
    // Joining first puts all twelve actions in the queue before the single frame. The eleventh
    // throws and is logged, yet 99 behind it still arrives.
    producer.join();
    Frames(1);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 99}));
    EXPECT_EQ(console.Errors().size(), 1u);
}

}  // namespace

// A source dropped unfinished fails its task, so an awaiting coroutine is resumed, and a coroutine
// whose resumption is dropped with the main thread's queue at shutdown is freed, not leaked (the
// leak checker of the sanitizer build would name its frame).
TEST_F(TaskTest, ASourceDroppedUnfinishedFailsItsTaskAndFreesItsWaiters) {
    // A guard inside the coroutine body makes alive count the frames whose locals still exist.
    struct Alive {
        int* count;
        explicit Alive(int* c) : count(c) { ++*count; }
        ~Alive() { --*count; }
    };
    int alive = 0;
    auto waiter = [&alive](Task<int> pending) -> Task<std::string> {
        Alive guard(&alive);
        try {
            co_await pending;
        } catch (const engine::TaskAbandoned&) {
            co_return std::string("abandoned");
        }
        co_return std::string("finished");
    };

    Task<std::string> resumed;
    {
        engine::TaskCompletionSource<int> source;
        auto copy = source;  // copies share the task: only the last one gone abandons it
        resumed = waiter(source.task());
        { engine::TaskCompletionSource<int> dropped = copy; }
        Frames(1);
        EXPECT_FALSE(resumed.IsCompleted());
    }
    ASSERT_TRUE(RunUntil([&] { return resumed.IsCompleted(); }, 10));
    EXPECT_EQ(resumed.Result(), "abandoned");
    EXPECT_EQ(alive, 0);

    // Dropped at shutdown: the resumption never runs, the coroutine frame is destroyed.
    Task<std::string> never;
    {
        engine::TaskCompletionSource<int> source;
        never = waiter(source.task());
        // The call itself ran the coroutine up to its await, with no frame pumped, so its guard
        // already counts.
        EXPECT_EQ(alive, 1);
    }
    engine::MainThread::Clear();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(never.IsFaulted());  // its own task reports the abandonment
}
