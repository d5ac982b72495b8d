#pragma once

#include "core/Vec3d.h"

struct Axis3d;

/// A straight segment in space from `start` to `end`. The zero segment has
/// both ends at the origin. Measures treat a segment shorter than 1e-6 as a
/// point at `start`.
struct LineSeg3d {
    Vec3d start;
    Vec3d end;

    constexpr LineSeg3d() = default;
    constexpr LineSeg3d(const Vec3d& s, const Vec3d& e) : start(s), end(e) {}

    /// |end - start|.
    double GetLength() const;
    /// The unit direction from start to end; zero for a zero-length segment.
    Vec3d GetDirection() const;
    /// The point halfway along.
    Vec3d Midpoint() const;
    /// start + s along the unit direction, not clamped (s may be negative or
    /// beyond the end); `start` for a zero-length segment.
    Vec3d GetPointAtDistance(double s) const;
    /// The signed distance along the segment of p's foot, not clamped; 0 for
    /// a segment no longer than 1e-6.
    double GetProjectionParameter(const Vec3d& p) const;
    /// The point of the segment nearest to p (the foot clamped to the ends);
    /// `start` for a segment no longer than 1e-6.
    Vec3d GetClosestPoint(const Vec3d& p) const;
    /// The point of the segment nearest to the line through q along d: the
    /// carrier line's closest point clamped to the segment (from `start` when
    /// the lines are parallel).
    Vec3d GetClosestPointToLine(const Vec3d& q, const Vec3d& d) const;
    /// The line through the segment: unit direction, origin `start`.
    Axis3d GetAxis() const;
};
