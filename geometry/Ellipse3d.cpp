#include "geometry/Ellipse3d.h"

#include <cmath>
#include <numbers>

#include "core/Plane3d.h"
#include "geometry/EllipseArcLength.h"
#include "geometry/SphereGrowth.h"

namespace {

constexpr int kLengthIntervals = 48;
constexpr double kTiny = 1e-6;

}  // namespace

Vec3d Ellipse3d::GetOffsetAt(double angle) const
{
    return firstAxis * std::cos(angle) + secondAxis * std::sin(angle);
}

Vec3d Ellipse3d::GetPointAt(double angle) const { return center + GetOffsetAt(angle); }

double Ellipse3d::GetLength() const
{
    return SimpsonIntegrate(GetArcLengthDerivative(*this), 0.0, 2.0 * std::numbers::pi, kLengthIntervals);
}

BoundingBox3d Ellipse3d::GetBoundingBox() const
{
    const Vec3d extent(GetExtremeOffset(Vec3d(1.0, 0.0, 0.0)).x, GetExtremeOffset(Vec3d(0.0, 1.0, 0.0)).y,
                       GetExtremeOffset(Vec3d(0.0, 0.0, 1.0)).z);
    return BoundingBox3d(center - extent, center + extent);
}

BoundingSphere3d Ellipse3d::GetBoundingSphere() const
{
    BoundingSphere3d sphere = MakeEmptySphere();
    GrowSphere(sphere, center + firstAxis + secondAxis);
    GrowSphere(sphere, center + firstAxis - secondAxis);
    GrowSphere(sphere, center - firstAxis + secondAxis);
    GrowSphere(sphere, center - firstAxis - secondAxis);
    return sphere;
}

Vec3d Ellipse3d::GetExtremeOffset(const Vec3d& d) const
{
    const Vec2d c = ProjectOntoBasis(firstAxis, secondAxis, d);
    if (std::sqrt(c.x * c.x + c.y * c.y) <= kTiny) {
        return Vec3d();
    }
    // The offset at t has the dot product cos(t) (A . d) + sin(t) (B . d)
    // with d, largest at t = atan2(B . d, A . d); A . d and B . d are written
    // through d's coefficients (x, y) = r (cos(phi), sin(phi)) in the basis.
    const double phi = std::atan2(c.y, c.x);
    const double aa = firstAxis.LengthSquared();
    const double bb = secondAxis.LengthSquared();
    const double ab = firstAxis.Dot(secondAxis);
    const double angle = std::atan2(bb * std::sin(phi) + ab * std::cos(phi), aa * std::cos(phi) + ab * std::sin(phi));
    const Vec3d o = GetOffsetAt(angle);
    // c is not tiny, so d is not zero.
    return d * (o.Dot(d) / d.LengthSquared());
}

Vec3d Ellipse3d::GetFurthestPointProjection(const Vec3d& d) const
{
    const double dd = d.LengthSquared();
    if (dd == 0.0) {
        // No direction to project onto.
        return Vec3d();
    }
    return GetExtremeOffset(d) + d * (center.Dot(d) / dd);
}

Vec3d Ellipse3d::GetOffsetAtAngleOf(const Vec3d& w) const
{
    const Vec2d c = ProjectOntoBasis(firstAxis, secondAxis, w);
    if (std::sqrt(c.x * c.x + c.y * c.y) <= kTiny) {
        return Vec3d();
    }
    return GetOffsetAt(std::atan2(c.y, c.x));
}
