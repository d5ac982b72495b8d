#include "geometry/PickBeam.h"

#include <limits>
#include <utility>

#include "core/Tri3d.h"
#include "geometry/CuboidGeometry.h"
#include "geometry/Quad3d.h"

namespace geometry {

namespace {

constexpr double kInsideTolerance = 1e-6;

}  // namespace

PickBeam::PickBeam() : nearDistance(std::numeric_limits<double>::infinity()) {}

PickBeam::PickBeam(const std::array<Plane3d, 4>& sidePlanes_, const std::array<Axis3d, 4>& cornerRays_,
                   const Frame3d& viewFrame_, double nearDistance_, bool crossing_,
                   const CuboidGeometry* sectionBox)
    : sidePlanes(sidePlanes_),
      cornerRays(cornerRays_),
      viewFrame(viewFrame_),
      nearDistance(nearDistance_),
      crossing(crossing_),
      sectionBox_(sectionBox ? new CuboidGeometry(*sectionBox) : nullptr)
{
}

PickBeam::PickBeam(const PickBeam& other)
    : sidePlanes(other.sidePlanes),
      cornerRays(other.cornerRays),
      viewFrame(other.viewFrame),
      nearDistance(other.nearDistance),
      crossing(other.crossing),
      sectionBox_(other.sectionBox_ ? new CuboidGeometry(*other.sectionBox_) : nullptr)
{
}

PickBeam::PickBeam(PickBeam&& other) noexcept
    : sidePlanes(other.sidePlanes),
      cornerRays(other.cornerRays),
      viewFrame(other.viewFrame),
      nearDistance(other.nearDistance),
      crossing(other.crossing),
      sectionBox_(std::move(other.sectionBox_))
{
}

PickBeam& PickBeam::operator=(const PickBeam& other)
{
    if (this != &other) {
        // Copy first so that a failing copy leaves this beam as it was.
        std::unique_ptr<CuboidGeometry> box(
            other.sectionBox_ ? new CuboidGeometry(*other.sectionBox_) : nullptr);
        sidePlanes = other.sidePlanes;
        cornerRays = other.cornerRays;
        viewFrame = other.viewFrame;
        nearDistance = other.nearDistance;
        crossing = other.crossing;
        sectionBox_ = std::move(box);
    }
    return *this;
}

PickBeam& PickBeam::operator=(PickBeam&& other) noexcept
{
    if (this != &other) {
        sidePlanes = other.sidePlanes;
        cornerRays = other.cornerRays;
        viewFrame = other.viewFrame;
        nearDistance = other.nearDistance;
        crossing = other.crossing;
        sectionBox_ = std::move(other.sectionBox_);
    }
    return *this;
}

PickBeam::~PickBeam() = default;

bool PickBeam::IsExcluded(const Vec3d& point) const
{
    const double viewDepth = (viewFrame.origin - point).Dot(viewFrame.zAxis);
    if (nearDistance > viewDepth) {
        return true;
    }
    return sectionBox_ && !sectionBox_->ContainsPoint(point);
}

bool PickBeam::ContainsPoint(const Vec3d& point) const
{
    if (IsExcluded(point)) {
        return false;
    }
    for (const Plane3d& plane : sidePlanes) {
        if (!(plane.GetSignedDistance(point) <= kInsideTolerance)) {
            return false;
        }
    }
    return true;
}

double PickBeam::DistanceOutside(const Vec3d& point) const
{
    double largest = 0.0;
    for (const Plane3d& plane : sidePlanes) {
        const double d = plane.GetSignedDistance(point);
        if (d > largest) largest = d;
    }
    return largest;
}

bool PickBeam::SelectsSphere(const BoundingSphere3d& sphere) const
{
    const double viewDepth = (viewFrame.origin - sphere.centre).Dot(viewFrame.zAxis);
    if (nearDistance > viewDepth || (sectionBox_ && !sectionBox_->ContainsPoint(sphere.centre))) {
        return false;
    }
    const double limit = crossing ? sphere.radius : -sphere.radius;
    for (const Plane3d& plane : sidePlanes) {
        if (!(plane.GetSignedDistance(sphere.centre) <= limit)) {
            return false;
        }
    }
    return true;
}

bool PickBeam::SelectsSegment(const LineSeg3d& segment) const
{
    return SelectsSegment(segment.start, segment.end);
}

bool PickBeam::SelectsSegment(const Vec3d& start, const Vec3d& end) const
{
    if (!crossing) {
        return ContainsPoint(start) && ContainsPoint(end);
    }
    if (ContainsPoint(start) || ContainsPoint(end)) {
        return true;
    }
    for (const Plane3d& plane : sidePlanes) {
        Vec3d crossingPoint;
        const int side = plane.ClassifySegment(start, end, crossingPoint);
        if ((side == Plane3d::S_CrossesFrontToBack || side == Plane3d::S_CrossesBackToFront) &&
            ContainsPoint(crossingPoint)) {
            return true;
        }
    }
    return false;
}

bool PickBeam::TriangleEdgesIntersect(const Tri3d& triangle, bool edgesOnly) const
{
    const Vec3d& c0 = triangle.first;
    const Vec3d& c1 = triangle.second;
    const Vec3d& c2 = triangle.third;
    if (!crossing) {
        return ContainsPoint(c0) && ContainsPoint(c1) && ContainsPoint(c2);
    }
    if (SelectsSegment(c0, c1) || SelectsSegment(c1, c2) || SelectsSegment(c2, c0)) {
        return true;
    }
    if (edgesOnly) {
        return false;
    }
    if (!(0.5 * (c1 - c0).Cross(c2 - c0).Length() > 1e-6)) {
        return false;
    }
    // A rectangle wholly inside one large triangle touches none of its edges:
    // the corner rays then pass through the triangle.
    for (const Axis3d& ray : cornerRays) {
        Vec3d point;
        if (ray.CrossesTriangle(triangle, point) && !IsExcluded(point)) {
            return true;
        }
    }
    return false;
}

bool PickBeam::SelectsQuad(const Quad3d& quad, bool edgesOnly) const
{
    for (const Tri3d& tri : quad.Triangulate()) {
        if (TriangleEdgesIntersect(tri, edgesOnly)) {
            return true;
        }
    }
    return false;
}

bool PickBeam::OverlapsBox(const BoundingBox3d& box) const
{
    if (box.min.x > box.max.x || box.min.y > box.max.y || box.min.z > box.max.z) {
        return false;  // empty: holds nothing
    }
    for (const Plane3d& plane : sidePlanes) {
        bool someCornerInside = false;
        for (int i = 0; i < 8 && !someCornerInside; ++i) {
            const Vec3d corner((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                               (i & 4) ? box.max.z : box.min.z);
            someCornerInside = plane.GetSignedDistance(corner) <= kInsideTolerance;
        }
        if (!someCornerInside) {
            return false;
        }
    }
    return true;
}

PickBeam PickBeam::TransformedInto(const Frame3d& frame) const
{
    PickBeam result;
    for (int i = 0; i < 4; ++i) {
        result.sidePlanes[i] = frame.ToLocal(sidePlanes[i]);
        result.cornerRays[i] = frame.ToLocal(cornerRays[i]);
    }
    result.viewFrame = frame.ToLocal(viewFrame);
    result.nearDistance = nearDistance;
    result.crossing = crossing;
    if (sectionBox_) {
        std::array<Vec3d, 8> corners;
        for (int i = 0; i < 8; ++i) {
            corners[i] = frame.ToLocal(sectionBox_->GetCorner(i));
        }
        result.sectionBox_ = std::make_unique<CuboidGeometry>(corners);
    }
    return result;
}

}  // namespace geometry
