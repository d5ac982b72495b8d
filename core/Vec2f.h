#pragma once

#include <cmath>

/// The single-precision two-dimensional vector used by drawing and meshing.
struct Vec2f {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2f() = default;
    constexpr Vec2f(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2f operator+(const Vec2f& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2f operator-(const Vec2f& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2f operator-() const { return {-x, -y}; }
    constexpr Vec2f operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2f operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2f& operator+=(const Vec2f& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2f& operator-=(const Vec2f& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2f& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2f& o) const = default;

    constexpr float Dot(const Vec2f& o) const { return x * o.x + y * o.y; }
    /// The z component of the three-dimensional cross product.
    constexpr float Cross(const Vec2f& o) const { return x * o.y - y * o.x; }
    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Scales the vector to unit length and returns the length it had before.
    /// A zero vector stays zero (and 0 is returned).
    float Normalize() {
        const float len = Length();
        if (len > 0.0f) {
            const float inv = 1.0f / len;
            x *= inv; y *= inv;
        }
        return len;
    }

    Vec2f Normalized() const { Vec2f v = *this; v.Normalize(); return v; }
};

constexpr Vec2f operator*(float s, const Vec2f& v) { return v * s; }
