#include "core/Line2d.h"

#include <cmath>

namespace {

constexpr double kTolerance = 1e-6;

}  // namespace

Line2d::~Line2d() = default;

void Line2d::Set(const Vec2d& p0, const Vec2d& p1)
{
    start = p0;
    direction = p1 - p0;
    const double len = direction.Length();
    if (len > 0.0)
        direction *= 1.0 / len;
}

void Line2d::CopyFrom(const Line2d& other)
{
    start = other.start;
    direction = other.direction;
}

void Line2d::Translate(const Vec2d& offset)
{
    start += offset;
}

double Line2d::GetParameter(const Vec2d& p) const
{
    const double lenSq = direction.x * direction.x + direction.y * direction.y;
    if (lenSq >= -kTolerance && lenSq <= kTolerance)
        return 0.0;
    return (p.y - start.y) * direction.y + (p.x - start.x) * direction.x;
}

Vec2d Line2d::GetPoint(double t) const
{
    return start + direction * t;
}

bool Line2d::Intersect(const Line2d& other, double& t) const
{
    const Vec2d& a = direction;
    const Vec2d& b = other.direction;
    if ((a.x == 0.0 && a.y == 0.0) || (b.x == 0.0 && b.y == 0.0))
        return false;
    if (std::fabs(b.y * a.x - b.x * a.y) < kTolerance)
        return false;

    // Closest-approach form of the two-line intersection; for non-parallel
    // lines it is the exact meeting point, measured along this line.
    const Vec2d w = other.start - start;
    const double e = a.Dot(b);
    const double f = b.Dot(b);
    t = (w.Dot(b) * e - w.Dot(a) * f) / (e * e - a.Dot(a) * f);
    return true;
}

double Line2d::GetDistance(const Vec2d& p) const
{
    if (direction.x == 0.0 && direction.y == 0.0)
        return (p - start).Length();

    // Not divided by the direction's length: that is 1 for any line set from
    // two distinct points.
    const double x1 = start.x;
    const double y1 = start.y;
    const double x2 = start.x + direction.x;
    const double y2 = start.y + direction.y;
    return std::fabs((y2 - y1) * p.x - (x2 - x1) * p.y + x2 * y1 - y2 * x1);
}
