#pragma once
// Routines: coroutines owned by a component and resumed by the frame loop. A routine says what
// it waits for with co_await: a Wait (next frame, frames, scaled or real seconds, a predicate,
// end of frame), a Task, or another Routine (which then runs on the same host until it ends).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/Task.h"

namespace engine {

class Component;
struct LifeToken;

// What a routine waits for. Wait values can be made once and shared.
struct Wait {
    enum class Kind { NextFrame, Frames, Seconds, RealSeconds, Until, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double amount = 0;
    std::function<bool()> predicate;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame, 0, {}}; }
inline Wait WaitFrames(int frames) { return {Wait::Kind::Frames, static_cast<double>(frames), {}}; }
// Seconds of game time: stops while Time::timeScale() is 0.
inline Wait WaitForSeconds(double seconds) { return {Wait::Kind::Seconds, seconds, {}}; }
// Seconds of unscaled time.
inline Wait WaitForSecondsRealtime(double seconds) { return {Wait::Kind::RealSeconds, seconds, {}}; }
// Checked once per frame from the next frame on.
inline Wait WaitUntil(std::function<bool()> predicate) { return {Wait::Kind::Until, 0, std::move(predicate)}; }
inline Wait WaitWhile(std::function<bool()> predicate) {
    return {Wait::Kind::Until, 0, [p = std::move(predicate)] { return !p(); }};
}
// After this frame's late updates.
inline Wait WaitForEndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }

// Identifies a started routine; empty when the routine had already ended when it was started.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class RoutineScheduler;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        std::int64_t waitFrame = 0;
        double elapsed = 0;
        std::exception_ptr error;
        Component* host = nullptr;
        RoutineScheduler* scheduler = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* p;
            Wait w;
            bool await_ready() const { return false; }
            void await_suspend(Handle) { p->SetWait(std::move(w)); }
            void await_resume() const {}
        };
        WaitAwaiter await_transform(Wait w) { return WaitAwaiter{this, std::move(w)}; }

        template <typename T>
        struct TaskAwaiter {
            promise_type* p;
            Task<T> task;
            bool await_ready() const { return task.IsCompleted(); }
            void await_suspend(Handle) {
                p->SetWait(WaitUntil([t = task] { return t.IsCompleted(); }));
            }
            auto await_resume() {
                if constexpr (std::is_void_v<T>) {
                    task.Result();
                } else {
                    return T(task.Result());
                }
            }
        };
        template <typename T>
        TaskAwaiter<T> await_transform(Task<T> task) {
            return TaskAwaiter<T>{this, std::move(task)};
        }

        struct ChildAwaiter {
            promise_type* p;
            Handle child;
            bool await_ready() const { return false; }
            bool await_suspend(Handle);
            void await_resume() const {}
        };
        ChildAwaiter await_transform(Routine child) { return ChildAwaiter{this, child.Release()}; }

        void SetWait(Wait w);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Hands the coroutine over (to the scheduler).
    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Keeps the running routines and resumes those whose wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait; returns an empty handle if it ended there.
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* host);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t count() const;

    // Resumes due routines: the frame phase, or the end-of-frame phase.
    void Tick(bool endOfFrame);
    // Ends every routine.
    void Clear();

private:
    struct Entry {
        Routine::Handle handle;
        Component* host = nullptr;
        std::shared_ptr<LifeToken> hostToken;
        std::uint64_t id = 0;
        bool running = false;
        bool cancelled = false;
    };

    bool Due(Entry& e, bool endOfFrame);
    // Resumes one step; returns false when the routine has ended (and frees it).
    void Resume(Entry& e);
    void Finish(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace engine
