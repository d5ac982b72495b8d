#include "geometry/PlaneProjection.h"

#include "geometry/PlaneFrame.h"

Vec2d ProjectToFrame(const Vec3d& p, const PlaneFrame& frame)
{
    const Vec3d d = p - frame.origin;
    return {d.Dot(frame.e1), d.Dot(frame.e2)};
}
