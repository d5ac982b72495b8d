#include "api/Vec3d.h"

#include <cmath>
#include <limits>

#include "api/BoundingBox3d.h"
#include "api/detail/ValueHash.h"

namespace Quorvix {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

const Vec3d Vec3d::ZERO(0.0, 0.0, 0.0);
const Vec3d Vec3d::INVALID(kNaN, kNaN, kNaN);
const Vec3d Vec3d::X_DIRECTION(1.0, 0.0, 0.0);
const Vec3d Vec3d::Y_DIRECTION(0.0, 1.0, 0.0);
const Vec3d Vec3d::Z_DIRECTION(0.0, 0.0, 1.0);
const Vec3d Vec3d::UP_DIRECTION(0.0, 1.0, 0.0);
const Vec3d Vec3d::FORWARD_DIRECTION(0.0, 0.0, 1.0);
const Vec3d Vec3d::LEFT_DIRECTION(1.0, 0.0, 0.0);
const Vec3d Vec3d::RIGHT_DIRECTION(-1.0, 0.0, 0.0);

Vec3d::Vec3d() : x_(0.0), y_(0.0), z_(0.0) {}
Vec3d::Vec3d(double x, double y, double z) : x_(x), y_(y), z_(z) {}

bool Vec3d::operator==(const Vec3d& other) const
{
    return x_ == other.x_ && y_ == other.y_ && z_ == other.z_;
}
bool Vec3d::InternalEquals(const Vec3d& other) const { return *this == other; }

double Vec3d::GetX() const { return x_; }
double Vec3d::GetY() const { return y_; }
double Vec3d::GetZ() const { return z_; }
void Vec3d::SetX(double x) { x_ = x; }
void Vec3d::SetY(double y) { y_ = y; }
void Vec3d::SetZ(double z) { z_ = z; }

// The y term comes first in the sums below; results that other tools compare
// bit for bit depend on this order of rounding.
double Vec3d::Dot(const Vec3d& other) const { return (y_ * other.y_ + x_ * other.x_) + z_ * other.z_; }

Vec3d Vec3d::Cross(const Vec3d& other) const
{
    return Vec3d(y_ * other.z_ - z_ * other.y_, z_ * other.x_ - x_ * other.z_, x_ * other.y_ - y_ * other.x_);
}

double Vec3d::GetSquaredLength() const { return (y_ * y_ + x_ * x_) + z_ * z_; }
double Vec3d::GetLength() const { return std::sqrt(GetSquaredLength()); }

Vec3d Vec3d::GetNormalized() const
{
    const double squared = GetSquaredLength();
    if (squared == 0.0)
        return *this;
    const double length = std::sqrt(squared);
    return Vec3d(x_ / length, y_ / length, z_ / length);
}

double Vec3d::GetHeading() const { return std::atan2(x_, z_); }

Vec3d Vec3d::RotatedBy(double angle) const
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return Vec3d(x_ * c + z_ * s, y_, z_ * c - x_ * s);
}

BoundingBox3d Vec3d::Hull(const Vec3d& other) const { return BoundingBox3d(*this, *this).Hull(other); }

bool Vec3d::IsValid() const { return !std::isnan(x_) && !std::isnan(y_) && !std::isnan(z_); }

int Vec3d::InternalHashCode() const
{
    using namespace detail;
    const std::uint64_t yz = HashCombine(HashDouble(y_), HashDouble(z_));
    return LowHashCode(HashCombine(HashDouble(x_), HashUint64(yz)));
}

}  // namespace Quorvix
