#include "geometry/EllipseArc3d.h"

#include <cmath>

#include "geometry/EllipseArcLength.h"
#include "geometry/SphereGrowth.h"

namespace {

constexpr int kIntervals = 48;
constexpr double kTiny = 1e-6;

}  // namespace

std::array<Vec3d, EllipseArc3d::S_SampleCount> EllipseArc3d::GetSampledPoints() const
{
    const Ellipse3d ellipse = GetEllipse();
    const double step = (endAngle - startAngle) / kIntervals;
    std::array<Vec3d, S_SampleCount> points;
    for (int i = 0; i < kIntervals; ++i) {
        points[static_cast<std::size_t>(i)] = ellipse.GetPointAt(startAngle + step * i);
    }
    // The end is evaluated at its own angle, not reached by adding steps.
    points[kIntervals] = ellipse.GetPointAt(endAngle);
    return points;
}

double EllipseArc3d::GetLength() const
{
    return SimpsonIntegrate(GetArcLengthDerivative(GetEllipse()), startAngle, endAngle, kIntervals);
}

BoundingBox3d EllipseArc3d::GetBoundingBox() const
{
    BoundingBox3d box;
    for (const Vec3d& p : GetSampledPoints()) {
        box.Extend(p);
    }
    return box;
}

BoundingSphere3d EllipseArc3d::GetBoundingSphere() const
{
    BoundingSphere3d sphere = MakeEmptySphere();
    for (const Vec3d& p : GetSampledPoints()) {
        GrowSphere(sphere, p);
    }
    return sphere;
}

std::pair<Vec3d, double> EllipseArc3d::GetCentroid() const
{
    const Ellipse3d ellipse = GetEllipse();
    const auto speed = GetArcLengthDerivative(ellipse);
    const double step = (endAngle - startAngle) / kIntervals;
    Vec3d sum;
    double total = 0.0;
    for (int i = 0; i < kIntervals; ++i) {
        const double a = step * i + startAngle;
        const double b = step * (i + 1) + startAngle;
        const double e = std::fabs(SimpsonIntegrate(speed, a, b));
        sum += ellipse.GetOffsetAt((a + b) * 0.5) * e;
        total += e;
    }
    if (!(total > kTiny)) {  // also an arc with non-finite angles
        return {Vec3d(), 0.0};
    }
    return {center + sum / total, total};
}
