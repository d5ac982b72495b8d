#pragma once

#include "core/Vec3d.h"
#include "geometry/BoundingBoxImpl.h"
#include "geometry/SpatialSetInterval.h"

namespace opensolid {

/// An axis-aligned box: one `Interval` per axis x, y, z. Emptiness is judged
/// axis by axis, so a hull keeps the filled axes of an operand whose other
/// axes are empty.
struct Box3d {
    Interval x;
    Interval y;
    Interval z;

    constexpr Box3d() = default;
    constexpr Box3d(const Interval& x_, const Interval& y_, const Interval& z_) : x(x_), y(y_), z(z_) {}

    /// The box of one point; an axis with a NaN coordinate is empty.
    static constexpr Box3d S_FromPoint(const Vec3d& p)
    {
        return {Interval::S_Singleton(p.x), Interval::S_Singleton(p.y), Interval::S_Singleton(p.z)};
    }

    const Interval& operator[](int axis) const { return axis == 0 ? x : (axis == 1 ? y : z); }

    Box3d Hull(const Box3d& other) const { return {x.Hull(other.x), y.Hull(other.y), z.Hull(other.z)}; }

    /// Every axis overlaps within `tolerance` (see `Interval::Overlaps`).
    bool Overlaps(const Box3d& other, double tolerance) const
    {
        return x.Overlaps(other.x, tolerance) && y.Overlaps(other.y, tolerance) &&
               z.Overlaps(other.z, tolerance);
    }

    /// The box as the minimum corner (lower ends) and maximum corner (upper ends).
    geometry::BoundingBoxImpl<Vec3d> ToBoundingBox() const
    {
        return {{x.lower, y.lower, z.lower}, {x.upper, y.upper, z.upper}};
    }

    /// Both corners multiplied component by component by `scale`, for a mesh
    /// shown with a scale per axis. The ends are not swapped, so a negative
    /// scale gives a box with minimum above maximum on that axis.
    geometry::BoundingBoxImpl<Vec3d> ToScaledBoundingBox(const Vec3d& scale) const
    {
        return {{x.lower * scale.x, y.lower * scale.y, z.lower * scale.z},
                {x.upper * scale.x, y.upper * scale.y, z.upper * scale.z}};
    }
};

}  // namespace opensolid
