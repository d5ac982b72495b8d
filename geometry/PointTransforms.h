#pragma once

#include "core/Matrix4Fwd.h"
#include "core/Vec3d.h"

struct Axis3d;

// The point mappings of the transformable interface, shared by the kinds that
// transform their points one by one.

namespace geometry {

/// c + (row vector (p - c, 1) times m) divided by its fourth component.
Vec3d TransformPointAbout(const Vec3d& p, const Vec3d& centre, const Matrix4d& m);

/// p + ((p - origin) . d) (factor - 1) d, with d the axis direction as given.
Vec3d ScalePointAlong(const Vec3d& p, const Axis3d& axis, double factor);

}  // namespace geometry
