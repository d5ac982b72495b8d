#include "core/Plane3dNZ.h"

Plane3dNZ::Plane3dNZ(const Vec3d& point) : Plane3d(Vec3d(0.0, 0.0, -1.0), point) {}

Plane3dNZ::~Plane3dNZ() = default;

double Plane3dNZ::GetSignedDistance(const Vec3d& p) const
{
    return offset_ - p.z;
}
