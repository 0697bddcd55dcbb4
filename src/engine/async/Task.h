#pragma once
// Task<T>: the result of asynchronous work. A Task is also a coroutine type: a function that
// returns Task<T> may co_await other tasks and co_return its value. It starts at once, and every
// resumption after an await, like every ContinueWith callback, runs on the main thread.

#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/WorkerPool.h"

namespace engine {

// Thrown by Result() of a task whose producer went away without finishing it.
class TaskAbandoned : public std::runtime_error {
public:
    TaskAbandoned() : std::runtime_error("the task was abandoned before it finished") {}
};

template <typename T = void>
class Task;

namespace detail {

struct Unit {};
template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;

// Resumes a suspended coroutine once; destroys it if it is dropped without being resumed.
class ResumeOnce {
public:
    explicit ResumeOnce(std::coroutine_handle<> h) : h_(h) {}
    ResumeOnce(ResumeOnce&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    ResumeOnce& operator=(ResumeOnce&&) = delete;
    ~ResumeOnce() {
        if (h_) h_.destroy();
    }
    void operator()() { std::exchange(h_, {}).resume(); }

private:
    std::coroutine_handle<> h_;
};

template <typename T>
class TaskState {
public:
    bool done() const {
        std::lock_guard lock(mutex_);
        return done_;
    }
    bool faulted() const {
        std::lock_guard lock(mutex_);
        return done_ && error_ != nullptr;
    }
    std::exception_ptr error() const {
        std::lock_guard lock(mutex_);
        return error_;
    }
    // The value; rethrows the failure. Only valid once done.
    Stored<T>& value() {
        std::lock_guard lock(mutex_);
        if (!done_) throw std::logic_error("the task has not finished");
        if (error_) std::rethrow_exception(error_);
        return *value_;
    }

    bool TrySetValue(Stored<T> v) {
        std::vector<MainThread::Action> toRun;
        {
            std::lock_guard lock(mutex_);
            if (done_) return false;
            value_.emplace(std::move(v));
            done_ = true;
            toRun.swap(continuations_);
        }
        for (auto& a : toRun) MainThread::Post(std::move(a));
        return true;
    }
    bool TrySetError(std::exception_ptr e) {
        std::vector<MainThread::Action> toRun;
        {
            std::lock_guard lock(mutex_);
            if (done_) return false;
            error_ = std::move(e);
            done_ = true;
            toRun.swap(continuations_);
        }
        for (auto& a : toRun) MainThread::Post(std::move(a));
        return true;
    }
    // Runs `action` on the main thread once the task is done (posted at once if it already is).
    void OnDone(MainThread::Action action) {
        {
            std::lock_guard lock(mutex_);
            if (!done_) {
                continuations_.push_back(std::move(action));
                return;
            }
        }
        MainThread::Post(std::move(action));
    }

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    std::optional<Stored<T>> value_;
    std::exception_ptr error_;
    std::vector<MainThread::Action> continuations_;
};

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    bool finished = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        finished = true;
        state->TrySetError(std::current_exception());
    }
    ~TaskPromiseBase() {
        if (!finished) state->TrySetError(std::make_exception_ptr(TaskAbandoned{}));
    }
};

}  // namespace detail

template <typename T>
class Task {
public:
    using State = detail::TaskState<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return state_ && state_->done(); }
    bool IsFaulted() const { return state_ && state_->faulted(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !IsFaulted(); }
    std::exception_ptr Exception() const { return state_ ? state_->error() : nullptr; }

    // The value once completed; rethrows the task's failure.
    decltype(auto) Result() const {
        if constexpr (std::is_void_v<T>) {
            state_->value();
        } else {
            return static_cast<const T&>(state_->value());
        }
    }

    // Calls fn(task) on the main thread once the task has finished.
    template <typename F>
    void ContinueWith(F fn) const {
        Task self = *this;
        state_->OnDone([self, fn = std::move(fn)]() mutable { fn(self); });
    }

    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->TrySetError(std::move(e));
        return Task(s);
    }
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    static Task FromResult(U value) {
        auto s = std::make_shared<State>();
        s->TrySetValue(std::move(value));
        return Task(s);
    }
    template <typename U = T, typename = std::enable_if_t<std::is_void_v<U>>>
    static Task CompletedTask() {
        auto s = std::make_shared<State>();
        s->TrySetValue(detail::Unit{});
        return Task(s);
    }

    // co_await inside a Task or Routine coroutine.
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const { return state->done(); }
        void await_suspend(std::coroutine_handle<> h) { state->OnDone(detail::ResumeOnce(h)); }
        auto await_resume() {
            if constexpr (std::is_void_v<T>) {
                state->value();
            } else {
                return T(state->value());
            }
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

    struct promise_type;

    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

template <typename T>
struct Task<T>::promise_type : detail::TaskPromiseBase<T> {
    Task get_return_object() { return Task(this->state); }
    template <typename U>
    void return_value(U&& v) {
        this->finished = true;
        this->state->TrySetValue(std::forward<U>(v));
    }
};

template <>
struct Task<void>::promise_type : detail::TaskPromiseBase<void> {
    Task get_return_object() { return Task(this->state); }
    void return_void() {
        this->finished = true;
        this->state->TrySetValue(detail::Unit{});
    }
};

// The producer side of a task that something else completes. Copies share one task. When the
// last copy goes away without a result, the task fails with TaskAbandoned, so whoever awaits it is
// resumed (or, when the main thread's queue is dropped at shutdown, freed) instead of waiting for
// ever and keeping its coroutine alive.
template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : producer_(std::make_shared<Producer>()) {}

    Task<T> task() const { return Task<T>(producer_->state); }
    template <typename U = T, typename = std::enable_if_t<!std::is_void_v<U>>>
    bool TrySetResult(U value) {
        return producer_->state->TrySetValue(std::move(value));
    }
    template <typename U = T, typename = std::enable_if_t<std::is_void_v<U>>>
    bool TrySetResult() {
        return producer_->state->TrySetValue(detail::Unit{});
    }
    bool TrySetException(std::exception_ptr e) { return producer_->state->TrySetError(std::move(e)); }

private:
    // The task's state, failed as abandoned when the last producer copy is destroyed unfinished.
    struct Producer {
        std::shared_ptr<typename Task<T>::State> state = std::make_shared<typename Task<T>::State>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->TrySetError(std::make_exception_ptr(TaskAbandoned{})); }
    };
    // Shared by every copy of this source.
    std::shared_ptr<Producer> producer_;
};

// Runs fn on the worker pool; the task completes with its result (or its exception).
template <typename F>
auto RunAsync(F fn) -> Task<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    auto state = std::make_shared<typename Task<R>::State>();
    WorkerPool::Run([state, fn = std::move(fn)]() mutable {
        try {
            if constexpr (std::is_void_v<R>) {
                fn();
                state->TrySetValue(detail::Unit{});
            } else {
                state->TrySetValue(fn());
            }
        } catch (...) {
            state->TrySetError(std::current_exception());
        }
    });
    return Task<R>(state);
}

// A task that completes when every given task has completed (failed ones included).
template <typename T>
Task<void> WhenAll(std::vector<Task<T>> tasks) {
    for (auto& t : tasks) {
        if (!t.IsCompleted()) {
            try {
                co_await t;
            } catch (...) {
            }
        }
    }
}

}  // namespace engine
