#include "geometry/SphereGrowth.h"

BoundingSphere3d MakeEmptySphere() { return BoundingSphere3d(Vec3d(), -1.0); }

void GrowSphere(BoundingSphere3d& sphere, const Vec3d& point)
{
    if (sphere.radius < 0.0) {
        sphere.centre = point;
        sphere.radius = 0.0;
        return;
    }
    const Vec3d toPoint = point - sphere.centre;
    const double d = toPoint.Length();
    if (d > sphere.radius) {
        // d > radius >= 0, so the division is safe.
        const double half = (d - sphere.radius) / 2.0;
        sphere.radius += half;
        sphere.centre += toPoint * (half / d);
    }
}
