#include "core/Plane3dNX.h"

Plane3dNX::Plane3dNX(const Vec3d& point) : Plane3d(Vec3d(-1.0, 0.0, 0.0), point) {}

Plane3dNX::~Plane3dNX() = default;

double Plane3dNX::GetSignedDistance(const Vec3d& p) const
{
    return offset_ - p.x;
}
