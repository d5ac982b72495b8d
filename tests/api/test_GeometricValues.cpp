#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "api/Axis3d.h"
#include "api/BoundingBox3d.h"
#include "api/BoundingSphere3d.h"
#include "api/LineSeg3d.h"
#include "api/Tri3d.h"
#include "api/Vec3d.h"

using Quorvix::Axis3d;
using Quorvix::BoundingBox3d;
using Quorvix::BoundingSphere3d;
using Quorvix::LineSeg3d;
using Quorvix::Tri3d;
using Quorvix::Vec3d;

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectNear(const Vec3d& actual, const Vec3d& expected, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.GetX(), expected.GetX(), tolerance);
    EXPECT_NEAR(actual.GetY(), expected.GetY(), tolerance);
    EXPECT_NEAR(actual.GetZ(), expected.GetZ(), tolerance);
}

BoundingBox3d Box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return BoundingBox3d(Vec3d(x0, y0, z0), Vec3d(x1, y1, z1));
}

TEST(ApiBoundingBox, DefaultBoxIsEmptyAndGrowsFromTheFirstPoint)
{
    const BoundingBox3d empty;
    EXPECT_EQ(empty.GetXMin(), kLargest);
    EXPECT_EQ(empty.GetZMax(), -kLargest);
    EXPECT_FALSE(empty.Contains(Vec3d(0, 0, 0)));
    EXPECT_FALSE(empty.Overlaps(Box(-1, -1, -1, 1, 1, 1)));
    EXPECT_FALSE(empty.Overlaps(BoundingBox3d()));

    const BoundingBox3d point = empty.Hull(Vec3d(2, 3, 4));
    EXPECT_TRUE(point.GetMin() == Vec3d(2, 3, 4));
    EXPECT_TRUE(point.GetMax() == Vec3d(2, 3, 4));

    const BoundingBox3d stillEmpty = empty.Hull(BoundingBox3d());
    EXPECT_FALSE(stillEmpty.Contains(Vec3d(0, 0, 0)));
}

TEST(ApiBoundingBox, TestsAreInclusiveAndToleranceMovesTheFaces)
{
    const BoundingBox3d box = Box(0, 0, 0, 2, 2, 2);
    EXPECT_TRUE(box.Contains(Vec3d(2, 0, 1)));  // on the boundary
    EXPECT_FALSE(box.Contains(Vec3d(2.5, 1, 1)));
    EXPECT_TRUE(box.Contains(Vec3d(2.5, 1, 1), 0.5));
    EXPECT_FALSE(box.Contains(Vec3d(2, 1, 1), -0.1));  // negative tolerance: strict by the margin

    EXPECT_TRUE(box.Contains(Box(0, 0, 0, 2, 2, 2)));
    EXPECT_FALSE(box.Contains(Box(0, 0, 0, 2, 2, 2.1)));
    EXPECT_TRUE(box.Contains(Box(0, 0, 0, 2, 2, 2.1), 0.1));

    EXPECT_TRUE(box.Overlaps(Box(2, 2, 2, 3, 3, 3)));  // touching at a corner
    EXPECT_FALSE(box.Overlaps(Box(2.1, 0, 0, 3, 1, 1)));
    EXPECT_TRUE(box.Overlaps(Box(2.1, 0, 0, 3, 1, 1), 0.1));
    EXPECT_FALSE(box.Overlaps(Box(2, 0, 0, 3, 1, 1), -0.01));
}

TEST(ApiBoundingBox, NaNContainsNothingAndHullKeepsTheOwnValue)
{
    const BoundingBox3d box = Box(0, 0, 0, 1, 1, 1);
    EXPECT_FALSE(box.Contains(Vec3d(kNaN, 0.5, 0.5)));
    EXPECT_FALSE(Box(kNaN, 0, 0, 1, 1, 1).Overlaps(box));

    const BoundingBox3d grown = box.Hull(Vec3d(kNaN, 3, -1));
    ExpectNear(grown.GetMin(), Vec3d(0, 0, -1));
    ExpectNear(grown.GetMax(), Vec3d(1, 3, 1));
}

TEST(ApiBoundingBox, HullOfBoxesAndCentre)
{
    const BoundingBox3d hull = Box(0, 0, 0, 1, 1, 1).Hull(Box(-1, 0.5, 0.5, 0.5, 3, 0.5));
    ExpectNear(hull.GetMin(), Vec3d(-1, 0, 0));
    ExpectNear(hull.GetMax(), Vec3d(1, 3, 1));
    ExpectNear(hull.GetCenter(), Vec3d(0, 1.5, 0.5));
    EXPECT_EQ(hull.GetYMin(), 0.0);
    EXPECT_EQ(hull.GetYMax(), 3.0);
    EXPECT_EQ(hull.GetXMax(), 1.0);
    EXPECT_EQ(hull.GetZMin(), 0.0);
}

TEST(ApiBoundingSphere, ContainsAndIntersectsInclusively)
{
    const BoundingSphere3d dot(Vec3d(1, 2, 3), 0.0);
    EXPECT_TRUE(dot.Contains(Vec3d(1, 2, 3)));
    EXPECT_FALSE(dot.Contains(Vec3d(1, 2, 3.001)));

    const BoundingSphere3d a(Vec3d(0, 0, 0), 1.0);
    const BoundingSphere3d b(Vec3d(3, 0, 0), 2.0);
    EXPECT_TRUE(a.Intersects(b));  // exactly r1 + r2 apart
    EXPECT_FALSE(a.Intersects(BoundingSphere3d(Vec3d(3.01, 0, 0), 2.0)));

    const BoundingSphere3d none(Vec3d(0, 0, 0), -1.0);
    EXPECT_FALSE(none.Contains(Vec3d(0, 0, 0)));
    EXPECT_FALSE(none.Intersects(a));
    EXPECT_FALSE(a.Intersects(none));
    EXPECT_FALSE(none.Intersects(BoundingSphere3d(Vec3d(0, 0, 0), 100.0)));

    const BoundingSphere3d unset;
    EXPECT_EQ(unset.GetCenter().GetX(), kLargest);
    EXPECT_EQ(unset.GetRadius(), 0.0);
}

TEST(ApiLineSeg, MeasuresAndTransforms)
{
    LineSeg3d seg(Vec3d(1, 0, 0), Vec3d(1, 0, 4));
    EXPECT_DOUBLE_EQ(seg.GetLength(), 4.0);
    EXPECT_DOUBLE_EQ(seg.GetSquaredLength(), 16.0);
    ExpectNear(seg.GetMidpoint(), Vec3d(1, 0, 2));
    ExpectNear(seg.GetBoundingBox().GetMax(), Vec3d(1, 0, 4));

    const LineSeg3d moved = seg.TranslatedBy(Vec3d(0, 1, 0));
    ExpectNear(moved.GetStartPoint(), Vec3d(1, 1, 0));
    ExpectNear(seg.GetStartPoint(), Vec3d(1, 0, 0));  // the receiver is unchanged

    const LineSeg3d collapsed = seg.ScaledAbout(Vec3d(5, 5, 5), 0.0);
    ExpectNear(collapsed.GetStartPoint(), Vec3d(5, 5, 5));
    ExpectNear(collapsed.GetEndPoint(), Vec3d(5, 5, 5));

    seg.SetStartPoint(Vec3d(0, 0, 0));
    seg.SetEndPoint(Vec3d(2, 0, 0));
    ExpectNear(seg.GetEndPoint(), Vec3d(2, 0, 0));
}

TEST(ApiLineSeg, ScaledAlongUsesTheDirectionAsStored)
{
    const LineSeg3d seg(Vec3d(1, 1, 0), Vec3d(3, 1, 0));
    const LineSeg3d same = seg.ScaledAlong(Axis3d(Vec3d(0, 0, 0), Vec3d(1, 0, 0)), 1.0);
    ExpectNear(same.GetEndPoint(), Vec3d(3, 1, 0));

    // A direction of length 2 scales by 1 + 4 (scale - 1): 1 + 4 * 1 = 5.
    const LineSeg3d stretched = seg.ScaledAlong(Axis3d(Vec3d(0, 0, 0), Vec3d(2, 0, 0)), 2.0);
    ExpectNear(stretched.GetStartPoint(), Vec3d(5, 1, 0));
    ExpectNear(stretched.GetEndPoint(), Vec3d(15, 1, 0));
}

TEST(ApiLineSeg, RotationAboutAnAxis)
{
    const LineSeg3d seg(Vec3d(1, 0, 0), Vec3d(2, 0, 0));
    // Counterclockwise seen from the tip of +Y: +X turns to -Z.
    const LineSeg3d turned = seg.RotatedAbout(Axis3d(Vec3d(0, 0, 0), Vec3d(0, 1, 0)), std::numbers::pi / 2);
    ExpectNear(turned.GetStartPoint(), Vec3d(0, 0, -1));
    ExpectNear(turned.GetEndPoint(), Vec3d(0, 0, -2));

    // About an axis through (1, 0, 1) with an unnormalised direction.
    const LineSeg3d offCentre = seg.RotatedAbout(Axis3d(Vec3d(1, 0, 1), Vec3d(0, 5, 0)), std::numbers::pi);
    ExpectNear(offCentre.GetStartPoint(), Vec3d(1, 0, 2));
    ExpectNear(offCentre.GetEndPoint(), Vec3d(0, 0, 2));

    // A direction shorter than 1e-7 leaves the points where they are.
    const LineSeg3d still = seg.RotatedAbout(Axis3d(Vec3d(7, 7, 7), Vec3d(0, 5e-8, 0)), 1.0);
    ExpectNear(still.GetStartPoint(), Vec3d(1, 0, 0));
    ExpectNear(still.GetEndPoint(), Vec3d(2, 0, 0));
}

TEST(ApiTri, AreaNormalCentroidAndBox)
{
    const Tri3d tri(Vec3d(0, 0, 0), Vec3d(2, 0, 0), Vec3d(0, 0, 2));
    EXPECT_DOUBLE_EQ(tri.GetArea(), 2.0);
    ExpectNear(tri.GetNormal(), Vec3d(0, -1, 0));  // (B - A) x (C - A)
    ExpectNear(tri.GetCentroid(), Vec3d(2.0 / 3.0, 0, 2.0 / 3.0));
    ExpectNear(tri.GetBoundingBox().GetMax(), Vec3d(2, 0, 2));

    const Tri3d flat(Vec3d(0, 0, 0), Vec3d(1, 1, 1), Vec3d(2, 2, 2));
    EXPECT_EQ(flat.GetArea(), 0.0);
    EXPECT_TRUE(flat.GetNormal() == Vec3d(0, 0, 0));
}

TEST(ApiTri, TransformsReturnNewTrianglesAndSettersReplaceOneVertex)
{
    Tri3d tri(Vec3d(1, 0, 0), Vec3d(0, 1, 0), Vec3d(0, 0, 1));
    const Tri3d turned = tri.RotatedAbout(Axis3d(Vec3d(0, 0, 0), Vec3d(0, 0, 1)), std::numbers::pi / 2);
    ExpectNear(turned.GetFirstVertex(), Vec3d(0, 1, 0));
    ExpectNear(turned.GetSecondVertex(), Vec3d(-1, 0, 0));
    ExpectNear(turned.GetThirdVertex(), Vec3d(0, 0, 1));

    const Tri3d scaled = tri.ScaledAbout(Vec3d(0, 0, 0), 2.0).TranslatedBy(Vec3d(1, 1, 1));
    ExpectNear(scaled.GetFirstVertex(), Vec3d(3, 1, 1));
    const Tri3d along = tri.ScaledAlong(Axis3d(Vec3d(0, 0, 0), Vec3d(0, 0, 1)), 3.0);
    ExpectNear(along.GetThirdVertex(), Vec3d(0, 0, 3));
    ExpectNear(along.GetFirstVertex(), Vec3d(1, 0, 0));

    tri.SetFirstVertex(Vec3d(9, 9, 9));
    tri.SetSecondVertex(Vec3d(8, 8, 8));
    tri.SetThirdVertex(Vec3d(7, 7, 7));
    ExpectNear(tri.GetFirstVertex(), Vec3d(9, 9, 9));
    ExpectNear(tri.GetSecondVertex(), Vec3d(8, 8, 8));
    ExpectNear(tri.GetThirdVertex(), Vec3d(7, 7, 7));
}

TEST(ApiAxis, KeepsItsDirectionUnnormalised)
{
    const Axis3d axis(Vec3d(1, 2, 3), Vec3d(0, 0, 5));
    EXPECT_TRUE(axis.GetOriginPoint() == Vec3d(1, 2, 3));
    EXPECT_TRUE(axis.GetDirection() == Vec3d(0, 0, 5));
}

}  // namespace
