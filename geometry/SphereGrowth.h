#pragma once

#include "core/Vec3d.h"
#include "geometry/BoundingSphere3d.h"

/// The empty sphere: centre at the origin, radius -1.
BoundingSphere3d MakeEmptySphere();

/// Grows the sphere just enough to hold the point, keeping the far side
/// fixed: an empty sphere (negative radius) becomes the point with radius 0;
/// a point outside at distance d moves the centre toward it by (d - r) / 2
/// and the radius grows by the same; a point inside changes nothing.
void GrowSphere(BoundingSphere3d& sphere, const Vec3d& point);
