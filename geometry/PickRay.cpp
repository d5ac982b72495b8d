#include "geometry/PickRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Tri3d.h"
#include "geometry/DatumHelpers.h"
#include "geometry/Quad3d.h"

namespace geometry {

namespace {

constexpr double kTinySquared = 1e-24;

double Square(double v) { return v * v; }

}  // namespace

PickRay::PickRay(const Axis3d& axis_, double baseRadius_, double halfAngle_,
                 const Frame3d& viewFrame_, double nearDistance_)
    : axis(axis_),
      baseRadius(baseRadius_),
      baseRadiusSquared(baseRadius_ * baseRadius_),
      halfAngle(halfAngle_),
      viewFrame(viewFrame_),
      nearDistance(nearDistance_)
{
    if (halfAngle_ > 0.0) {
        sinHalfAngle = std::sin(halfAngle_);
        sinHalfAngleSquared = sinHalfAngle * sinHalfAngle;
    }
    const Vec3d& x = axis_.direction;
    const Vec3d y = opensolid::UnitOrthogonal(x);
    rayFrame = Frame3d(axis_.origin, x, y, x.Cross(y));
}

PickRay::PickRay(const Axis3d& axis_, double baseRadius_, double baseRadiusSquared_,
                 double halfAngle_, double sinHalfAngle_, double sinHalfAngleSquared_,
                 const Frame3d& rayFrame_, const Frame3d& viewFrame_, double nearDistance_)
    : axis(axis_),
      baseRadius(baseRadius_),
      baseRadiusSquared(baseRadiusSquared_),
      halfAngle(halfAngle_),
      sinHalfAngle(sinHalfAngle_),
      sinHalfAngleSquared(sinHalfAngleSquared_),
      rayFrame(rayFrame_),
      viewFrame(viewFrame_),
      nearDistance(nearDistance_)
{
}

bool PickRay::HasDirection() const
{
    // Without a direction every point would have lateral offset 0 and pass
    // the cone test; such a ray points nowhere and hits nothing.
    return axis.direction.LengthSquared() > kTinySquared &&
           rayFrame.xAxis.LengthSquared() > kTinySquared;
}

bool PickRay::PassesNearLimit(const Vec3d& world) const
{
    // Written as "at least" so that a depth that is not a number fails.
    return (viewFrame.origin - world).Dot(viewFrame.zAxis) >= nearDistance;
}

bool PickRay::PassesLocalNearLimit(const Vec3d& local) const
{
    const Vec3d eye = rayFrame.ToLocal(viewFrame.origin);
    const Vec3d viewZ = rayFrame.ToLocalDirection(viewFrame.zAxis);
    return (eye - local).Dot(viewZ) >= nearDistance;
}

bool PickRay::HitsLocalPoint(const Vec3d& p, Vec3d* hit) const
{
    if (!HasDirection() || !(p.x >= 0.0)) {
        return false;
    }
    const double lateralSquared = p.y * p.y + p.z * p.z;
    if (!(lateralSquared <=
          (p.x * p.x + lateralSquared) * sinHalfAngleSquared + baseRadiusSquared)) {
        return false;
    }
    if (!PassesLocalNearLimit(p)) {
        return false;
    }
    if (hit) *hit = rayFrame.ToWorld(p);
    return true;
}

bool PickRay::HitsPoint(const Vec3d& point, Vec3d* hit) const
{
    if (!HitsLocalPoint(rayFrame.ToLocal(point), nullptr)) {
        return false;
    }
    if (hit) *hit = point;
    return true;
}

bool PickRay::HitsLocalSegment(const Vec3d& a, const Vec3d& b, Vec3d* hit) const
{
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    const double lateralLength = dy * dy + dz * dz;
    if (lateralLength <= 1e-6) {
        // Along the axis (or a point): the end nearer the ray origin first.
        const Vec3d& first = (b.x >= a.x) ? a : b;
        const Vec3d& second = (b.x >= a.x) ? b : a;
        return HitsLocalPoint(first, hit) || HitsLocalPoint(second, hit);
    }
    const double t = -(dy * a.y + dz * a.z) / lateralLength;
    if (!(t >= 0.0 && t <= 1.0)) {
        return false;
    }
    return HitsLocalPoint(a + (b - a) * t, hit);
}

bool PickRay::HitsSegment(const LineSeg3d& segment, Vec3d* hit) const
{
    return HitsLocalSegment(rayFrame.ToLocal(segment.start), rayFrame.ToLocal(segment.end), hit);
}

bool PickRay::HitsLocalTriangle(const Tri3d& tri, bool edgesOnly, Vec3d* hit) const
{
    if (!HasDirection()) {
        return false;
    }
    const Vec3d& c0 = tri.first;
    const Vec3d& c1 = tri.second;
    const Vec3d& c2 = tri.third;
    if (edgesOnly) {
        bool found = false;
        double bestAlong = std::numeric_limits<double>::max();
        Vec3d best;
        const Vec3d* edges[3][2] = {{&c0, &c1}, {&c1, &c2}, {&c2, &c0}};
        for (const auto& edge : edges) {
            Vec3d h;
            if (HitsLocalSegment(*edge[0], *edge[1], &h)) {
                const double along = (h - axis.origin).Dot(axis.direction);
                if (!found || along < bestAlong) {
                    found = true;
                    bestAlong = along;
                    best = h;
                }
            }
        }
        if (found && hit) *hit = best;
        return found;
    }

    // Signed half-areas that the axis point (0, 0) forms with each edge in the
    // (y, z) plane; equal signs (zeros allowed) put the axis inside.
    const double a0 = 0.5 * (c1.y * c2.z - c1.z * c2.y);
    const double a1 = 0.5 * (c2.y * c0.z - c2.z * c0.y);
    const double a2 = 0.5 * (c0.y * c1.z - c0.z * c1.y);
    const bool allNonPositive = a0 <= 0.0 && a1 <= 0.0 && a2 <= 0.0;
    const bool allNonNegative = a0 >= 0.0 && a1 >= 0.0 && a2 >= 0.0;
    if (!allNonPositive && !allNonNegative) {
        return false;
    }
    const double sum = a0 + a1 + a2;
    if (sum == 0.0) {
        // The triangle is seen exactly edge-on: it covers no area around the
        // axis and has no single depth, so its face cannot be hit.
        return false;
    }
    const double t = (a0 * c0.x + a1 * c1.x + a2 * c2.x) / sum;
    const Vec3d h = rayFrame.origin + rayFrame.xAxis * t;
    if (!PassesNearLimit(h)) {
        return false;
    }
    if (hit) *hit = h;
    return true;
}

bool PickRay::HitsTriangle(const Tri3d& triangle, bool edgesOnly, Vec3d* hit) const
{
    return HitsLocalTriangle(rayFrame.ToLocal(triangle), edgesOnly, hit);
}

bool PickRay::HitsQuad(const Quad3d& quad, bool edgesOnly, Vec3d* hit) const
{
    if (edgesOnly) {
        for (int i = 0; i < 4; ++i) {
            if (HitsSegment(LineSeg3d(quad.corners[i], quad.corners[(i + 1) % 4]), hit)) {
                return true;
            }
        }
        return false;
    }
    for (const Tri3d& tri : quad.Triangulate()) {
        if (HitsTriangle(tri, false, hit)) {
            return true;
        }
    }
    return false;
}

bool PickRay::HitsSphere(const BoundingSphere3d& sphere, Vec3d* hit) const
{
    // A negative radius marks an empty sphere (a geometry without points).
    if (!HasDirection() || !(sphere.radius >= 0.0)) {
        return false;
    }
    Vec3d entry;
    if (axis.IntersectSphere(sphere.centre, sphere.radius, &entry, nullptr)) {
        // The line of sight meets the sphere: only its entry point counts.
        if (!PassesNearLimit(entry)) {
            return false;
        }
        if (hit) *hit = entry;
        return true;
    }
    const Vec3d offset = axis.origin - sphere.centre;
    Vec3d toward = offset - axis.direction * offset.Dot(axis.direction);
    toward.Normalize();
    return HitsPoint(sphere.centre + toward * sphere.radius, hit);
}

bool PickRay::HitsCylinder(const LineSeg3d& core, double radius, Vec3d* hit) const
{
    if (!HasDirection()) {
        return false;
    }
    Vec3d first;
    if (axis.IntersectCylinder(core, radius, &first, nullptr)) {
        if (hit) *hit = first;
        return true;
    }

    // The line of sight passes the cylinder: widen the pick region by the
    // radius and test the core segment against it.
    PickRay widened = *this;
    if (halfAngle > 0.0) {
        const double back = radius / sinHalfAngle;
        Vec3d d = axis.direction;
        d.Normalize();
        widened.axis = Axis3d(d, axis.origin - d * back);
        widened.rayFrame.origin = rayFrame.origin - d * back;
    } else {
        widened.baseRadius = baseRadius + radius;
        widened.baseRadiusSquared =
            baseRadiusSquared + 2.0 * baseRadius * radius + radius * radius;
    }
    Vec3d coreHit;
    if (!widened.HitsLocalSegment(widened.rayFrame.ToLocal(core.start),
                                  widened.rayFrame.ToLocal(core.end), &coreHit)) {
        return false;
    }
    if (hit) *hit = axis.ProjectPoint(coreHit) - axis.direction * (2.0 * radius);
    return true;
}

bool PickRay::MayHitLocalBox(const BoundingBox3d& box) const
{
    if (!HasDirection()) {
        return false;
    }
    if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z) {
        return false;  // empty: holds nothing
    }
    if (!(box.max.x >= 0.0)) {
        return false;
    }
    const double xFar = std::max(Square(box.min.x), Square(box.max.x));
    auto farNear = [](double lo, double hi, double& far, double& near) {
        far = std::max(Square(lo), Square(hi));
        near = (lo <= 0.0 && 0.0 <= hi) ? 0.0 : std::min(Square(lo), Square(hi));
    };
    double yFar = 0.0, yNear = 0.0, zFar = 0.0, zNear = 0.0;
    farNear(box.min.y, box.max.y, yFar, yNear);
    farNear(box.min.z, box.max.z, zFar, zNear);
    return (xFar + yFar + zFar) * sinHalfAngleSquared + baseRadiusSquared >= yNear + zNear;
}

bool PickRay::MayHitBox(const BoundingBox3d& box) const
{
    if (!HasDirection()) {
        return false;
    }
    return MayHitLocalBox(rayFrame.ToLocal(box));
}

bool PickRay::IsOccludedByTriangle(const Vec3d& point, const Tri3d& triangle) const
{
    Vec3d origin;
    Vec3d direction;
    if (baseRadius > 0.0) {
        direction = axis.direction;
        origin = point - axis.direction * (point - axis.origin).Dot(axis.direction);
    } else {
        origin = viewFrame.origin;
        direction = point - origin;
        direction.Normalize();
    }
    direction.Normalize();
    const PickRay thin(Axis3d(direction, origin), 1e-6, 0.0, viewFrame, nearDistance);
    Vec3d faceHit;
    if (!thin.HitsTriangle(triangle, false, &faceHit)) {
        return false;
    }
    return (point - origin).Dot(direction) - (faceHit - origin).Dot(direction) > 0.001;
}

PickRay PickRay::TransformedInto(const Frame3d& frame) const
{
    const Frame3d localRayFrame = frame.ToLocal(rayFrame);
    Vec3d direction = localRayFrame.xAxis;
    direction.Normalize();
    return PickRay(Axis3d(direction, localRayFrame.origin), baseRadius, baseRadiusSquared,
                   halfAngle, sinHalfAngle, sinHalfAngleSquared, localRayFrame,
                   frame.ToLocal(viewFrame), nearDistance);
}

}  // namespace geometry
