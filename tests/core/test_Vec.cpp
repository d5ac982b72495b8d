#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"

#include <gtest/gtest.h>

TEST(Vec3d, NormalizeReturnsLengthBeforeScaling)
{
    Vec3d v(3.0, 0.0, 4.0);
    EXPECT_DOUBLE_EQ(v.Normalize(), 5.0);
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.z, 0.8);

    Vec3d zero;
    EXPECT_EQ(zero.Normalize(), 0.0);
    EXPECT_EQ(zero, Vec3d());
}

TEST(Vec3d, CrossFollowsRightHandRule)
{
    EXPECT_EQ(Vec3d(1, 0, 0).Cross(Vec3d(0, 1, 0)), Vec3d(0, 0, 1));
    EXPECT_EQ(Vec3f(0, 1, 0).Cross(Vec3f(0, 0, 1)), Vec3f(1, 0, 0));
    EXPECT_DOUBLE_EQ(Vec2d(1, 0).Cross(Vec2d(0, 1)), 1.0);
}
