#include "core/LineSeg2d.h"

namespace {

constexpr double kTolerance = 1e-6;

bool IsNearZero(double v)
{
    return v >= -kTolerance && v <= kTolerance;
}

}  // namespace

LineSeg2d::LineSeg2d(const Vec2d& p0, const Vec2d& p1)
{
    LineSeg2d::Set(p0, p1);
}

LineSeg2d::~LineSeg2d() = default;

void LineSeg2d::Set(const Vec2d& p0, const Vec2d& p1)
{
    end = p1;
    const Vec2d diff = p1 - p0;
    length = diff.Length();
    direction = length > 0.0 ? diff / length : diff;
    start = p0;
}

void LineSeg2d::CopyFrom(const Line2d& other)
{
    Line2d::CopyFrom(other);
}

void LineSeg2d::CopyFrom(const LineSeg2d& other)
{
    start = other.start;
    direction = other.direction;
    end = other.end;
    length = other.length;
}

void LineSeg2d::Translate(const Vec2d& offset)
{
    start += offset;
    end += offset;
}

double LineSeg2d::GetParameter(const Vec2d& p) const
{
    if (IsNearZero(length))
        return 0.0;
    return ((p.y - start.y) * direction.y + (p.x - start.x) * direction.x) / length;
}

Vec2d LineSeg2d::GetPoint(double t) const
{
    return {length * (t * direction.x) + start.x, length * (t * direction.y) + start.y};
}

bool LineSeg2d::Intersect(const Line2d& other, double& t) const
{
    double along = 0.0;
    if (!Line2d::Intersect(other, along))
        return false;
    t = along / length;
    return true;
}

double LineSeg2d::GetDistance(const Vec2d& p) const
{
    return (p - GetClosestPoint(p)).Length();
}

bool LineSeg2d::Crosses(const LineSeg2d& other) const
{
    double tA = 0.0;
    double tB = 0.0;
    if (!Line2d::Intersect(other, tA) || !other.Line2d::Intersect(*this, tB))
        return false;
    return kTolerance < tA && tA - length < -kTolerance && kTolerance < tB &&
           tB - other.length < -kTolerance;
}

bool LineSeg2d::Touches(const LineSeg2d& other) const
{
    double tA = 0.0;
    double tB = 0.0;
    if (!Line2d::Intersect(other, tA) || !other.Line2d::Intersect(*this, tB))
        return false;
    return -kTolerance <= tA && tA - length <= kTolerance && -kTolerance <= tB &&
           tB - other.length <= kTolerance;
}

Vec2d LineSeg2d::GetClosestPoint(const Vec2d& p) const
{
    if (IsNearZero(length))
        return start;
    double t = (p - start).Dot(direction);
    if (!(t < length))
        t = length;
    if (t < 0.0)
        t = 0.0;
    return start + direction * t;
}

double LineSeg2d::GetDistanceAlong(const Vec2d& p) const
{
    if (IsNearZero(length))
        return 0.0;
    return (p - start).Dot(direction);
}

Vec2d LineSeg2d::GetPointAtDistance(double t) const
{
    return start + direction * t;
}
