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
        perpendicular = v.Cross(Vec3d(1.0, 0.0, 0.0));
    } else if (ay <= az) {
        perpendicular = v.Cross(Vec3d(0.0, 1.0, 0.0));
    } else {
        perpendicular = v.Cross(Vec3d(0.0, 0.0, 1.0));
    }
    perpendicular.Normalize();
    return perpendicular;
}

}  // namespace opensolid
