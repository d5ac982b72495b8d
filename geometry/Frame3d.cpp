#include "geometry/Frame3d.h"

#include <limits>

#include "core/Plane3d.h"
#include "core/Tri3d.h"
#include "geometry/Axis3d.h"
#include "geometry/LineSeg3d.h"

Vec3d Frame3d::ToLocal(const Vec3d& point) const
{
    const Vec3d d = point - origin;
    return {d.Dot(xAxis), d.Dot(yAxis), d.Dot(zAxis)};
}

Vec3d Frame3d::ToLocalDirection(const Vec3d& direction) const
{
    return {direction.Dot(xAxis), direction.Dot(yAxis), direction.Dot(zAxis)};
}

Vec3d Frame3d::ToWorld(const Vec3d& local) const
{
    return origin + xAxis * local.x + yAxis * local.y + zAxis * local.z;
}

LineSeg3d Frame3d::ToLocal(const LineSeg3d& segment) const
{
    return {ToLocal(segment.start), ToLocal(segment.end)};
}

Tri3d Frame3d::ToLocal(const Tri3d& triangle) const
{
    return {ToLocal(triangle.first), ToLocal(triangle.second), ToLocal(triangle.third)};
}

Frame3d Frame3d::ToLocal(const Frame3d& frame) const
{
    return {ToLocal(frame.origin), ToLocalDirection(frame.xAxis), ToLocalDirection(frame.yAxis),
            ToLocalDirection(frame.zAxis)};
}

Axis3d Frame3d::ToLocal(const Axis3d& axis) const
{
    Vec3d direction = ToLocalDirection(axis.direction);
    direction.Normalize();
    return {direction, ToLocal(axis.origin)};
}

Plane3d Frame3d::ToLocal(const Plane3d& plane) const
{
    return Plane3d(ToLocalDirection(plane.GetNormal()), ToLocal(plane.GetOrigin()));
}

BoundingBox3d Frame3d::ToLocal(const BoundingBox3d& box) const
{
    BoundingBox3d result;
    // The corners of an empty box sit at +-max double; their local coordinates
    // would be infinite or not a number, so an empty box stays empty instead.
    if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z) {
        return result;
    }
    for (int i = 0; i < 8; ++i) {
        const Vec3d corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                           (i & 4) ? box.max.z : box.min.z);
        result.Extend(ToLocal(corner));
    }
    return result;
}
