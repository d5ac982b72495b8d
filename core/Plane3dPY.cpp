#include "core/Plane3dPY.h"

Plane3dPY::Plane3dPY(const Vec3d& point) : Plane3d(Vec3d(0.0, 1.0, 0.0), point) {}

Plane3dPY::~Plane3dPY() = default;

double Plane3dPY::GetSignedDistance(const Vec3d& p) const
{
    return offset_ + p.y;
}
