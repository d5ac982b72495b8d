#include "core/Plane3dNY.h"

Plane3dNY::Plane3dNY(const Vec3d& point) : Plane3d(Vec3d(0.0, -1.0, 0.0), point) {}

Plane3dNY::~Plane3dNY() = default;

double Plane3dNY::GetSignedDistance(const Vec3d& p) const
{
    return offset_ - p.y;
}
