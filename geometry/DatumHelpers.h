#pragma once

#include "core/Vec3d.h"

namespace opensolid {

/// A unit vector perpendicular to v, from the cross product of v with the
/// coordinate axis along which v's component is smallest in magnitude. The
/// zero vector when |v|^2 <= 1e-24.
Vec3d UnitOrthogonal(const Vec3d& v);

}  // namespace opensolid
