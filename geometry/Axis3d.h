#pragma once

#include "core/Vec3d.h"

class Plane3d;
struct Tri3d;
struct LineSeg3d;

/// A directed line: a unit direction and a point on the line (the origin).
/// Operations treat the whole line, behind the origin too, and assume the
/// direction has length 1; a zero direction stays zero and meets nothing.
struct Axis3d {
    Vec3d direction;
    Vec3d origin;

    /// Zero direction at the origin.
    constexpr Axis3d() = default;
    /// Makes the direction unit (a zero direction stays zero).
    Axis3d(const Vec3d& dir, const Vec3d& org);

    /// The foot of the point on the line.
    Vec3d ProjectPoint(const Vec3d& point) const;

    /// The point of this line closest to the other line; `origin` when the
    /// lines are parallel.
    Vec3d GetClosestPointToAxis(const Axis3d& other) const;

    /// Where the line meets the plane. False, writing nothing, when the line
    /// is parallel to the plane (|normal . direction| <= 1e-6), even when it
    /// lies in it. `point` may be null.
    bool IntersectPlane(const Plane3d& plane, Vec3d* point = nullptr) const;

    /// Where the line enters and leaves the sphere (entry first along the
    /// direction). False, writing nothing, when the line passes outside.
    bool IntersectSphere(const Vec3d& centre, double radius, Vec3d* entry = nullptr,
                         Vec3d* exit = nullptr) const;

    /// Whether the line meets the closed capped cylinder around `core` (its
    /// side between the two cap planes, or one of the end discs). On success
    /// the meeting points first and last along the direction are written when
    /// asked; nothing is written on failure. A core shorter than 1e-12 or a
    /// zero direction meets nothing.
    bool IntersectCylinder(const LineSeg3d& core, double radius, Vec3d* first = nullptr,
                           Vec3d* second = nullptr) const;

    /// True when the line passes strictly through the triangle's interior (a
    /// line through an edge or a corner does not count); then `point` is where
    /// the line meets the triangle's plane.
    bool CrossesTriangle(const Tri3d& triangle, Vec3d& point) const;
};

/// The point of segment s0-s1 nearest to the line through `origin` along the
/// unit `direction`, clamped to the segment; a segment shorter than 1e-6
/// gives s0.
Vec3d ClosestPointOfSegmentToLine(const Vec3d& s0, const Vec3d& s1, const Vec3d& origin,
                                  const Vec3d& direction);
