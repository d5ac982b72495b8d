#pragma once

#include "core/Vec3f.h"

#include <vector>

/// A single-precision triangle of three corners a, b, c in winding order.
class Tri3f {
public:
    Vec3f a;
    Vec3f b;
    Vec3f c;

    /// All nine coordinates 0.
    Tri3f() = default;
    Tri3f(const Vec3f& a_, const Vec3f& b_, const Vec3f& c_) : a(a_), b(b_), c(c_) {}
    Tri3f(const Tri3f&) = default;
    Tri3f& operator=(const Tri3f&) = default;
    virtual ~Tri3f() = default;

    bool operator==(const Tri3f& other) const { return a == other.a && b == other.b && c == other.c; }

    /// The fan (p0, p[i-1], p[i]) for i = 2 .. n-1; nothing for fewer than three points.
    static std::vector<Tri3f> S_FromFan(const std::vector<Vec3f>& points);
    /// The strip (p[i-2], p[i-1], p[i]) for even i and (p[i-2], p[i], p[i-1])
    /// for odd i, so all face the same way; nothing for fewer than three points.
    static std::vector<Tri3f> S_FromStrip(const std::vector<Vec3f>& points);
};
