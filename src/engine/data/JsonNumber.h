#pragma once
// Range-checked reading of JSON numbers into C++ integers, shared by the JSON codec and the
// object-tree field reader. A JSON number may be any size (1e19, -5, 3000000000, 2.5); a member
// takes it only when it is a whole number its own type can hold. Anything else is reported, never
// cast: converting a floating value outside an integer's range is undefined, and a large integer
// squeezed into a narrower one silently changes value.
//
// Works with any nlohmann::basic_json (ordered or not). Holds no state.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

// Why a JSON value was not taken as a number of the member's type.
enum class JsonNumberFit {
    Fits,        // the value was stored
    NotANumber,  // a text, list, object, bool or null
    NotWhole,    // a number with a fraction (2.5)
    OutOfRange,  // a number the type cannot hold (1e19 into int64, -1 into unsigned, 1e39 into float)
};

// Stores the JSON number `j` in `out` when it is a whole number that fits I; otherwise leaves
// `out` as it was and says why. I is any integer type but bool.
template <typename I, typename BasicJson>
JsonNumberFit ReadJsonInteger(const BasicJson& j, I& out) {
    static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>, "ReadJsonInteger reads integers");
    using Limits = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
        const auto u = j.template get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(Limits::max())) return JsonNumberFit::OutOfRange;
        out = static_cast<I>(u);
        return JsonNumberFit::Fits;
    }
    if (j.is_number_integer()) {
        const auto s = j.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(Limits::max())) {
                return JsonNumberFit::OutOfRange;
            }
        } else {
            if (s < static_cast<std::int64_t>(Limits::min()) || s > static_cast<std::int64_t>(Limits::max())) {
                return JsonNumberFit::OutOfRange;
            }
        }
        out = static_cast<I>(s);
        return JsonNumberFit::Fits;
    }
    if (j.is_number_float()) {
        const double d = j.template get<double>();
        if (!std::isfinite(d)) return JsonNumberFit::OutOfRange;
        if (d != std::trunc(d)) return JsonNumberFit::NotWhole;
        // I holds exactly the whole numbers in [min, 2^digits): both bounds are powers of two (or
        // zero), so they are exact as doubles, unlike max itself for 64-bit types.
        const double upper = 2.0 * static_cast<double>(Limits::max() / 2 + 1);
        const double lower = static_cast<double>(Limits::min());
        if (d < lower || d >= upper) return JsonNumberFit::OutOfRange;
        out = static_cast<I>(d);
        return JsonNumberFit::Fits;
    }
    return JsonNumberFit::NotANumber;
}

// Stores the JSON number `j` in the floating member `out` when F holds it (every finite double
// fits a double; a float takes magnitudes up to its largest); otherwise leaves `out` as it was.
template <typename F, typename BasicJson>
JsonNumberFit ReadJsonFloat(const BasicJson& j, F& out) {
    static_assert(std::is_floating_point_v<F>, "ReadJsonFloat reads floating numbers");
    if (!j.is_number()) return JsonNumberFit::NotANumber;
    const double d = j.template get<double>();
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max())) {
        return JsonNumberFit::OutOfRange;
    }
    out = static_cast<F>(d);
    return JsonNumberFit::Fits;
}

}  // namespace engine
