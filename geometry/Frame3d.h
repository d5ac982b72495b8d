#pragma once

#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"

struct Axis3d;
struct LineSeg3d;
struct Tri3d;
class Plane3d;

/// A coordinate frame: an origin and three axes, orthonormal by convention
/// (nothing enforces it). The zero frame has every vector zero.
///
/// Local coordinates of a point P are ((P - origin) . X, (P - origin) . Y,
/// (P - origin) . Z); a direction drops the origin.
struct Frame3d {
    Vec3d origin;
    Vec3d xAxis;
    Vec3d yAxis;
    Vec3d zAxis;

    constexpr Frame3d() = default;
    constexpr Frame3d(const Vec3d& o, const Vec3d& x, const Vec3d& y, const Vec3d& z)
        : origin(o), xAxis(x), yAxis(y), zAxis(z) {}

    /// A world point in this frame's coordinates.
    Vec3d ToLocal(const Vec3d& point) const;
    /// A world direction in this frame's coordinates (the origin plays no part).
    Vec3d ToLocalDirection(const Vec3d& direction) const;
    /// A local point back in world coordinates: origin + x X + y Y + z Z.
    Vec3d ToWorld(const Vec3d& local) const;

    LineSeg3d ToLocal(const LineSeg3d& segment) const;
    Tri3d ToLocal(const Tri3d& triangle) const;
    /// The other frame's origin as a point and its axes as directions.
    Frame3d ToLocal(const Frame3d& frame) const;
    /// The direction as a direction, then scaled to unit length when it is not
    /// zero; the origin as a point.
    Axis3d ToLocal(const Axis3d& axis) const;
    /// The normal as a direction and the plane's point as a point, then the
    /// plane rebuilt from the two.
    Plane3d ToLocal(const Plane3d& plane) const;
    /// The axis-aligned bounds of the box's eight corners taken as points. An
    /// empty box stays empty.
    BoundingBox3d ToLocal(const BoundingBox3d& box) const;
};
