/*
 * Plain float and int vectors that are passed by value and start at zero. The arithmetic works
 * axis by axis and returns new values. The == operators compare exactly, so results of float
 * arithmetic are better compared with ApproximatelyEqual, which allows a small difference.
 */
#pragma once
// Small value types of positions and sizes. Their JSON form is in engine/core/MathJson.h, so this
// header stays free of the JSON library.

#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Nothing checks for a zero divisor, which gives infinities or NaN; a caller that may hold one
    // tests first, as Ray does with the length.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    friend constexpr bool operator==(Vector2, Vector2) = default;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit on purpose of use: a Vector2 can be passed wherever a Vector3 is expected, with
    // z as 0. The way back, xy(), must be called by name because it drops z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    friend constexpr bool operator==(Vector3, Vector3) = default;

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    friend constexpr bool operator==(Vector4, Vector4) = default;
};

struct Vector2Int {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Vector2Int, Vector2Int) = default;
};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

// Whether two vectors are within `epsilon` of each other on every axis.
inline bool ApproximatelyEqual(Vector3 a, Vector3 b, float epsilon = 1e-4f) {
    // Each axis is tested alone, so the distance may exceed epsilon: a difference of (0.00009,
    // 0.00009, 0) passes at 0.0001 though its length is about 0.000127. A NaN on either side gives
    // false.
    return std::fabs(a.x - b.x) <= epsilon && std::fabs(a.y - b.y) <= epsilon && std::fabs(a.z - b.z) <= epsilon;
}

}  // namespace engine
