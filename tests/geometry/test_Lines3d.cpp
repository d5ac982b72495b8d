#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Plane3d.h"
#include "core/Tri3d.h"
#include "geometry/Axis3d.h"
#include "geometry/LineMeasures.h"
#include "geometry/LineSeg3d.h"

namespace {

void ExpectNear(const Vec3d& a, const Vec3d& b, double tol = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(LineSeg3d, Measures)
{
    const LineSeg3d s(Vec3d(1, 2, 3), Vec3d(4, 6, 3));
    EXPECT_EQ(s.GetLength(), 5.0);
    ExpectNear(s.GetDirection(), Vec3d(0.6, 0.8, 0));
    EXPECT_EQ(s.Midpoint(), Vec3d(2.5, 4, 3));
    ExpectNear(s.GetPointAtDistance(10), Vec3d(7, 10, 3));
    ExpectNear(s.GetPointAtDistance(-5), Vec3d(-2, -2, 3));
    EXPECT_NEAR(s.GetProjectionParameter(Vec3d(4, 6, 9)), 5.0, 1e-12);
    EXPECT_NEAR(s.GetProjectionParameter(Vec3d(-2, -2, 0)), -5.0, 1e-12);
    const Axis3d axis = s.GetAxis();
    ExpectNear(axis.direction, Vec3d(0.6, 0.8, 0));
    EXPECT_EQ(axis.origin, s.start);

    // A segment shorter than 1e-6 is a point at its start, without NaN.
    const LineSeg3d dot(Vec3d(1, 1, 1), Vec3d(1, 1, 1 + 5e-7));
    EXPECT_EQ(dot.GetProjectionParameter(Vec3d(9, 9, 9)), 0.0);
    EXPECT_EQ(dot.GetClosestPoint(Vec3d(9, 9, 9)), dot.start);
    const LineSeg3d zero(Vec3d(2, 2, 2), Vec3d(2, 2, 2));
    EXPECT_EQ(zero.GetDirection(), Vec3d());
    EXPECT_EQ(zero.GetPointAtDistance(3), zero.start);
    EXPECT_EQ(zero.GetClosestPointToLine(Vec3d(), Vec3d(1, 0, 0)), zero.start);
}

TEST(LineSeg3d, ClosestPoints)
{
    const LineSeg3d s(Vec3d(0, 0, 0), Vec3d(4, 0, 0));
    struct Case {
        const char* name;
        Vec3d p;
        Vec3d expected;
    };
    const Case cases[] = {
        {"beside the middle", Vec3d(1, 3, -2), Vec3d(1, 0, 0)},
        {"before the start", Vec3d(-2, 1, 0), Vec3d(0, 0, 0)},
        {"beyond the end", Vec3d(9, -1, 1), Vec3d(4, 0, 0)},
        {"on the segment", Vec3d(2.5, 0, 0), Vec3d(2.5, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(s.GetClosestPoint(c.p), c.expected);
        EXPECT_NEAR(GetDistanceToSegment(s.start, s.end, c.p), (c.p - c.expected).Length(), 1e-12);
    }
    EXPECT_NEAR(GetDistanceToSegment(Vec3d(1, 1, 1), Vec3d(1, 1, 1), Vec3d(1, 4, 5)), 5.0, 1e-12);
    EXPECT_NEAR(GetDistanceToLine(s.start, s.end, Vec3d(9, 3, 4)), 5.0, 1e-12);
    EXPECT_NEAR(GetDistanceToLine(Vec3d(1, 1, 1), Vec3d(1, 1, 1), Vec3d(1, 4, 5)), 5.0, 1e-12);

    // To a line: the line along z through (1, 5, 0) passes over x = 1.
    ExpectNear(s.GetClosestPointToLine(Vec3d(1, 5, 0), Vec3d(0, 0, 3)), Vec3d(1, 0, 0));
    // Crossing the carrier beyond the end clamps to the end.
    ExpectNear(s.GetClosestPointToLine(Vec3d(7, 5, 0), Vec3d(0, 1, 1)), Vec3d(4, 0, 0));
    // Parallel: from the start.
    ExpectNear(s.GetClosestPointToLine(Vec3d(3, 1, 0), Vec3d(-2, 0, 0)), Vec3d(0, 0, 0));
}

TEST(LineMeasures, ClosestPointOnLineToLine)
{
    struct Case {
        const char* name;
        Vec3d a, d1, b, d2;
    };
    const Case cases[] = {
        {"perpendicular skew", Vec3d(0, 0, 0), Vec3d(2, 0, 0), Vec3d(3, 1, 5), Vec3d(0, 1, 0)},
        {"oblique skew", Vec3d(1, -2, 0.5), Vec3d(1, 1, 0), Vec3d(-3, 2, 4), Vec3d(1, 0.2, 0.3)},
        {"oblique, far origins", Vec3d(10, 20, 30), Vec3d(0.3, -1, 2), Vec3d(-5, 7, 1), Vec3d(2, 2, -1)},
        {"crossing", Vec3d(0, 0, 0), Vec3d(1, 1, 0), Vec3d(0, 2, 0), Vec3d(1, -1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3d d1 = c.d1;
        Vec3d d2 = c.d2;
        const Vec3d p = ClosestPointOnLineToLine(c.a, d1, c.b, d2);
        EXPECT_NEAR(d1.Length(), 1.0, 1e-12);  // made unit in place
        EXPECT_NEAR(d2.Length(), 1.0, 1e-12);
        // p lies on the first line ...
        EXPECT_NEAR((p - c.a).Cross(d1).Length(), 0.0, 1e-9);
        // ... and the way to its foot on the second line is perpendicular to both.
        const Vec3d foot = c.b + d2 * (p - c.b).Dot(d2);
        EXPECT_NEAR((foot - p).Dot(d1), 0.0, 1e-9);
        EXPECT_NEAR((foot - p).Dot(d2), 0.0, 1e-9);
    }
    Vec3d d1(0, 3, 0);
    Vec3d d2(0, -1, 0);
    EXPECT_EQ(ClosestPointOnLineToLine(Vec3d(1, 2, 3), d1, Vec3d(5, 5, 5), d2), Vec3d(1, 2, 3));
    Vec3d none;
    EXPECT_EQ(ClosestPointOnLineToLine(Vec3d(1, 2, 3), none, Vec3d(5, 5, 5), d2), Vec3d(1, 2, 3));
}

TEST(Axis3d, ConstructionAndClosestPoints)
{
    const Axis3d a(Vec3d(0, 0, 5), Vec3d(1, 2, 3));
    EXPECT_EQ(a.direction, Vec3d(0, 0, 1));
    EXPECT_EQ(Axis3d(Vec3d(), Vec3d(1, 1, 1)).direction, Vec3d());
    ExpectNear(a.ProjectPoint(Vec3d(7, 7, 7)), Vec3d(1, 2, 7));

    // The x axis at height 4 passes over (1, 2, 4).
    const Axis3d b(Vec3d(1, 0, 0), Vec3d(0, 2, 4));
    ExpectNear(a.GetClosestPointToAxis(b), Vec3d(1, 2, 4));
    ExpectNear(b.GetClosestPointToAxis(a), Vec3d(1, 2, 4));
    const Axis3d oblique(Vec3d(1, 1, 1), Vec3d(-1, 0, 2));
    const Vec3d p = a.GetClosestPointToAxis(oblique);
    const Vec3d q = oblique.GetClosestPointToAxis(a);
    EXPECT_NEAR((q - p).Dot(a.direction), 0.0, 1e-12);
    EXPECT_NEAR((q - p).Dot(oblique.direction), 0.0, 1e-12);
    // Parallel (either way round) gives the own origin.
    EXPECT_EQ(a.GetClosestPointToAxis(Axis3d(Vec3d(0, 0, -1), Vec3d(9, 9, 9))), a.origin);
    EXPECT_EQ(Axis3d().GetClosestPointToAxis(a), Vec3d());
}

TEST(Axis3d, MeetsPlanesAndSpheres)
{
    const Plane3d floor(Vec3d(0, 1, 0), Vec3d(0, 2, 0));
    Vec3d hit(-1, -1, -1);
    ASSERT_TRUE(Axis3d(Vec3d(1, 1, 0), Vec3d(0, 0, 0)).IntersectPlane(floor, &hit));
    ExpectNear(hit, Vec3d(2, 2, 0));
    EXPECT_TRUE(Axis3d(Vec3d(0, -1, 0), Vec3d(3, 5, 3)).IntersectPlane(floor));
    // Lying in the plane still counts as parallel; nothing is written.
    hit = Vec3d(-1, -1, -1);
    EXPECT_FALSE(Axis3d(Vec3d(1, 0, 0), Vec3d(0, 2, 0)).IntersectPlane(floor, &hit));
    EXPECT_FALSE(Axis3d().IntersectPlane(floor, &hit));
    EXPECT_EQ(hit, Vec3d(-1, -1, -1));

    const Axis3d x(Vec3d(1, 0, 0), Vec3d(0, 0, 0));
    Vec3d first(7, 7, 7), second(7, 7, 7);
    EXPECT_FALSE(x.IntersectSphere(Vec3d(0, 3, 0), 2.0, &first, &second));
    EXPECT_EQ(first, Vec3d(7, 7, 7));
    EXPECT_EQ(second, Vec3d(7, 7, 7));
    ASSERT_TRUE(x.IntersectSphere(Vec3d(5, 2, 0), 2.0, &first, &second));  // tangent
    ExpectNear(first, Vec3d(5, 0, 0));
    ExpectNear(second, Vec3d(5, 0, 0));
}

TEST(Axis3d, CrossesTriangleOnlyThroughItsInterior)
{
    const Tri3d tri(Vec3d(0, 0, 0), Vec3d(4, 0, 0), Vec3d(0, 4, 0));
    struct Case {
        const char* name;
        Axis3d axis;
        bool crosses;
    };
    const Case cases[] = {
        {"down through the inside", Axis3d(Vec3d(0, 0, -1), Vec3d(1, 1, 5)), true},
        {"up from below", Axis3d(Vec3d(0, 0, 1), Vec3d(1, 1, -5)), true},
        {"slanted, triangle behind the origin", Axis3d(Vec3d(0.2, 0.1, 1), Vec3d(1, 1.5, 3)), true},
        {"through an edge", Axis3d(Vec3d(0, 0, 1), Vec3d(2, 0, 3)), false},
        {"through a corner", Axis3d(Vec3d(0, 0, 1), Vec3d(0, 4, 3)), false},
        {"beside", Axis3d(Vec3d(0, 0, 1), Vec3d(3, 3, 3)), false},
        {"in the plane", Axis3d(Vec3d(1, 0, 0), Vec3d(0, 1, 0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3d point;
        ASSERT_EQ(c.axis.CrossesTriangle(tri, point), c.crosses);
        if (c.crosses) {
            EXPECT_NEAR(point.z, 0.0, 1e-12);
            EXPECT_NEAR((point - c.axis.origin).Cross(c.axis.direction).Length(), 0.0, 1e-12);
        }
    }
}
