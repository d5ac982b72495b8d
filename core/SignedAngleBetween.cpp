#include "core/SignedAngleBetween.h"

#include <cmath>

double SignedAngleBetween(const Vec3d& a, const Vec3d& b)
{
    const Vec3d cross = a.Cross(b);
    const double angle = std::atan2(cross.Length(), a.Dot(b));
    return cross.y < 0.0 ? -angle : angle;
}
