#pragma once

#include <cmath>

/// The single-precision three-dimensional vector used by drawing and meshing.
struct Vec3f {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3f() = default;
    constexpr Vec3f(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3f operator+(const Vec3f& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3f operator-(const Vec3f& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3f operator-() const { return {-x, -y, -z}; }
    constexpr Vec3f operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3f operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3f& operator+=(const Vec3f& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3f& operator-=(const Vec3f& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3f& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3f& o) const = default;

    constexpr float Dot(const Vec3f& o) const { return x * o.x + y * o.y + z * o.z; }
    constexpr Vec3f Cross(const Vec3f& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// Scales the vector to unit length and returns the length it had before.
    /// A zero vector stays zero (and 0 is returned).
    float Normalize() {
        const float len = Length();
        if (len > 0.0f) {
            const float inv = 1.0f / len;
            x *= inv; y *= inv; z *= inv;
        }
        return len;
    }

    /// The unit vector in this direction; a zero vector gives zero.
    Vec3f Normalized() const { Vec3f v = *this; v.Normalize(); return v; }
};

constexpr Vec3f operator*(float s, const Vec3f& v) { return v * s; }
