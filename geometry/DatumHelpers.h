#pragma once

#include "core/Vec3d.h"

namespace opensolid {

/// A unit vector perpendicular to v: the coordinate axis along which v's
/// component is smallest in magnitude, crossed with v (axis x v). The zero
/// vector when |v|^2 <= 1e-24.
Vec3d UnitOrthogonal(const Vec3d& v);

}  // namespace opensolid
