#include "core/Plane3dPZ.h"

Plane3dPZ::Plane3dPZ(const Vec3d& point) : Plane3d(Vec3d(0.0, 0.0, 1.0), point) {}

Plane3dPZ::~Plane3dPZ() = default;

double Plane3dPZ::GetSignedDistance(const Vec3d& p) const
{
    return offset_ + p.z;
}
