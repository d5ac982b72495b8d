#pragma once

#include "core/Vec3d.h"

/// Distance from p to the segment a-b (the distance to a when a = b).
double GetDistanceToSegment(const Vec3d& a, const Vec3d& b, const Vec3d& p);

/// Distance from p to the infinite line through a and b (|p - a| when a = b).
double GetDistanceToLine(const Vec3d& a, const Vec3d& b, const Vec3d& p);

/// The point of the line through a along d1 closest to the line through b
/// along d2; `a` when the lines are parallel (or a direction is zero).
/// Makes d1 and d2 unit in place.
Vec3d ClosestPointOnLineToLine(const Vec3d& a, Vec3d& d1, const Vec3d& b, Vec3d& d2);
