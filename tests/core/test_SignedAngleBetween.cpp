#include <gtest/gtest.h>

#include <numbers>

#include "core/SignedAngleBetween.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(SignedAngleBetween, SignFollowsTheUpComponentOfTheCrossProduct)
{
    EXPECT_DOUBLE_EQ(SignedAngleBetween(Vec3d(1, 0, 0), Vec3d(0, 0, -1)), kPi / 2);
    EXPECT_DOUBLE_EQ(SignedAngleBetween(Vec3d(0, 0, -1), Vec3d(1, 0, 0)), -kPi / 2);
    EXPECT_DOUBLE_EQ(SignedAngleBetween(Vec3d(2, 0, 0), Vec3d(1, 0, 0)), 0.0);
    // Opposite vectors: the cross product is zero, which counts as positive.
    EXPECT_DOUBLE_EQ(SignedAngleBetween(Vec3d(1, 0, 0), Vec3d(-1, 0, 0)), kPi);
    // A cross product with no y component is positive too.
    EXPECT_DOUBLE_EQ(SignedAngleBetween(Vec3d(0, 0, 1), Vec3d(0, 1, 0)), kPi / 2);
}

}  // namespace
