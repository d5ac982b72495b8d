#include "core/Plane3dPX.h"

Plane3dPX::Plane3dPX(const Vec3d& point) : Plane3d(Vec3d(1.0, 0.0, 0.0), point) {}

Plane3dPX::~Plane3dPX() = default;

double Plane3dPX::GetSignedDistance(const Vec3d& p) const
{
    return offset_ + p.x;
}
