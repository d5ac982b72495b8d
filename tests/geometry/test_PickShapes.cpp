#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Plane3d.h"
#include "core/Tri3d.h"
#include "geometry/Axis3d.h"
#include "geometry/DatumHelpers.h"
#include "geometry/Frame3d.h"
#include "geometry/LineSeg3d.h"
#include "geometry/Quad3d.h"

namespace {

void ExpectNear(const Vec3d& actual, const Vec3d& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PickShapes, UnitOrthogonalCrossesWithTheSmallestAxis)
{
    EXPECT_EQ(opensolid::UnitOrthogonal({0, 0, 0}), Vec3d());
    EXPECT_EQ(opensolid::UnitOrthogonal({1e-13, 0, 0}), Vec3d());  // |v|^2 below 1e-24
    ExpectNear(opensolid::UnitOrthogonal({0, 0, 5}), {0, -1, 0});  // (1, 0, 0) x v
    ExpectNear(opensolid::UnitOrthogonal({3, -1, 2}), Vec3d(2, 0, -3) / std::sqrt(13.0));  // (0, 1, 0) x v
    for (const Vec3d v : {Vec3d(1, 2, 3), Vec3d(-4, 0.1, 0.2), Vec3d(0, 0, -1)}) {
        const Vec3d u = opensolid::UnitOrthogonal(v);
        EXPECT_NEAR(u.Length(), 1.0, 1e-12);
        EXPECT_NEAR(u.Dot(v), 0.0, 1e-12);
    }
}

TEST(PickShapes, AxisMeetsSpheresAndCappedCylinders)
{
    const Axis3d axis({0, 0, -1}, {0, 0, 0});
    Vec3d entry, exit;
    ASSERT_TRUE(axis.IntersectSphere({0, 0.6, -10}, 1, &entry, &exit));
    ExpectNear(entry, {0, 0, -9.2});
    ExpectNear(exit, {0, 0, -10.8});
    ASSERT_TRUE(axis.IntersectSphere({0, 0, 10}, 1, &entry, nullptr));  // behind the origin counts
    ExpectNear(entry, {0, 0, 11});
    EXPECT_FALSE(axis.IntersectSphere({0, 1.01, -10}, 1));

    struct Case {
        std::string name;
        LineSeg3d core;
        double radius;
        bool hit;
        Vec3d first;
        Vec3d second;
    };
    const std::vector<Case> cases = {
        {"across the line", LineSeg3d({-1, 0, -10}, {1, 0, -10}), 0.5, true, {0, 0, -9.5}, {0, 0, -10.5}},
        {"along the line: the end discs", LineSeg3d({0, 0, -20}, {0, 0, -10}), 0.5, true, {0, 0, -10}, {0, 0, -20}},
        // At 45 degrees to the core the side lies 0.5 * sqrt(2) along the line
        // from the core's crossing point at depth 11.
        {"slanted", LineSeg3d({0, -1, -10}, {0, 1, -12}), 0.5, true,
         {0, 0, -11 + std::sqrt(0.5)}, {0, 0, -11 - std::sqrt(0.5)}},
        {"beyond an end cap", LineSeg3d({1, 0, -10}, {3, 0, -10}), 0.5, false, {}, {}},
        {"beside", LineSeg3d({-1, 2, -10}, {1, 2, -10}), 0.5, false, {}, {}},
        {"zero-length core", LineSeg3d({0, 0, -10}, {0, 0, -10}), 0.5, false, {}, {}},
    };
    for (const Case& c : cases) {
        Vec3d first(7, 7, 7), second(7, 7, 7);
        ASSERT_EQ(axis.IntersectCylinder(c.core, c.radius, &first, &second), c.hit) << c.name;
        if (c.hit) {
            ExpectNear(first, c.first);
            ExpectNear(second, c.second);
        } else {
            EXPECT_EQ(first, Vec3d(7, 7, 7)) << c.name;
        }
    }
}

TEST(PickShapes, AxisCrossesOnlyTheInteriorOfATriangle)
{
    const Axis3d axis({0, 0, -1}, {0.25, 0.25, 3});
    Vec3d point;
    ASSERT_TRUE(axis.CrossesTriangle(Tri3d({0, 0, -1}, {1, 0, -1}, {0, 1, -3}), point));
    ExpectNear(point, {0.25, 0.25, -1.5});
    ASSERT_TRUE(axis.CrossesTriangle(Tri3d({0, 0, -1}, {0, 1, -3}, {1, 0, -1}), point));  // either winding
    ExpectNear(point, {0.25, 0.25, -1.5});
    EXPECT_FALSE(axis.CrossesTriangle(Tri3d({0.25, 0, -1}, {0.25, 1, -1}, {1, 0, -1}), point));  // edge
    EXPECT_FALSE(axis.CrossesTriangle(Tri3d({0.25, 0.25, -1}, {1, 0, -1}, {1, 1, -1}), point));  // corner
    EXPECT_FALSE(axis.CrossesTriangle(Tri3d({1, 1, -1}, {2, 1, -1}, {1, 2, -1}), point));         // beside
    EXPECT_FALSE(Axis3d().CrossesTriangle(Tri3d({-1, -1, 0}, {1, -1, 0}, {0, 1, 0}), point));     // no direction
}

TEST(PickShapes, ClosestPointOfSegmentToLineIsClamped)
{
    const Vec3d origin(0, 0, 0), direction(0, 0, 1);
    ExpectNear(ClosestPointOfSegmentToLine({-1, 2, 5}, {3, 2, 9}, origin, direction), {0, 2, 6});
    ExpectNear(ClosestPointOfSegmentToLine({1, 0, 5}, {3, 0, 5}, origin, direction), {1, 0, 5});
    ExpectNear(ClosestPointOfSegmentToLine({2, 0, 0}, {2, 0, 8}, origin, direction), {2, 0, 0});  // parallel
    EXPECT_EQ(ClosestPointOfSegmentToLine({4, 0, 0}, {4, 5e-7, 0}, origin, direction), Vec3d(4, 0, 0));
}

TEST(PickShapes, FrameMovesShapesIntoLocalCoordinates)
{
    const double h = std::sqrt(0.5);
    // Turned 45 degrees about z and moved.
    const Frame3d frame({1, 2, 3}, {h, h, 0}, {-h, h, 0}, {0, 0, 1});
    const Vec3d p(2, 5, -1);
    const Vec3d local = frame.ToLocal(p);
    ExpectNear(local, {4 * h, 2 * h, -4});
    ExpectNear(frame.ToWorld(local), p);
    ExpectNear(frame.ToLocalDirection({1, 1, 0}), {2 * h, 0, 0});

    const Axis3d axis = frame.ToLocal(Axis3d({0, 0, 2}, {1, 2, 3}));
    EXPECT_EQ(axis.direction, Vec3d(0, 0, 1));  // scaled to unit length
    EXPECT_EQ(axis.origin, Vec3d(0, 0, 0));

    const Plane3d plane({1, 0, 0}, {3, 0, 0});
    const Plane3d localPlane = frame.ToLocal(plane);
    for (const Vec3d q : {Vec3d(0, 0, 0), Vec3d(5, -2, 1), Vec3d(3, 9, 9)}) {
        EXPECT_NEAR(localPlane.GetSignedDistance(frame.ToLocal(q)), plane.GetSignedDistance(q), 1e-12);
    }

    const BoundingBox3d box = frame.ToLocal(BoundingBox3d({1, 2, 3}, {2, 3, 4}));
    ExpectNear(box.min, {0, -h, 0});
    ExpectNear(box.max, {2 * h, h, 1});
    const BoundingBox3d empty = frame.ToLocal(BoundingBox3d());
    EXPECT_GT(empty.min.x, empty.max.x);

    const Frame3d inner = frame.ToLocal(frame);
    ExpectNear(inner.origin, {0, 0, 0});
    ExpectNear(inner.xAxis, {1, 0, 0});
    ExpectNear(inner.yAxis, {0, 1, 0});
}

TEST(PickShapes, QuadSplitsAlongItsFirstDiagonal)
{
    const Quad3d quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    const std::vector<Tri3d> triangles = quad.Triangulate();
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0], Tri3d({0, 0, 0}, {1, 0, 0}, {1, 1, 0}));
    EXPECT_EQ(triangles[1], Tri3d({0, 0, 0}, {1, 1, 0}, {0, 1, 0}));
}
