#include "api/Vec2d.h"

#include <cmath>
#include <limits>

#include "api/BoundingBox3d.h"
#include "api/Vec3d.h"
#include "api/detail/ValueHash.h"

namespace Quorvix {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

const Vec2d Vec2d::ZERO(0.0, 0.0);
const Vec2d Vec2d::INVALID(kNaN, kNaN);
const Vec2d Vec2d::X_DIRECTION(1.0, 0.0);
const Vec2d Vec2d::Z_DIRECTION(0.0, 1.0);
const Vec2d Vec2d::FORWARD_DIRECTION(0.0, 1.0);
const Vec2d Vec2d::LEFT_DIRECTION(1.0, 0.0);
const Vec2d Vec2d::RIGHT_DIRECTION(-1.0, 0.0);

Vec2d::Vec2d() : x_(0.0), z_(0.0) {}
Vec2d::Vec2d(double x, double z) : x_(x), z_(z) {}

bool Vec2d::operator==(const Vec2d& other) const { return x_ == other.x_ && z_ == other.z_; }
bool Vec2d::InternalEquals(const Vec2d& other) const { return *this == other; }

double Vec2d::GetX() const { return x_; }
double Vec2d::GetZ() const { return z_; }
void Vec2d::SetX(double x) { x_ = x; }
void Vec2d::SetZ(double z) { z_ = z; }

double Vec2d::Dot(const Vec2d& other) const { return x_ * other.x_ + z_ * other.z_; }
double Vec2d::GetSquaredLength() const { return x_ * x_ + z_ * z_; }
double Vec2d::GetLength() const { return std::sqrt(GetSquaredLength()); }

Vec2d Vec2d::GetNormalized() const
{
    const double squared = GetSquaredLength();
    if (squared == 0.0)
        return *this;
    const double length = std::sqrt(squared);
    return Vec2d(x_ / length, z_ / length);
}

double Vec2d::GetHeading() const { return std::atan2(x_, z_); }

Vec2d Vec2d::RotatedBy(double angle) const
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Vec2d(x_ * c + z_ * s, z_ * c - x_ * s);
}

BoundingBox3d Vec2d::Hull(const Vec2d& other) const
{
    const Vec3d corner(x_, 0.0, z_);
    return BoundingBox3d(corner, corner).Hull(Vec3d(other.x_, 0.0, other.z_));
}

bool Vec2d::IsValid() const { return !std::isnan(x_) && !std::isnan(z_); }

int Vec2d::InternalHashCode() const
{
    return detail::LowHashCode(detail::HashCombine(detail::HashDouble(x_), detail::HashDouble(z_)));
}

}  // namespace Quorvix
