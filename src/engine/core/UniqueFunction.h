/*
 * Hides a callable of any type behind a heap-allocated Impl that is reached through one virtual
 * Call. A single unique_ptr owns it, so moving the wrapper hands over the pointer and leaves the
 * callable where it is.
 */
#pragma once
// A move-only callable wrapper: holds lambdas that own move-only state (coroutine handles,
// unique pointers), which std::function cannot.

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Sig>
class UniqueFunction;

template <typename R, typename... Args>
class UniqueFunction<R(Args...)> {
public:
    UniqueFunction() = default;
    UniqueFunction(std::nullptr_t) {}
    // The constraint keeps this catch-all from accepting another UniqueFunction, which would wrap
    // the wrapper instead of moving it.
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, UniqueFunction>>>
    UniqueFunction(F&& fn) : impl_(std::make_unique<Impl<std::decay_t<F>>>(std::forward<F>(fn))) {}

    UniqueFunction(UniqueFunction&&) noexcept = default;
    UniqueFunction& operator=(UniqueFunction&&) noexcept = default;

    // Needs a callable: impl_ is null after default construction, construction from nullptr or a
    // move away, so test with operator bool first.
    R operator()(Args... args) { return impl_->Call(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(impl_); }

private:
    struct Base {
        virtual ~Base() = default;
        virtual R Call(Args... args) = 0;
    };
    template <typename F>
    struct Impl final : Base {
        explicit Impl(F&& f) : fn(std::move(f)) {}
        explicit Impl(const F& f) : fn(f) {}
        R Call(Args... args) override { return fn(std::forward<Args>(args)...); }
        F fn;
    };
    std::unique_ptr<Base> impl_;
};

}  // namespace engine
