#include "geometry/Datums.h"

#include <gtest/gtest.h>

#include "geometry/DatumHelpers.h"

TEST(Datums, FrameFromAxesKeepsTheAxesAsGiven)
{
    // The span grid's frame: axes neither normalised nor made orthogonal.
    const PlaneFrame frame({1, 2, 3}, {-2, 0, 0}, {1, 0, 3});
    EXPECT_EQ(frame.origin, Vec3d(1, 2, 3));
    EXPECT_EQ(frame.e1, Vec3d(-2, 0, 0));
    EXPECT_EQ(frame.e2, Vec3d(1, 0, 3));
    EXPECT_EQ(frame.normal, Vec3d(0, 6, 0));
    EXPECT_EQ(frame.handedness, 1);
    EXPECT_EQ(PlaneFrame().handedness, 0);
}

TEST(Datums, PlaneThroughPointKeepsTheNormalAndBuildsUnitInPlaneAxes)
{
    for (const Vec3d& normal : {Vec3d(0, 0, 2), Vec3d(0, 3, 0), Vec3d(4, 0, 0), Vec3d(1, -2, 0.5)}) {
        const PlaneFrame plane = opensolid::PlaneThroughPoint({5, 6, 7}, normal);
        EXPECT_EQ(plane.origin, Vec3d(5, 6, 7));
        EXPECT_EQ(plane.normal, normal);  // not scaled to unit length
        EXPECT_EQ(plane.handedness, 1);
        EXPECT_EQ(plane.e1, opensolid::UnitOrthogonal(normal));
        EXPECT_NEAR(plane.e1.Length(), 1.0, 1e-12);
        EXPECT_NEAR(plane.e1.Dot(normal), 0.0, 1e-12);
        EXPECT_EQ(plane.e2, normal.Cross(plane.e1));
    }
    const PlaneFrame degenerate = opensolid::PlaneThroughPoint({1, 1, 1}, {0, 0, 0});
    EXPECT_EQ(degenerate.e1, Vec3d());
    EXPECT_EQ(degenerate.e2, Vec3d());
}
