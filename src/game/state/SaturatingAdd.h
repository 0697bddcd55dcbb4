#pragma once
// Sums for the player's stored counts (coins, props, the coin counters, progress counters): a sum
// that would leave the counter's type stops at the type's maximum (or minimum) instead of wrapping,
// so a huge grant leaves a full balance rather than a lost one. Stateless.

#include <concepts>
#include <limits>

namespace ph {

template <std::signed_integral T>
constexpr T AddSaturated(T a, T b) noexcept {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace ph
