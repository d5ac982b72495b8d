#pragma once

// Datums are kept as `PlaneFrame` values (origin, two axes, normal,
// handedness); the frame built from an origin and two axes is the
// `PlaneFrame` constructor itself. This file adds the plane datum.

#include "core/Vec3d.h"
#include "geometry/PlaneFrame.h"

namespace opensolid {

/// The plane through `point` with the given normal: origin the point, e1 =
/// `UnitOrthogonal(normal)`, e2 = normal × e1, the normal kept as given (not
/// scaled to unit length) and handedness 1. A zero normal gives zero axes.
PlaneFrame PlaneThroughPoint(const Vec3d& point, const Vec3d& normal);

}  // namespace opensolid
