#include "api/LineSeg3d.h"

#include "api/BoundingBox3d.h"
#include "api/detail/PointTransform.h"

namespace Quorvix {

using namespace detail;

LineSeg3d::LineSeg3d() = default;
LineSeg3d::LineSeg3d(const Vec3d& start, const Vec3d& end) : start_(start), end_(end) {}

Vec3d LineSeg3d::GetStartPoint() const { return start_; }
Vec3d LineSeg3d::GetEndPoint() const { return end_; }
void LineSeg3d::SetStartPoint(const Vec3d& start) { start_ = start; }
void LineSeg3d::SetEndPoint(const Vec3d& end) { end_ = end; }

double LineSeg3d::GetLength() const { return Sub(end_, start_).GetLength(); }
double LineSeg3d::GetSquaredLength() const { return Sub(end_, start_).GetSquaredLength(); }
Vec3d LineSeg3d::GetMidpoint() const { return Add(start_, Scale(Sub(end_, start_), 0.5)); }
BoundingBox3d LineSeg3d::GetBoundingBox() const { return start_.Hull(end_); }

LineSeg3d LineSeg3d::TranslatedBy(const Vec3d& displacement) const
{
    return LineSeg3d(Add(start_, displacement), Add(end_, displacement));
}

LineSeg3d LineSeg3d::ScaledAbout(const Vec3d& point, double scale) const
{
    return LineSeg3d(ScaleAbout(start_, point, scale), ScaleAbout(end_, point, scale));
}

LineSeg3d LineSeg3d::ScaledAlong(const Axis3d& axis, double scale) const
{
    return LineSeg3d(ScaleAlong(start_, axis, scale), ScaleAlong(end_, axis, scale));
}

LineSeg3d LineSeg3d::RotatedAbout(const Axis3d& axis, double angleInRadians) const
{
    const AxisRotation rotation(axis, angleInRadians);
    return LineSeg3d(rotation.Apply(start_), rotation.Apply(end_));
}

}  // namespace Quorvix
