#include "geometry/LineMeasures.h"

#include <cmath>
#include <numbers>

#include "core/Plane3d.h"

namespace {

constexpr double kTiny = 1e-6;

}  // namespace

double GetDistanceToSegment(const Vec3d& a, const Vec3d& b, const Vec3d& p)
{
    const Vec3d u = (b - a).Normalized();
    const double length = (b - a).Length();
    const double t = (p - a).Dot(u);
    if (t <= 0.0) {
        return (p - a).Length();
    }
    if (t < length) {
        return (p - (a + u * t)).Length();
    }
    return (p - b).Length();
}

double GetDistanceToLine(const Vec3d& a, const Vec3d& b, const Vec3d& p)
{
    const Vec3d u = (b - a).Normalized();
    const Vec3d w = p - a;
    return (u * w.Dot(u) - w).Length();
}

Vec3d ClosestPointOnLineToLine(const Vec3d& a, Vec3d& d1, const Vec3d& b, Vec3d& d2)
{
    d1.Normalize();
    d2.Normalize();
    Vec3d n = d1.Cross(d2);
    const double nLength = n.Length();
    const double phi = std::fabs(std::atan2(nLength, d1.Dot(d2)));
    // A zero direction gives phi = 0 and so counts as parallel.
    if (std::fabs(phi) <= kTiny || std::fabs(phi - std::numbers::pi) <= kTiny) {
        return a;
    }
    n = n / nLength;
    const double h = n.Dot(a);
    const Vec2d inA = ProjectOntoBasis(d1, d2, a);
    const Vec2d inB = ProjectOntoBasis(d1, d2, b);
    // Along d2 and n the point keeps a's coordinates; along d1 it takes b's,
    // which makes the joining vector perpendicular to both lines.
    return d1 * inB.x + d2 * inA.y + n * h;
}
