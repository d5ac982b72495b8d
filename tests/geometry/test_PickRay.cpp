#include "geometry/PickRay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Tri3d.h"
#include "geometry/Quad3d.h"

using geometry::PickRay;

namespace {

constexpr double kNoNearLimit = -std::numeric_limits<double>::infinity();

// The eye sits at the origin and looks along -z; the view depth of a point is
// then -z.
const Frame3d kView({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

PickRay Perspective(double halfAngle, double nearDistance = kNoNearLimit)
{
    return PickRay(Axis3d({0, 0, -1}, {0, 0, 0}), 0.0, halfAngle, kView, nearDistance);
}

PickRay Orthographic(double radius, double nearDistance = kNoNearLimit)
{
    return PickRay(Axis3d({0, 0, -1}, {0, 0, 0}), radius, 0.0, kView, nearDistance);
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(PickRay, ConstructionBuildsAnOrthonormalRayFrame)
{
    const Vec3d d = Vec3d(1, 2, -2) / 3.0;
    const PickRay ray(Axis3d(d, {4, 5, 6}), 0.0, 0.25, kView, 1.0);
    EXPECT_DOUBLE_EQ(ray.sinHalfAngle, std::sin(0.25));
    EXPECT_DOUBLE_EQ(ray.sinHalfAngleSquared, std::sin(0.25) * std::sin(0.25));
    EXPECT_EQ(ray.rayFrame.origin, Vec3d(4, 5, 6));
    EXPECT_EQ(ray.rayFrame.xAxis, d);
    EXPECT_NEAR(ray.rayFrame.yAxis.Length(), 1.0, 1e-12);
    EXPECT_NEAR(ray.rayFrame.yAxis.Dot(d), 0.0, 1e-12);
    ExpectNear(ray.rayFrame.zAxis, d.Cross(ray.rayFrame.yAxis), 1e-15);

    // An orthographic ray keeps zero sines; the base radius is squared.
    const PickRay ortho(Axis3d(d, {}), 0.5, 0.0, kView, 0.0);
    EXPECT_EQ(ortho.sinHalfAngle, 0.0);
    EXPECT_EQ(ortho.sinHalfAngleSquared, 0.0);
    EXPECT_EQ(ortho.baseRadiusSquared, 0.25);
}

TEST(PickRay, PointTestFollowsConeCylinderAndNearLimit)
{
    struct Case {
        std::string name;
        PickRay ray;
        Vec3d point;
        bool hit;
    };
    const std::vector<Case> cases = {
        // A perspective cone of half-angle 0.01: at depth 10 its radius is ~0.1.
        {"inside the cone", Perspective(0.01), {0.1, 0, -10}, true},
        {"just outside the cone", Perspective(0.01), {0.1001, 0, -10}, false},
        {"other lateral direction", Perspective(0.01), {0, -0.1, -10}, true},
        {"behind the origin, on the axis", Perspective(0.01), {0, 0, 1e-9}, false},
        {"at depth 0 on the axis", Perspective(0.01), {0, 0, 0}, true},
        {"nearer than the near distance", Perspective(0.01, 5.0), {0, 0, -4.999}, false},
        {"exactly at the near distance", Perspective(0.01, 5.0), {0, 0, -5}, true},
        // An orthographic cylinder of radius 0.5 has the same width at any depth.
        {"orthographic, on the rim", Orthographic(0.5), {0.5, 0, -1000}, true},
        {"orthographic, beyond the rim", Orthographic(0.5), {0, 0.51, -1}, false},
        {"not a number", Perspective(0.01), {std::nan(""), 0, -10}, false},
    };
    for (const Case& c : cases) {
        Vec3d hit(7, 7, 7);
        EXPECT_EQ(c.ray.HitsPoint(c.point, &hit), c.hit) << c.name;
        // The hit point is the point itself; a miss writes nothing.
        EXPECT_EQ(hit, c.hit ? c.point : Vec3d(7, 7, 7)) << c.name;
    }
}

TEST(PickRay, SegmentIsHitAtItsClosestLateralApproach)
{
    const PickRay ray = Perspective(0.01);
    Vec3d hit;
    // Crossing the line of sight at right angles.
    ASSERT_TRUE(ray.HitsSegment(LineSeg3d({-1, 0.05, -10}, {1, 0.05, -10}), &hit));
    ExpectNear(hit, {0, 0.05, -10});

    // The closest approach would lie before the start: missed, although the
    // start itself lies inside the cone.
    ASSERT_TRUE(ray.HitsPoint({0.05, 0, -10}));
    EXPECT_FALSE(ray.HitsSegment(LineSeg3d({0.05, 0, -10}, {1, 0, -10}), &hit));

    // Along the axis both ends pass; the one nearer the ray origin is reported
    // whichever way the segment runs.
    for (const LineSeg3d& s : {LineSeg3d({0, 0, -20}, {0, 0, -5}), LineSeg3d({0, 0, -5}, {0, 0, -20})}) {
        ASSERT_TRUE(ray.HitsSegment(s, &hit));
        ExpectNear(hit, {0, 0, -5});
    }
    // Along the axis with the nearer end in front of the near distance: the
    // farther end is tried next.
    ASSERT_TRUE(Perspective(0.01, 8.0).HitsSegment(LineSeg3d({0, 0, -5}, {0, 0, -20}), &hit));
    ExpectNear(hit, {0, 0, -20});
}

TEST(PickRay, TriangleFaceIsHitWhereTheAxisMeetsItsPlane)
{
    struct Case {
        std::string name;
        Tri3d triangle;
        double nearDistance;
        bool hit;
        Vec3d expected;
    };
    const std::vector<Case> cases = {
        {"axis through the interior", Tri3d({-1, -1, -10}, {1, -1, -10}, {0, 1, -10}), 0.0, true, {0, 0, -10}},
        {"tilted plane", Tri3d({-1, -1, -9}, {1, -1, -9}, {0, 1, -11}), 0.0, true, {0, 0, -10}},
        {"opposite winding", Tri3d({-1, -1, -10}, {0, 1, -10}, {1, -1, -10}), 0.0, true, {0, 0, -10}},
        {"axis through a corner", Tri3d({0, 0, -10}, {1, 0, -10}, {0, 1, -10}), 0.0, true, {0, 0, -10}},
        {"axis along an edge", Tri3d({-1, 0, -10}, {1, 0, -10}, {0, 1, -10}), 0.0, true, {0, 0, -10}},
        // The pick width plays no part in the face test.
        {"just beside the triangle", Tri3d({1e-6, -1, -10}, {1, -1, -10}, {1, 1, -10}), 0.0, false, {}},
        {"behind the eye", Tri3d({-1, -1, 5}, {1, -1, 5}, {0, 1, 5}), 0.0, false, {}},
        {"behind the eye, no near limit", Tri3d({-1, -1, 5}, {1, -1, 5}, {0, 1, 5}), kNoNearLimit, true, {0, 0, 5}},
        // Seen exactly edge-on the triangle has no area around the axis and no
        // single depth: it is not hit (rather than at the ray origin).
        {"edge-on, beside the axis", Tri3d({1, 0, -5}, {2, 0, -5}, {3, 0, -10}), kNoNearLimit, false, {}},
        {"collapsed onto the axis", Tri3d({0, 0, -5}, {0, 0, -5}, {0, 0, -5}), kNoNearLimit, false, {}},
    };
    for (const Case& c : cases) {
        const PickRay ray = Perspective(0.01, c.nearDistance);
        Vec3d hit(7, 7, 7);
        ASSERT_EQ(ray.HitsTriangle(c.triangle, false, &hit), c.hit) << c.name;
        if (c.hit) {
            ExpectNear(hit, c.expected);
        } else {
            EXPECT_EQ(hit, Vec3d(7, 7, 7)) << c.name;
        }
    }
}

TEST(PickRay, TriangleEdgesReportTheNearestEdgeHit)
{
    const PickRay ray = Perspective(0.01);
    Vec3d hit;
    // The triangle lies in the plane x = 0, which holds the axis: edge
    // (C0, C1) crosses it at depth 10, edge (C2, C0) at depth 5.
    const Tri3d upright({0, 1, -5}, {0, -1, -15}, {0, -1, -5});
    ASSERT_TRUE(ray.HitsTriangle(upright, true, &hit));
    ExpectNear(hit, {0, 0, -5});

    // Two edges hit at the same depth: the first in edge order is reported.
    const Tri3d flat({-0.05, 0.01, -10}, {0.05, 0.01, -10}, {0, -0.05, -10});
    ASSERT_TRUE(ray.HitsTriangle(flat, true, &hit));
    EXPECT_EQ(hit, Vec3d(0, 0.01, -10));

    // A large face around the axis is hit as a face, not through its edges.
    const Tri3d large({-1, -1, -10}, {1, -1, -10}, {0, 1, -10});
    EXPECT_TRUE(ray.HitsTriangle(large, false));
    EXPECT_FALSE(ray.HitsTriangle(large, true));
}

TEST(PickRay, QuadUsesItsSidesOrItsTwoTriangles)
{
    const PickRay ray = Perspective(0.01);
    Vec3d hit;
    const Quad3d around({-1, -1, -10}, {1, -1, -10}, {1, 1, -10}, {-1, 1, -10});
    EXPECT_FALSE(ray.HitsQuad(around, true));
    ASSERT_TRUE(ray.HitsQuad(around, false, &hit));
    ExpectNear(hit, {0, 0, -10});

    // Only the fourth side passes the axis.
    const Quad3d beside({0, -1, -10}, {2, -1, -10}, {2, 1, -10}, {0, 1, -10});
    ASSERT_TRUE(ray.HitsQuad(beside, true, &hit));
    ExpectNear(hit, {0, 0, -10});

    // The diagonal q0-q2 is shared by the two triangles but is no side.
    const Quad3d diagonal({-1, -1, -10}, {3, -1, -10}, {1, 1, -10}, {-3, 1, -10});
    EXPECT_FALSE(ray.HitsQuad(Quad3d({1, 1, -10}, {3, 1, -10}, {3, 3, -10}, {1, 3, -10}), false));
    EXPECT_FALSE(ray.HitsQuad(diagonal, true));
    EXPECT_TRUE(ray.HitsQuad(diagonal, false));
}

TEST(PickRay, SphereIsHitAtItsEntryPointOrNearestPoint)
{
    Vec3d hit;
    ASSERT_TRUE(Perspective(0.01, 0.0).HitsSphere(BoundingSphere3d({0, 0, -10}, 1), &hit));
    ExpectNear(hit, {0, 0, -9});

    // The line of sight meets a sphere around the eye, but its entry point
    // lies behind the eye, and no other point is tried.
    EXPECT_FALSE(Perspective(0.01, 0.0).HitsSphere(BoundingSphere3d({0, 0, 0}, 1), &hit));

    // The line passes the sphere; its point nearest the line lies in the cone.
    ASSERT_TRUE(Perspective(0.01).HitsSphere(BoundingSphere3d({0, 1.05, -100}, 1), &hit));
    ExpectNear(hit, {0, 0.05, -100});
    EXPECT_FALSE(Perspective(0.01).HitsSphere(BoundingSphere3d({0, 5, -100}, 1)));

    // A negative radius marks an empty sphere, which holds nothing.
    EXPECT_FALSE(Perspective(0.01).HitsSphere(BoundingSphere3d({0, 0, -10}, -1)));
}

TEST(PickRay, CylinderIsHitExactlyOrThroughTheWidenedRegion)
{
    Vec3d hit;
    // Across the line of sight: the side is met first at depth 9.5.
    ASSERT_TRUE(Perspective(0.01, 0.0).HitsCylinder(LineSeg3d({-1, 0, -10}, {1, 0, -10}), 0.5, &hit));
    ExpectNear(hit, {0, 0, -9.5});

    // Along the line of sight: the near end disc is met first.
    ASSERT_TRUE(Perspective(0.01).HitsCylinder(LineSeg3d({0, 0, -20}, {0, 0, -10}), 0.5, &hit));
    ExpectNear(hit, {0, 0, -10});

    // An exact hit does not face the near test: behind the eye still counts.
    ASSERT_TRUE(Perspective(0.01, 0.0).HitsCylinder(LineSeg3d({-1, 0, 5}, {1, 0, 5}), 0.5, &hit));
    ExpectNear(hit, {0, 0, 5.5});

    // The line misses the cylinder (0.55 > 0.5), but the core lies within the
    // region widened by the radius (0.1 + 0.5): the hit is the foot of the
    // core hit on the axis, moved back by twice the radius.
    ASSERT_TRUE(Orthographic(0.1).HitsCylinder(LineSeg3d({-1, 0.55, -10}, {1, 0.55, -10}), 0.5, &hit));
    ExpectNear(hit, {0, 0, -9});
    EXPECT_FALSE(Orthographic(0.1).HitsCylinder(LineSeg3d({-1, 0.65, -10}, {1, 0.65, -10}), 0.5));

    // A perspective cone is widened by moving its apex back.
    ASSERT_TRUE(Perspective(0.01).HitsCylinder(LineSeg3d({-1, 0.55, -10}, {1, 0.55, -10}), 0.5));
    EXPECT_FALSE(Perspective(0.01).HitsCylinder(LineSeg3d({-1, 0.75, -10}, {1, 0.75, -10}), 0.5));
}

TEST(PickRay, BoxTestNeverRejectsABoxHoldingAHitPoint)
{
    std::mt19937 generator(20261217);
    std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
    std::uniform_real_distribution<double> extent(0.0, 1.5);
    Vec3d direction(0.3, -0.2, -1.0);
    direction.Normalize();
    const std::vector<PickRay> rays = {
        PickRay(Axis3d(direction, {0.1, 0.2, 0.3}), 0.0, 0.2, kView, kNoNearLimit),
        PickRay(Axis3d(direction, {0.1, 0.2, 0.3}), 0.4, 0.0, kView, kNoNearLimit),
    };
    int hitsChecked = 0;
    int boxesRejected = 0;
    for (const PickRay& ray : rays) {
        for (int b = 0; b < 2000; ++b) {
            const Vec3d low(coordinate(generator), coordinate(generator), coordinate(generator));
            const BoundingBox3d box(low, low + Vec3d(extent(generator), extent(generator), extent(generator)));
            const bool mayHit = ray.MayHitBox(box);
            boxesRejected += mayHit ? 0 : 1;
            for (int p = 0; p < 20; ++p) {
                std::uniform_real_distribution<double> t(0.0, 1.0);
                const Vec3d point(box.min.x + t(generator) * (box.max.x - box.min.x),
                                  box.min.y + t(generator) * (box.max.y - box.min.y),
                                  box.min.z + t(generator) * (box.max.z - box.min.z));
                if (ray.HitsPoint(point)) {
                    ++hitsChecked;
                    ASSERT_TRUE(mayHit) << "box rejected although it holds a hit point";
                }
            }
        }
    }
    // The sample must exercise both answers to mean anything.
    EXPECT_GT(hitsChecked, 100);
    EXPECT_GT(boxesRejected, 1000);

    const PickRay ray = Perspective(0.01);
    EXPECT_TRUE(ray.MayHitBox(BoundingBox3d({-1, -1, -11}, {1, 1, -9})));
    EXPECT_FALSE(ray.MayHitBox(BoundingBox3d({-1, -1, 1}, {1, 1, 2})));   // behind
    EXPECT_FALSE(ray.MayHitBox(BoundingBox3d({5, 5, -11}, {6, 6, -9})));  // beside
    EXPECT_FALSE(ray.MayHitBox(BoundingBox3d()));                         // empty
}

TEST(PickRay, OcclusionNeedsTheFaceMoreThanAMillimetreInFront)
{
    const Vec3d point(0.02, 0, -10);
    auto faceAt = [](double x, double z) { return Tri3d({x - 1, -1, z}, {x + 1, -1, z}, {x, 1, z}); };
    const PickRay perspective = Perspective(0.01, 0.0);
    EXPECT_FALSE(perspective.IsOccludedByTriangle(point, faceAt(0, -10 + 0.0005)));
    EXPECT_TRUE(perspective.IsOccludedByTriangle(point, faceAt(0, -10 + 0.002)));
    EXPECT_FALSE(perspective.IsOccludedByTriangle(point, faceAt(0, -10 - 1)));  // behind the point
    EXPECT_FALSE(perspective.IsOccludedByTriangle(point, faceAt(5, -5)));       // off the line of sight

    // Orthographic views look along the axis from the point's foot on the
    // plane through the ray origin, wherever the point lies laterally.
    const PickRay ortho = Orthographic(0.5, 0.0);
    const Vec3d aside(3, 0, -10);
    EXPECT_TRUE(ortho.IsOccludedByTriangle(aside, faceAt(3, -9.998)));
    EXPECT_FALSE(ortho.IsOccludedByTriangle(aside, faceAt(3, -9.9995)));
}

TEST(PickRay, TransformedRayAnswersAsTheOriginalDoes)
{
    // A frame rotated about an oblique axis and moved.
    Vec3d x(1, 1, 0), y(-1, 1, 1);
    x.Normalize();
    y = y - x * y.Dot(x);
    y.Normalize();
    const Frame3d frame({2, -1, 3}, x, y, x.Cross(y));

    std::mt19937 generator(7);
    std::uniform_real_distribution<double> lateral(-0.3, 0.3);
    std::uniform_real_distribution<double> depth(-2.0, 30.0);
    for (const PickRay& ray : {Perspective(0.02, 1.0), Orthographic(0.2, 1.0)}) {
        const PickRay local = ray.TransformedInto(frame);
        EXPECT_NEAR(local.axis.direction.Length(), 1.0, 1e-12);
        int hits = 0;
        for (int i = 0; i < 300; ++i) {
            const Vec3d a(lateral(generator), lateral(generator), -depth(generator));
            const Vec3d b(lateral(generator), lateral(generator), -depth(generator));
            const Vec3d c(lateral(generator) * 5, lateral(generator) * 5, -depth(generator));
            Vec3d worldHit, localHit;
            const bool pointHit = ray.HitsPoint(a, &worldHit);
            ASSERT_EQ(pointHit, local.HitsPoint(frame.ToLocal(a), &localHit));
            const bool segmentHit = ray.HitsSegment(LineSeg3d(a, b), &worldHit);
            ASSERT_EQ(segmentHit, local.HitsSegment(frame.ToLocal(LineSeg3d(a, b)), &localHit));
            if (segmentHit) ExpectNear(frame.ToLocal(worldHit), localHit, 1e-9);
            const bool faceHit = ray.HitsTriangle(Tri3d(a, b, c), false, &worldHit);
            ASSERT_EQ(faceHit, local.HitsTriangle(frame.ToLocal(Tri3d(a, b, c)), false, &localHit));
            if (faceHit) ExpectNear(frame.ToLocal(worldHit), localHit, 1e-9);
            hits += pointHit + segmentHit + faceHit;
        }
        EXPECT_GT(hits, 50);
    }
}

TEST(PickRay, RayWithoutDirectionHitsNothing)
{
    const PickRay zeroDirection(Axis3d({0, 0, 0}, {0, 0, 0}), 0.5, 0.1, kView, kNoNearLimit);
    for (const PickRay& ray : {PickRay(), zeroDirection}) {
        Vec3d hit(7, 7, 7);
        EXPECT_FALSE(ray.HitsPoint({0, 0, -1}, &hit));
        EXPECT_FALSE(ray.HitsPoint({0, 0, 0}, &hit));
        EXPECT_FALSE(ray.HitsSegment(LineSeg3d({-1, 0, -1}, {1, 0, -1}), &hit));
        EXPECT_FALSE(ray.HitsTriangle(Tri3d({-1, -1, -1}, {1, -1, -1}, {0, 1, -1}), false, &hit));
        EXPECT_FALSE(ray.HitsTriangle(Tri3d({-1, -1, -1}, {1, -1, -1}, {0, 1, -1}), true, &hit));
        EXPECT_FALSE(ray.HitsSphere(BoundingSphere3d({0, 0, 0}, 1), &hit));
        EXPECT_FALSE(ray.HitsCylinder(LineSeg3d({-1, 0, 0}, {1, 0, 0}), 1, &hit));
        EXPECT_FALSE(ray.MayHitBox(BoundingBox3d({-1, -1, -1}, {1, 1, 1})));
        EXPECT_EQ(hit, Vec3d(7, 7, 7));
    }
}
