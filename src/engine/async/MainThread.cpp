/*
 * Keeps one mutex-guarded queue of actions and the id of the thread that counts as main.
 */
#include "engine/async/MainThread.h"

#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Guard.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<MainThread::Action> actions;
    // Until BindToCurrentThread is called, the main thread is whichever thread first used the
    // queue.
    std::thread::id mainId = std::this_thread::get_id();
};

Queue& Q() {
    static Queue q;
    return q;
}

}  // namespace

void MainThread::Post(Action action) {
    // Empty actions are dropped here, so Pump never calls one.
    if (!action) return;
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

int MainThread::Pump() {
    Queue& q = Q();
    std::deque<Action> batch;
    {
        std::lock_guard lock(q.mutex);
        // Taking the whole batch frees the lock before anything runs, so actions can post. What
        // they post waits for the next pump, so an action that reposts itself cannot keep this
        // loop going.
        batch.swap(q.actions);
    }
    int ran = 0;
    while (!batch.empty()) {
        Action action = std::move(batch.front());
        batch.pop_front();
        Guarded("A main-thread action", action);
        ++ran;
    }
    return ran;
}

std::size_t MainThread::PendingCount() {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThread::Clear() {
    // Dropping an action may post another (an abandoned task tells its waiters), so repeat.
    for (int round = 0; round < 64; ++round) {
        // Declared outside the locked block, so the actions are destroyed after the mutex is
        // released; their destructors may call Post, which locks it again.
        std::deque<Action> dropped;
        {
            Queue& q = Q();
            std::lock_guard lock(q.mutex);
            if (q.actions.empty()) return;
            dropped.swap(q.actions);
        }
    }
}

void MainThread::BindToCurrentThread() {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.mainId = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    return q.mainId == std::this_thread::get_id();
}

}  // namespace engine
