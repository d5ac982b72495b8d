#pragma once

#include <cmath>

/// A three-dimensional vector of doubles in the model's Y-up space.
struct Vec3d {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vec3d() = default;
    constexpr Vec3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3d operator+(const Vec3d& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3d operator-(const Vec3d& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3d operator-() const { return {-x, -y, -z}; }
    constexpr Vec3d operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3d operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3d& operator+=(const Vec3d& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3d& operator-=(const Vec3d& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3d& o) const = default;

    constexpr double Dot(const Vec3d& o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3d Cross(const Vec3d& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    constexpr double LengthSquared() const { return x * x + y * y + z * z; }
    double Length() const { return std::sqrt(LengthSquared()); }

    /// Scales the vector to unit length and returns the length it had before.
    /// A zero vector stays zero (and 0 is returned).
    double Normalize() {
        const double len = Length();
        if (len > 0.0) {
            const double inv = 1.0 / len;
            x *= inv; y *= inv; z *= inv;
        }
        return len;
    }

    /// The unit vector in this direction; a zero vector gives zero.
    Vec3d Normalized() const { Vec3d v = *this; v.Normalize(); return v; }
};

constexpr Vec3d operator*(double s, const Vec3d& v) { return v * s; }
