#pragma once

#include <array>
#include <vector>

#include "core/Vec3d.h"

struct Tri3d;

/// A quadrilateral of four corners in order; its edges are (q0, q1), (q1, q2),
/// (q2, q3) and (q3, q0). The corners need not be coplanar.
struct Quad3d {
    std::array<Vec3d, 4> corners{};

    constexpr Quad3d() = default;
    constexpr Quad3d(const Vec3d& q0, const Vec3d& q1, const Vec3d& q2, const Vec3d& q3)
        : corners{q0, q1, q2, q3} {}

    /// Two triangles (q0, q1, q2) and (q0, q2, q3) that together cover the
    /// quadrilateral with its winding; their shared edge is the diagonal q0-q2.
    std::vector<Tri3d> Triangulate() const;
};
