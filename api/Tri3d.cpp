#include "api/Tri3d.h"

#include "api/BoundingBox3d.h"
#include "api/detail/PointTransform.h"

namespace Quorvix {

using namespace detail;

Tri3d::Tri3d() = default;
Tri3d::Tri3d(const Vec3d& first, const Vec3d& second, const Vec3d& third)
    : first_(first), second_(second), third_(third)
{
}

Vec3d Tri3d::GetFirstVertex() const { return first_; }
Vec3d Tri3d::GetSecondVertex() const { return second_; }
Vec3d Tri3d::GetThirdVertex() const { return third_; }
void Tri3d::SetFirstVertex(const Vec3d& vertex) { first_ = vertex; }
void Tri3d::SetSecondVertex(const Vec3d& vertex) { second_ = vertex; }
void Tri3d::SetThirdVertex(const Vec3d& vertex) { third_ = vertex; }

double Tri3d::GetArea() const { return Sub(second_, first_).Cross(Sub(third_, first_)).GetLength() * 0.5; }

Vec3d Tri3d::GetNormal() const { return Sub(second_, first_).Cross(Sub(third_, first_)).GetNormalized(); }

Vec3d Tri3d::GetCentroid() const
{
    const Vec3d sum = Add(Add(first_, second_), third_);
    return Vec3d(sum.GetX() / 3.0, sum.GetY() / 3.0, sum.GetZ() / 3.0);
}

BoundingBox3d Tri3d::GetBoundingBox() const { return first_.Hull(second_).Hull(third_); }

Tri3d Tri3d::TranslatedBy(const Vec3d& displacement) const
{
    return Tri3d(Add(first_, displacement), Add(second_, displacement), Add(third_, displacement));
}

Tri3d Tri3d::ScaledAbout(const Vec3d& point, double scale) const
{
    return Tri3d(ScaleAbout(first_, point, scale), ScaleAbout(second_, point, scale), ScaleAbout(third_, point, scale));
}

Tri3d Tri3d::ScaledAlong(const Axis3d& axis, double scale) const
{
    return Tri3d(ScaleAlong(first_, axis, scale), ScaleAlong(second_, axis, scale), ScaleAlong(third_, axis, scale));
}

Tri3d Tri3d::RotatedAbout(const Axis3d& axis, double angleInRadians) const
{
    const AxisRotation rotation(axis, angleInRadians);
    return Tri3d(rotation.Apply(first_), rotation.Apply(second_), rotation.Apply(third_));
}

}  // namespace Quorvix
