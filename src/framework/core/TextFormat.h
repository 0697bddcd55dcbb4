#pragma once
// Text forms of values and composite formatting with numbered placeholders, as log lines and
// player-facing texts use them: FormatText("{0} of {1}", 3, 5) gives "3 of 5".
//
// ToText rules: texts as they are (a null char pointer is empty), bool as "True"/"False", integers in
// decimal, floating-point numbers in their shortest round-trip form ("0.1", "1E+20", "NaN",
// "Infinity"), enumerations as their number, optional values and pointers as the text of what they
// hold (empty when absent), objects with a ToString() member through it, else through operator<<.
// A type can supply its own form with a ToText overload found by argument-dependent lookup.
//
// Placeholders: "{index}", "{index,alignment}" (padded with blanks to |alignment|, to the right when
// positive, to the left when negative) and "{index:spec}" with the numeric specs "D<n>" (integers,
// at least n digits), "X<n>"/"x<n>" (integers in hex) and "F<n>" (n decimals). "{{" and "}}" are
// literal braces. A placeholder that does not parse or names a missing value is kept as written,
// so formatting never fails.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace ph {

// One value prepared for FormatText: its plain text plus its number, for numeric specs.
struct FormatArg {
    enum class Kind { Text, Signed, Unsigned, Floating };
    Kind kind = Kind::Text;
    std::string text;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double floatingValue = 0.0;
    // Size of the integer type in bytes (hex of a negative number shows this many bytes).
    int integerBytes = 0;
};

// The shortest text that reads back as the same number.
std::string FloatText(double value);
std::string FloatText(float value);

// Fills the placeholders of `format` from `args`.
std::string FormatTextWith(std::string_view format, std::span<const FormatArg> args);

namespace detail {

template <typename T>
concept HasToStringMember = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <typename T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSmartPointer : std::false_type {};
template <typename T, typename D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <typename T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};

template <typename T>
inline constexpr bool kAlwaysFalse = false;

template <std::integral T>
std::string IntegerText(T value) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

std::string AddressText(const void* p);

}  // namespace detail

template <typename T>
std::string ToText(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_null_pointer_v<U>) {
        return {};
    } else if constexpr (std::is_pointer_v<U> && std::is_convertible_v<U, std::string_view>) {
        return value == nullptr ? std::string() : std::string(value);
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<U, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<U>) {
        return detail::IntegerText(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        if constexpr (std::is_same_v<U, float>) {
            return FloatText(value);
        } else {
            return FloatText(static_cast<double>(value));
        }
    } else if constexpr (std::is_enum_v<U>) {
        return detail::IntegerText(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (detail::IsOptional<U>::value) {
        return value.has_value() ? ToText(*value) : std::string();
    } else if constexpr (std::is_pointer_v<U> || detail::IsSmartPointer<U>::value) {
        if (value == nullptr) return {};
        if constexpr (std::is_void_v<std::remove_cv_t<std::remove_pointer_t<U>>>) {
            return detail::AddressText(value);
        } else {
            return ToText(*value);
        }
    } else if constexpr (detail::HasToStringMember<U>) {
        return std::string(value.ToString());
    } else if constexpr (detail::Streamable<U>) {
        std::ostringstream os;
        os << value;
        return os.str();
    } else {
        static_assert(detail::kAlwaysFalse<U>,
                      "this type has no text form: give it ToString() or a ToText overload");
    }
}

template <typename T>
FormatArg MakeFormatArg(const T& value) {
    using U = std::remove_cvref_t<T>;
    FormatArg arg;
    arg.text = ToText(value);
    if constexpr (std::is_integral_v<U> && !std::is_same_v<U, bool> && !std::is_same_v<U, char>) {
        arg.integerBytes = static_cast<int>(sizeof(U));
        if constexpr (std::is_signed_v<U>) {
            arg.kind = FormatArg::Kind::Signed;
            arg.signedValue = value;
        } else {
            arg.kind = FormatArg::Kind::Unsigned;
            arg.unsignedValue = value;
        }
    } else if constexpr (std::is_floating_point_v<U>) {
        arg.kind = FormatArg::Kind::Floating;
        arg.floatingValue = static_cast<double>(value);
    }
    return arg;
}

template <typename... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatTextWith(format, {});
    } else {
        const FormatArg prepared[] = {MakeFormatArg(args)...};
        return FormatTextWith(format, prepared);
    }
}

}  // namespace ph
