#include "geometry/LineSeg3d.h"

#include "geometry/Axis3d.h"
#include "geometry/LineMeasures.h"

namespace {

constexpr double kTiny = 1e-6;

bool IsTiny(double length) { return length >= -kTiny && length <= kTiny; }

}  // namespace

double LineSeg3d::GetLength() const { return (end - start).Length(); }

Vec3d LineSeg3d::GetDirection() const { return (end - start).Normalized(); }

Vec3d LineSeg3d::Midpoint() const
{
    return Vec3d(start.x + (end.x - start.x) * 0.5, start.y + (end.y - start.y) * 0.5,
                 start.z + (end.z - start.z) * 0.5);
}

Vec3d LineSeg3d::GetPointAtDistance(double s) const { return start + GetDirection() * s; }

double LineSeg3d::GetProjectionParameter(const Vec3d& p) const
{
    if (IsTiny(GetLength())) {
        return 0.0;
    }
    return (p - start).Dot(GetDirection());
}

Vec3d LineSeg3d::GetClosestPoint(const Vec3d& p) const
{
    const Vec3d d = end - start;
    const double length = d.Length();
    if (IsTiny(length)) {
        return start;
    }
    const Vec3d u = d / length;
    double t = (p - start).Dot(u);
    t = t < length ? t : length;
    t = t > 0.0 ? t : 0.0;
    return start + u * t;
}

Vec3d LineSeg3d::GetClosestPointToLine(const Vec3d& q, const Vec3d& d) const
{
    Vec3d own = GetDirection();
    Vec3d other = d;
    return GetClosestPoint(ClosestPointOnLineToLine(start, own, q, other));
}

Axis3d LineSeg3d::GetAxis() const { return Axis3d(GetDirection(), start); }
