#include "api/BoundingSphere3d.h"

#include <limits>

#include "api/detail/PointTransform.h"

namespace Quorvix {

namespace {
constexpr double kLargest = std::numeric_limits<double>::max();
}

BoundingSphere3d::BoundingSphere3d() : center_(kLargest, kLargest, kLargest), radius_(0.0) {}

BoundingSphere3d::BoundingSphere3d(const Vec3d& centerPoint, double radius) : center_(centerPoint), radius_(radius) {}

Vec3d BoundingSphere3d::GetCenter() const { return center_; }
double BoundingSphere3d::GetRadius() const { return radius_; }

bool BoundingSphere3d::Contains(const Vec3d& p) const
{
    if (radius_ < 0.0)
        return false;
    return detail::Sub(p, center_).GetSquaredLength() <= radius_ * radius_;
}

bool BoundingSphere3d::Intersects(const BoundingSphere3d& s) const
{
    if (radius_ < 0.0 || s.radius_ < 0.0)
        return false;
    const double reach = s.radius_ + radius_;
    return detail::Sub(center_, s.center_).GetSquaredLength() <= reach * reach;
}

}  // namespace Quorvix
