#include "geometry/Axis3d.h"

#include <cmath>

#include "core/Plane3d.h"
#include "core/Tri3d.h"
#include "geometry/LineSeg3d.h"

namespace {

constexpr double kTiny = 1e-6;

bool IsTiny(double value) { return value >= -kTiny && value <= kTiny; }

}  // namespace

Axis3d::Axis3d(const Vec3d& dir, const Vec3d& org) : direction(dir.Normalized()), origin(org) {}

Vec3d Axis3d::ProjectPoint(const Vec3d& point) const
{
    return origin + direction * (point - origin).Dot(direction);
}

Vec3d Axis3d::GetClosestPointToAxis(const Axis3d& other) const
{
    const double t = direction.Dot(other.direction);
    const double u = t * t - 1.0;
    // A zero direction on either side gives t = 0, u = -1 and s = 0: the
    // origin, without a division by zero.
    if (IsTiny(u)) {
        return origin;
    }
    const Vec3d between = other.origin - origin;
    const double s = (between.Dot(other.direction) * t - between.Dot(direction)) / u;
    return origin + direction * s;
}

bool Axis3d::IntersectPlane(const Plane3d& plane, Vec3d* point) const
{
    const double b = plane.GetNormal().Dot(direction);
    if (IsTiny(b)) {
        return false;
    }
    if (point) {
        *point = origin - direction * (plane.GetSignedDistance(origin) / b);
    }
    return true;
}

bool Axis3d::IntersectSphere(const Vec3d& centre, double radius, Vec3d* entry, Vec3d* exit) const
{
    const Vec3d foot = ProjectPoint(centre);
    const double footDistanceSquared = (foot - centre).LengthSquared();
    const double radiusSquared = radius * radius;
    if (radiusSquared < footDistanceSquared) {
        return false;
    }
    const double m = std::sqrt(radiusSquared - footDistanceSquared);
    if (entry) *entry = foot - direction * m;
    if (exit) *exit = foot + direction * m;
    return true;
}

bool Axis3d::IntersectCylinder(const LineSeg3d& core, double radius, Vec3d* first,
                               Vec3d* second) const
{
    Vec3d u = core.end - core.start;
    const double length = u.Normalize();
    if (!(length > 1e-12) || direction.LengthSquared() <= 1e-24) {
        return false;
    }
    const double radiusSquared = radius * radius;
    bool found = false;
    double tMin = 0.0;
    double tMax = 0.0;
    auto take = [&](double t) {
        if (!found) {
            tMin = tMax = t;
            found = true;
        } else {
            if (t < tMin) tMin = t;
            if (t > tMax) tMax = t;
        }
    };

    // Side: solve |offset + t dir|^2 = r^2 for the parts across the core.
    const Vec3d rel = origin - core.start;
    const Vec3d relAcross = rel - u * rel.Dot(u);
    const Vec3d dirAcross = direction - u * direction.Dot(u);
    const double a = dirAcross.LengthSquared();
    if (a > 1e-24) {
        const double b = 2.0 * relAcross.Dot(dirAcross);
        const double c = relAcross.LengthSquared() - radiusSquared;
        const double disc = b * b - 4.0 * a * c;
        if (disc >= 0.0) {
            const double root = std::sqrt(disc);
            for (const double t : {(-b - root) / (2.0 * a), (-b + root) / (2.0 * a)}) {
                const double h = (rel + direction * t).Dot(u);
                if (h >= 0.0 && h <= length) {
                    take(t);
                }
            }
        }
    }

    // End discs: only a line that is not parallel to them can cross them.
    const double along = direction.Dot(u);
    if (std::fabs(along) > 1e-12) {
        for (const Vec3d& centre : {core.start, core.end}) {
            const double t = (centre - origin).Dot(u) / along;
            const Vec3d p = origin + direction * t;
            if ((p - centre).LengthSquared() <= radiusSquared) {
                take(t);
            }
        }
    }

    if (!found) {
        return false;
    }
    if (first) *first = origin + direction * tMin;
    if (second) *second = origin + direction * tMax;
    return true;
}

bool Axis3d::CrossesTriangle(const Tri3d& triangle, Vec3d& point) const
{
    auto across = [&](const Vec3d& corner) {
        const Vec3d d = corner - origin;
        return d - direction * d.Dot(direction);
    };
    const Vec3d o0 = across(triangle.first);
    const Vec3d o1 = across(triangle.second);
    const Vec3d o2 = across(triangle.third);
    // Triple products of the edge offsets with the direction; each is the
    // weight of the corner opposite to that edge.
    const double w2 = o0.Cross(o1).Dot(direction);
    const double w0 = o1.Cross(o2).Dot(direction);
    const double w1 = o2.Cross(o0).Dot(direction);
    const bool allPositive = w0 > 0.0 && w1 > 0.0 && w2 > 0.0;
    const bool allNegative = w0 < 0.0 && w1 < 0.0 && w2 < 0.0;
    if (!allPositive && !allNegative) {
        return false;
    }
    const double sum = w0 + w1 + w2;
    point = (triangle.first * w0 + triangle.second * w1 + triangle.third * w2) / sum;
    return true;
}

Vec3d ClosestPointOfSegmentToLine(const Vec3d& s0, const Vec3d& s1, const Vec3d& origin,
                                  const Vec3d& direction)
{
    Vec3d u = s1 - s0;
    const double length = u.Normalize();
    if (!(length >= 1e-6)) {
        return s0;
    }
    // Closest points of two lines: s0 + s u and origin + t w.
    const Vec3d r = s0 - origin;
    const double b = u.Dot(direction);
    const double d = u.Dot(r);
    const double e = direction.Dot(r);
    const double denom = 1.0 - b * b;
    double s = 0.0;
    if (denom > 1e-12) {
        s = (b * e - d) / denom;
    } else {
        s = -d;  // parallel: any point will do, take the foot of the origin
    }
    if (s < 0.0) s = 0.0;
    if (s > length) s = length;
    return s0 + u * s;
}
