#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "api/BoundingBox3d.h"
#include "api/Vec2d.h"
#include "api/Vec3d.h"

using Quorvix::Vec2d;
using Quorvix::Vec3d;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectNear(const Vec3d& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual.GetX(), x, 1e-12);
    EXPECT_NEAR(actual.GetY(), y, 1e-12);
    EXPECT_NEAR(actual.GetZ(), z, 1e-12);
}

TEST(ApiVectors, ConstantsFollowTheYUpForwardZLeftXConvention)
{
    EXPECT_TRUE(Vec3d::ZERO == Vec3d(0, 0, 0));
    EXPECT_TRUE(Vec3d::UP_DIRECTION == Vec3d::Y_DIRECTION);
    EXPECT_TRUE(Vec3d::FORWARD_DIRECTION == Vec3d::Z_DIRECTION);
    EXPECT_TRUE(Vec3d::LEFT_DIRECTION == Vec3d::X_DIRECTION);
    EXPECT_TRUE(Vec3d::RIGHT_DIRECTION == Vec3d(-1, 0, 0));
    EXPECT_TRUE(Vec2d::FORWARD_DIRECTION == Vec2d(0, 1));
    EXPECT_TRUE(Vec2d::LEFT_DIRECTION == Vec2d(1, 0));
    EXPECT_TRUE(Vec2d::RIGHT_DIRECTION == Vec2d(-1, 0));
    EXPECT_TRUE(Vec2d::ZERO == Vec2d());

    // The invalid constants are the quiet NaN 0x7ff8000000000000.
    EXPECT_TRUE(std::isnan(Vec3d::INVALID.GetX()));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Vec3d::INVALID.GetY()), 0x7ff8000000000000ULL);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Vec2d::INVALID.GetZ()), 0x7ff8000000000000ULL);
}

TEST(ApiVectors, HeadingIsMeasuredFromForwardTowardsLeft)
{
    EXPECT_DOUBLE_EQ(Vec2d(0, 1).GetHeading(), 0.0);
    EXPECT_DOUBLE_EQ(Vec2d(1, 0).GetHeading(), kPi / 2);
    EXPECT_DOUBLE_EQ(Vec2d(-1, 0).GetHeading(), -kPi / 2);
    EXPECT_DOUBLE_EQ(Vec2d(0, -1).GetHeading(), kPi);
    EXPECT_DOUBLE_EQ(Vec3d(1, 5, 0).GetHeading(), kPi / 2);
}

TEST(ApiVectors, RotationAddsToTheHeading)
{
    const Vec2d left = Vec2d::FORWARD_DIRECTION.RotatedBy(kPi / 2);
    EXPECT_NEAR(left.GetX(), 1.0, 1e-15);
    EXPECT_NEAR(left.GetZ(), 0.0, 1e-15);

    ExpectNear(Vec3d(0, 2, 1).RotatedBy(kPi), 0, 2, -1);

    const Vec2d v(0.3, 2.0);
    EXPECT_NEAR(v.RotatedBy(0.7).GetHeading(), v.GetHeading() + 0.7, 1e-12);
}

TEST(ApiVectors, ArithmeticAndNormalising)
{
    ExpectNear(Vec3d(1, 0, 0).Cross(Vec3d(0, 1, 0)), 0, 0, 1);
    EXPECT_DOUBLE_EQ(Vec3d(1, 2, 3).Dot(Vec3d(4, -5, 6)), 12.0);
    EXPECT_DOUBLE_EQ(Vec2d(1, 2).Dot(Vec2d(3, 4)), 11.0);
    EXPECT_DOUBLE_EQ(Vec3d(3, 0, 4).GetLength(), 5.0);
    EXPECT_DOUBLE_EQ(Vec2d(3, 4).GetSquaredLength(), 25.0);

    const Vec3d unit = Vec3d(3, 0, 4).GetNormalized();
    ExpectNear(unit, 0.6, 0, 0.8);
    EXPECT_DOUBLE_EQ(unit.GetLength(), 1.0);
    EXPECT_TRUE(Vec3d(0, 0, 0).GetNormalized() == Vec3d(0, 0, 0));
    EXPECT_TRUE(Vec2d(0, 0).GetNormalized() == Vec2d(0, 0));
    EXPECT_FALSE(Vec3d::INVALID.GetNormalized().IsValid());
}

TEST(ApiVectors, ValidityAndEqualityFollowDoubleComparison)
{
    EXPECT_FALSE(Vec3d::INVALID == Vec3d::INVALID);
    EXPECT_FALSE(Vec3d::INVALID.InternalEquals(Vec3d::INVALID));
    EXPECT_FALSE(Vec3d::INVALID.IsValid());
    EXPECT_FALSE(Vec2d(1, kNaN).IsValid());
    EXPECT_TRUE(Vec3d(kInf, 0, 0).IsValid());
    EXPECT_TRUE(Vec2d(0.0, 1.0) == Vec2d(-0.0, 1.0));

    Vec3d v;
    v.SetX(1);
    v.SetY(2);
    v.SetZ(3);
    EXPECT_TRUE(v == Vec3d(1, 2, 3));
    EXPECT_FALSE(v == Vec3d(1, 2, 4));
}

TEST(ApiVectors, HashCodesAreFixedAndAgreeWithEquality)
{
    // Values the bindings rely on; computed independently of this code.
    EXPECT_EQ(Vec2d(1, 2).InternalHashCode(), -1762523116);
    EXPECT_EQ(Vec3d(1, 2, 3).InternalHashCode(), -1707218316);

    EXPECT_EQ(Vec2d(0.0, 1.0).InternalHashCode(), Vec2d(-0.0, 1.0).InternalHashCode());
    EXPECT_EQ(Vec3d(-0.0, 0.0, -0.0).InternalHashCode(), Vec3d::ZERO.InternalHashCode());
    EXPECT_NE(Vec3d(1, 2, 3).InternalHashCode(), Vec3d(3, 2, 1).InternalHashCode());
}

TEST(ApiVectors, HullIsTheBoxAroundBothPoints)
{
    const Quorvix::BoundingBox3d flat = Vec2d(1, 2).Hull(Vec2d(-1, 5));
    ExpectNear(flat.GetMin(), -1, 0, 2);
    ExpectNear(flat.GetMax(), 1, 0, 5);

    const Quorvix::BoundingBox3d box = Vec3d(1, -2, 3).Hull(Vec3d(0, 4, 3));
    ExpectNear(box.GetMin(), 0, -2, 3);
    ExpectNear(box.GetMax(), 1, 4, 3);
}

}  // namespace
