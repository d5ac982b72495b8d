#include "geometry/DatumHelpers.h"

#include <cmath>

namespace opensolid {

Vec3d UnitOrthogonal(const Vec3d& v)
{
    if (v.LengthSquared() <= 1e-24) {
        return {};
    }
    const double ax = std::fabs(v.x);
    const double ay = std::fabs(v.y);
    const double az = std::fabs(v.z);
    Vec3d perpendicular;
    if (ax <= ay && ax <= az) {
        perpendicular = Vec3d(1.0, 0.0, 0.0).Cross(v);
    } else if (ay <= az) {
        perpendicular = Vec3d(0.0, 1.0, 0.0).Cross(v);
    } else {
        perpendicular = Vec3d(0.0, 0.0, 1.0).Cross(v);
    }
    perpendicular.Normalize();
    return perpendicular;
}

}  // namespace opensolid
