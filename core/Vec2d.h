#pragma once

#include <cmath>

/// A two-dimensional vector of doubles.
struct Vec2d {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2d() = default;
    constexpr Vec2d(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2d operator+(const Vec2d& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2d operator-(const Vec2d& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2d operator-() const { return {-x, -y}; }
    constexpr Vec2d operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2d operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2d& operator+=(const Vec2d& o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2d& operator-=(const Vec2d& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2d& operator*=(double s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2d& o) const = default;

    constexpr double Dot(const Vec2d& o) const { return x * o.x + y * o.y; }
    /// The z component of the three-dimensional cross product.
    constexpr double Cross(const Vec2d& o) const { return x * o.y - y * o.x; }
    constexpr double LengthSquared() const { return x * x + y * y; }
    double Length() const { return std::sqrt(LengthSquared()); }

    /// Scales the vector to unit length and returns the length it had before.
    /// A zero vector stays zero (and 0 is returned).
    double Normalize() {
        const double len = Length();
        if (len > 0.0) {
            const double inv = 1.0 / len;
            x *= inv; y *= inv;
        }
        return len;
    }

    Vec2d Normalized() const { Vec2d v = *this; v.Normalize(); return v; }
};

constexpr Vec2d operator*(double s, const Vec2d& v) { return v * s; }
