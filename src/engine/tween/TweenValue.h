/*
 * Splits an animation into a change, taken once from the end and start values, and a point worked
 * out from start, change and eased progress. ValueTweenCore calls Difference at startup unless the
 * tween is relative, then At on each render. The eased progress is not limited to 0..1, so At may
 * return values beyond either end.
 */
#pragma once
// The value types a tween can animate and how a point between two values is made:
// float, int (rounded to the nearest step), Vector2, Vector3 and Color (each part on its own).

#include <cmath>
#include <concepts>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// Left undefined on purpose of the concept below: a type without its own specialization fails
// Tweenable.
template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Difference(float to, float from) { return to - from; }
    static float At(float from, float change, double eased) {
        return from + change * static_cast<float>(eased);
    }
};

template <>
struct TweenValue<int> {
    static int Difference(int to, int from) { return to - from; }
    static int At(int from, int change, double eased) {
        // Only the offset is rounded, with halves going away from zero: from 10 with a change of
        // 5, eased 0.5 gives 2.5, rounded to 3, so the result is 13.
        return from + static_cast<int>(std::lround(static_cast<double>(change) * eased));
    }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Difference(Vector2 to, Vector2 from) { return to - from; }
    static Vector2 At(Vector2 from, Vector2 change, double eased) {
        return from + change * static_cast<float>(eased);
    }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Difference(Vector3 to, Vector3 from) { return to - from; }
    static Vector3 At(Vector3 from, Vector3 change, double eased) {
        return from + change * static_cast<float>(eased);
    }
};

template <>
struct TweenValue<Color> {
    static Color Difference(Color to, Color from) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    static Color At(Color from, Color change, double eased) {
        const auto e = static_cast<float>(eased);
        return {from.r + change.r * e, from.g + change.g * e, from.b + change.b * e, from.a + change.a * e};
    }
};

template <typename T>
concept Tweenable = requires(T a, double e) {
    { TweenValue<T>::Difference(a, a) } -> std::same_as<T>;
    { TweenValue<T>::At(a, a, e) } -> std::same_as<T>;
};

}  // namespace engine
