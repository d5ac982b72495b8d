#pragma once

#include <vector>

#include "core/Vec2d.h"
#include "core/Vec3d.h"

// Small two-dimensional vector routines shared by the shape, drawing and line
// code. Angles are radians, positive from the x direction towards y.

/// a.x b.y - a.y b.x.
double Cross2d(const Vec2d& a, const Vec2d& b);
/// a.x b.x + a.y b.y.
double Dot2d(const Vec2d& a, const Vec2d& b);
/// The angle from a to b: in (-pi, pi] when signedResult, else in [0, 2 pi).
double AngleBetween2d(const Vec2d& a, const Vec2d& b, bool signedResult);
/// v turned by angle.
Vec2d Rotate2d(const Vec2d& v, double angle);
/// The exact sign of the turn a, b, c: 1 counter-clockwise, -1 clockwise, 0 collinear.
int OrientationSign2d(const Vec2d& a, const Vec2d& b, const Vec2d& c);

/// The convex hull as a closed counter-clockwise ring starting at the
/// lexicographically smallest point (its last entry repeats the first).
/// Points on edges and repeated points are dropped. Two distinct points p < q
/// give (p, q, p); a single point or an empty list gives an empty ring.
std::vector<Vec2d> ConvexHull2d(std::vector<Vec2d> points);

/// The smallest circle holding every point, as (centre x, centre y, radius).
/// An empty list gives (0, 0, 0).
Vec3d SmallestEnclosingCircle2d(const std::vector<Vec2d>& points);

/// Spherical coordinates of (x, y, z): polar is the angle from +z, azimuth the
/// angle from +x towards +y. Computed without intermediate overflow.
void CartesianToSpherical(double x, double y, double z, double& radius, double& polar,
                          double& azimuth);
