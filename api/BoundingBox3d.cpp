#include "api/BoundingBox3d.h"

#include <limits>

namespace Quorvix {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

bool AllLessOrEqual(const Vec3d& a, const Vec3d& b)
{
    return a.GetX() <= b.GetX() && a.GetY() <= b.GetY() && a.GetZ() <= b.GetZ();
}

Vec3d Shifted(const Vec3d& v, double by) { return Vec3d(v.GetX() + by, v.GetY() + by, v.GetZ() + by); }

// Per axis: the candidate where it is smaller, else the box's own value (so a
// NaN comparison keeps the box's value).
Vec3d PickLess(const Vec3d& candidate, const Vec3d& own)
{
    return Vec3d(candidate.GetX() < own.GetX() ? candidate.GetX() : own.GetX(),
                 candidate.GetY() < own.GetY() ? candidate.GetY() : own.GetY(),
                 candidate.GetZ() < own.GetZ() ? candidate.GetZ() : own.GetZ());
}

Vec3d PickGreater(const Vec3d& candidate, const Vec3d& own)
{
    return Vec3d(candidate.GetX() > own.GetX() ? candidate.GetX() : own.GetX(),
                 candidate.GetY() > own.GetY() ? candidate.GetY() : own.GetY(),
                 candidate.GetZ() > own.GetZ() ? candidate.GetZ() : own.GetZ());
}

}  // namespace

BoundingBox3d::BoundingBox3d()
    : min_(kLargest, kLargest, kLargest), max_(-kLargest, -kLargest, -kLargest)
{
}

BoundingBox3d::BoundingBox3d(const Vec3d& min, const Vec3d& max) : min_(min), max_(max) {}

Vec3d BoundingBox3d::GetMin() const { return min_; }
Vec3d BoundingBox3d::GetMax() const { return max_; }
double BoundingBox3d::GetXMin() const { return min_.GetX(); }
double BoundingBox3d::GetXMax() const { return max_.GetX(); }
double BoundingBox3d::GetYMin() const { return min_.GetY(); }
double BoundingBox3d::GetYMax() const { return max_.GetY(); }
double BoundingBox3d::GetZMin() const { return min_.GetZ(); }
double BoundingBox3d::GetZMax() const { return max_.GetZ(); }

bool BoundingBox3d::Contains(const Vec3d& p) const { return AllLessOrEqual(min_, p) && AllLessOrEqual(p, max_); }

bool BoundingBox3d::Contains(const Vec3d& p, double tolerance) const
{
    return AllLessOrEqual(Shifted(min_, -tolerance), p) && AllLessOrEqual(p, Shifted(max_, tolerance));
}

bool BoundingBox3d::Contains(const BoundingBox3d& b) const
{
    return AllLessOrEqual(min_, b.min_) && AllLessOrEqual(b.max_, max_);
}

bool BoundingBox3d::Contains(const BoundingBox3d& b, double tolerance) const
{
    return AllLessOrEqual(Shifted(min_, -tolerance), b.min_) && AllLessOrEqual(b.max_, Shifted(max_, tolerance));
}

bool BoundingBox3d::Overlaps(const BoundingBox3d& b) const { return Overlaps(b, 0.0); }

bool BoundingBox3d::Overlaps(const BoundingBox3d& b, double tolerance) const
{
    return AllLessOrEqual(min_, Shifted(b.max_, tolerance)) && AllLessOrEqual(b.min_, Shifted(max_, tolerance));
}

BoundingBox3d BoundingBox3d::Hull(const Vec3d& p) const
{
    return BoundingBox3d(PickLess(p, min_), PickGreater(p, max_));
}

BoundingBox3d BoundingBox3d::Hull(const BoundingBox3d& b) const
{
    return BoundingBox3d(PickLess(b.min_, min_), PickGreater(b.max_, max_));
}

Vec3d BoundingBox3d::GetCenter() const
{
    return Vec3d(min_.GetX() + (max_.GetX() - min_.GetX()) * 0.5, min_.GetY() + (max_.GetY() - min_.GetY()) * 0.5,
                 min_.GetZ() + (max_.GetZ() - min_.GetZ()) * 0.5);
}

}  // namespace Quorvix
