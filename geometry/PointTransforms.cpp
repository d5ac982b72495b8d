#include "geometry/PointTransforms.h"

#include "core/Matrix4d.h"
#include "geometry/Axis3d.h"

namespace geometry {

Vec3d TransformPointAbout(const Vec3d& p, const Vec3d& centre, const Matrix4d& m)
{
    const double* v = m.Data();
    const Vec3d d = p - centre;
    const double w = d.x * v[3] + d.y * v[7] + d.z * v[11] + v[15];
    const Vec3d moved(d.x * v[0] + d.y * v[4] + d.z * v[8] + v[12],
                      d.x * v[1] + d.y * v[5] + d.z * v[9] + v[13],
                      d.x * v[2] + d.y * v[6] + d.z * v[10] + v[14]);
    return centre + moved / w;
}

Vec3d ScalePointAlong(const Vec3d& p, const Axis3d& axis, double factor)
{
    const double s = (p - axis.origin).Dot(axis.direction) * (factor - 1.0);
    return p + axis.direction * s;
}

}  // namespace geometry
