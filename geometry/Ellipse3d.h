#pragma once

#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"

/// A full ellipse in space: the point at angle theta is
/// center + cos(theta) firstAxis + sin(theta) secondAxis. The axes need be
/// neither perpendicular nor of equal length, so circles, ellipses and skewed
/// (affine) ellipses are one type; a zero second axis gives a flat ellipse, a
/// segment run through twice.
struct Ellipse3d {
    Vec3d center;
    Vec3d firstAxis;   ///< offset of the point at angle 0
    Vec3d secondAxis;  ///< offset of the point at angle pi/2

    /// All zero.
    Ellipse3d() = default;
    Ellipse3d(const Vec3d& center_, const Vec3d& firstAxis_, const Vec3d& secondAxis_)
        : center(center_), firstAxis(firstAxis_), secondAxis(secondAxis_) {}

    /// cos(angle) firstAxis + sin(angle) secondAxis.
    Vec3d GetOffsetAt(double angle) const;
    /// center + GetOffsetAt(angle).
    Vec3d GetPointAt(double angle) const;

    /// Simpson quadrature of the speed over [0, 2 pi] with 48 intervals.
    double GetLength() const;

    /// center -/+ the extreme offsets along the three coordinate axes; zero
    /// extent along an axis perpendicular to the ellipse's plane.
    BoundingBox3d GetBoundingBox() const;

    /// The empty sphere grown by the four corners center +/- firstAxis +/-
    /// secondAxis (a sphere around the parallelogram that holds the ellipse).
    BoundingSphere3d GetBoundingSphere() const;

    /// The projection onto d of the offset of the ellipse point furthest along
    /// d, measured from the centre. Zero when d has no component in the
    /// ellipse's plane (or the ellipse is a point).
    Vec3d GetExtremeOffset(const Vec3d& d) const;

    /// GetExtremeOffset(d) + ((center . d) / |d|^2) d: the projection onto the
    /// line along d through the origin of the point furthest along d, so its
    /// dot product with d is the ellipse's largest signed extent along d. The
    /// zero vector for a zero d.
    Vec3d GetFurthestPointProjection(const Vec3d& d) const;

    /// The offset at the angle that w makes in the basis (firstAxis,
    /// secondAxis); zero when w has (almost) no component in that basis.
    Vec3d GetOffsetAtAngleOf(const Vec3d& w) const;
};
