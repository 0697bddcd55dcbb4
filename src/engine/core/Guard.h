#pragma once
// The one guarded call at every place where the engine runs code it does not own: component
// lifecycle methods, frame hooks, main-thread actions, routines, worker jobs, web and load
// callbacks, tween callbacks. The call runs; whatever it throws (a std::exception or any other
// value, as `throw 42`) stops at the guard and becomes one console error line
//
//     "<what> failed: <reason>"
//
// where reason is what() of a std::exception, the text of a thrown C string or std::string,
// else "an exception of type <T>" ("an unknown exception" when even the type is unknown). The
// caller learns whether the call returned. `what` names what was being called ("A frame hook",
// "Update of Player"); it may be a text or a function that makes the text, which then runs only
// when the call failed (for hot paths). Any thread; the guard itself holds no state.

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The reason text of an exception, as the guard logs it (see above). A null pointer gives
// "no exception".
std::string ExceptionText(const std::exception_ptr& error);
// Writes the guard's console error line for `error`. Never throws.
void LogGuardFailure(std::string_view what, const std::exception_ptr& error) noexcept;

namespace detail {

template <typename What>
void LogGuardFailureOf(What&& what, const std::exception_ptr& error) noexcept {
    if constexpr (std::is_convertible_v<What, std::string_view>) {
        LogGuardFailure(std::string_view(what), error);
    } else {
        std::string text;
        try {
            text = std::forward<What>(what)();
        } catch (...) {
            text = "A guarded call";
        }
        LogGuardFailure(text, error);
    }
}

}  // namespace detail

// Runs fn() and hands whatever it throws to report(exception_ptr) instead of logging it: for a
// layer with its own log (the game's log writes its own prefix and file). For a call that returns
// nothing: true when it returned, false when it threw. For a call with a result: a copy of the
// result, or nullopt when it threw. report must not throw.
template <typename Report, typename F>
auto GuardedWith(Report&& report, F&& fn) {
    using R = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<R>) {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (...) {
            std::forward<Report>(report)(std::current_exception());
            return false;
        }
    } else {
        try {
            return std::optional<std::remove_cvref_t<R>>(std::forward<F>(fn)());
        } catch (...) {
            std::forward<Report>(report)(std::current_exception());
            return std::optional<std::remove_cvref_t<R>>();
        }
    }
}

// Runs fn(), writing the console line above when it throws; returns as GuardedWith does.
template <typename What, typename F>
requires std::is_convertible_v<What, std::string_view> || std::is_invocable_r_v<std::string, What>
auto Guarded(What&& what, F&& fn) {
    return GuardedWith(
        [&what](const std::exception_ptr& error) { detail::LogGuardFailureOf(std::forward<What>(what), error); },
        std::forward<F>(fn));
}

}  // namespace engine
