#include "core/Plane3d.h"

#include "core/Tri3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void ExpectVecEq(const Vec3d& actual, const Vec3d& expected, double tol = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

Vec3d TriNormal(const Tri3d& t)
{
    return (t.second - t.first).Cross(t.third - t.first);
}

double TriArea(const Tri3d& t)
{
    return 0.5 * TriNormal(t).Length();
}

// A plane that measures distance along x only, to show that the operations
// go through the virtual distance rather than the stored normal.
class XDistancePlane : public Plane3d {
public:
    double GetSignedDistance(const Vec3d& p) const override { return p.x - 1.0; }
};

TEST(Plane3d, ConstructionSetsUnitNormalOriginAndOffset)
{
    const Plane3d defaults;
    ExpectVecEq(defaults.GetNormal(), {0, 1, 0});
    ExpectVecEq(defaults.GetOrigin(), {0, 0, 0});
    EXPECT_EQ(defaults.GetOffset(), 0.0);

    const Plane3d plane(Vec3d(0, 0, 2), Vec3d(1, 2, 3));
    ExpectVecEq(plane.GetNormal(), {0, 0, 1});
    ExpectVecEq(plane.GetOrigin(), {1, 2, 3});
    EXPECT_DOUBLE_EQ(plane.GetOffset(), -3.0);
    EXPECT_DOUBLE_EQ(plane.GetSignedDistance(Vec3d(5, 5, 7)), 4.0);
    EXPECT_DOUBLE_EQ(plane.GetSignedDistance(Vec3d(5, 5, 1)), -2.0);

    Vec3d n;
    double d = 0;
    plane.GetEquation(n, d);
    ExpectVecEq(n, {0, 0, 1});
    EXPECT_DOUBLE_EQ(d, -3.0);

    // A zero normal stays zero: the distance is d everywhere.
    const Plane3d flat(Vec3d(0, 0, 0), Vec3d(1, 2, 3));
    EXPECT_EQ(flat.GetSignedDistance(Vec3d(9, -9, 4)), 0.0);

    const Plane3d copy(plane);
    EXPECT_DOUBLE_EQ(copy.GetSignedDistance(Vec3d(0, 0, 10)), 7.0);
}

TEST(Plane3d, ClassifySegment)
{
    const Plane3d plane;  // y = 0, normal +y
    const Vec3d untouched(42, 42, 42);
    struct Case {
        const char* name;
        Vec3d start, end;
        int code;
        bool crosses;
        Vec3d crossing;
    };
    const Case cases[] = {
        {"lies in the plane", {0, 0, 0}, {5, 0, 1}, Plane3d::S_OnPlane, false, {}},
        {"touches from the front", {0, 0, 0}, {0, 2, 0}, Plane3d::S_InFront, false, {}},
        {"fully in front", {0, 1, 0}, {3, 2, 0}, Plane3d::S_InFront, false, {}},
        {"fully behind", {0, -1, 0}, {3, -2, 0}, Plane3d::S_Behind, false, {}},
        {"front to back", {0, 1, 0}, {0, -1, 0}, Plane3d::S_CrossesFrontToBack, true, {0, 0, 0}},
        {"back to front", {0, -1, 0}, {0, 1, 0}, Plane3d::S_CrossesBackToFront, true, {0, 0, 0}},
        {"oblique crossing", {0, 3, 0}, {4, -1, 8}, Plane3d::S_CrossesFrontToBack, true, {3, 0, 6}},
        {"starts on plane, runs behind", {1, 0, 1}, {1, -1, 1}, Plane3d::S_CrossesFrontToBack, true, {1, 0, 1}},
        {"starts behind, ends on plane", {1, -1, 1}, {2, 0, 2}, Plane3d::S_CrossesBackToFront, true, {2, 0, 2}},
        {"point in front", {1, 1, 1}, {1, 1, 1}, Plane3d::S_InFront, false, {}},
        {"point behind", {1, -1, 1}, {1, -1, 1}, Plane3d::S_Behind, false, {}},
        {"point on plane", {1, 0, 1}, {1, 0, 1}, Plane3d::S_OnPlane, false, {}},
    };
    for (const Case& c : cases) {
        Vec3d crossing = untouched;
        EXPECT_EQ(plane.ClassifySegment(c.start, c.end, crossing), c.code) << c.name;
        if (c.crosses) {
            ExpectVecEq(crossing, c.crossing);
        } else {
            EXPECT_EQ(crossing, untouched) << c.name;
        }
    }
}

TEST(Plane3d, ClipTriangleSplitsIntoPiecesOfTheSameWinding)
{
    const Plane3d plane;
    // Two corners in front, one behind (C).
    const Tri3d tri(Vec3d(0, 1, 0), Vec3d(2, 1, 0), Vec3d(1, -1, 0));
    const Vec3d winding = TriNormal(tri);

    std::vector<Tri3d> front;
    plane.ClipTriangle(tri, front, false);
    ASSERT_EQ(front.size(), 2u);

    std::vector<Tri3d> both;
    plane.ClipTriangle(tri, both, true);
    ASSERT_EQ(both.size(), 3u);
    // The piece at the lone corner comes first: it lies behind.
    EXPECT_EQ(both[0].first, tri.third);
    ExpectVecEq(both[0].second, {0.5, 0, 0});
    ExpectVecEq(both[0].third, {1.5, 0, 0});

    double frontArea = 0.0;
    for (const Tri3d& piece : front) {
        EXPECT_GT(TriNormal(piece).Dot(winding), 0.0);
        for (const Vec3d& corner : {piece.first, piece.second, piece.third}) {
            EXPECT_GE(plane.GetSignedDistance(corner), -1e-12);
        }
        frontArea += TriArea(piece);
    }
    double totalArea = 0.0;
    for (const Tri3d& piece : both) {
        EXPECT_GT(TriNormal(piece).Dot(winding), 0.0);
        totalArea += TriArea(piece);
    }
    EXPECT_NEAR(frontArea, 1.5, 1e-12);
    EXPECT_NEAR(totalArea, TriArea(tri), 1e-12);
}

TEST(Plane3d, ClipTriangleWithLoneCornerInFront)
{
    const Plane3d plane;
    const Tri3d tri(Vec3d(0, -1, 0), Vec3d(1, 1, 0), Vec3d(2, -1, 0));  // B alone in front

    std::vector<Tri3d> front;
    plane.ClipTriangle(tri, front, false);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_EQ(front[0].first, tri.second);
    ExpectVecEq(front[0].second, {1.5, 0, 0});
    ExpectVecEq(front[0].third, {0.5, 0, 0});

    std::vector<Tri3d> both;
    plane.ClipTriangle(tri, both, true);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_NEAR(TriArea(both[0]) + TriArea(both[1]) + TriArea(both[2]), TriArea(tri), 1e-12);
}

TEST(Plane3d, ClipTriangleWholeAndDegenerateCases)
{
    const Plane3d plane;
    const Tri3d behind(Vec3d(0, -1, 0), Vec3d(1, -1, 0), Vec3d(0, -1, 1));
    const Tri3d inFront(Vec3d(0, 0, 0), Vec3d(1, 1, 0), Vec3d(0, 0, 1));  // touching counts as front

    std::vector<Tri3d> out;
    plane.ClipTriangle(behind, out, false);
    EXPECT_TRUE(out.empty());
    plane.ClipTriangle(behind, out, true);
    plane.ClipTriangle(inFront, out, false);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], behind);
    EXPECT_EQ(out[1], inFront);

    // One corner on the plane, the others behind: degenerate pieces are kept.
    const Vec3d l(0, 0, 0);
    const Vec3d n1(1, -1, 0);
    const Vec3d n2(0, -1, 1);
    std::vector<Tri3d> frontOnly;
    plane.ClipTriangle(Tri3d(l, n1, n2), frontOnly, false);
    ASSERT_EQ(frontOnly.size(), 1u);
    EXPECT_EQ(frontOnly[0], Tri3d(l, l, l));

    std::vector<Tri3d> all;
    plane.ClipTriangle(Tri3d(l, n1, n2), all, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], Tri3d(l, l, l));
    EXPECT_EQ(all[1], Tri3d(n1, n2, l));
    EXPECT_EQ(all[2], Tri3d(n2, l, l));
}

TEST(Plane3d, ClipTrianglesAppendsInInputOrder)
{
    const Plane3d plane;
    const std::vector<Tri3d> input{
        Tri3d(Vec3d(0, 1, 0), Vec3d(1, 1, 0), Vec3d(0, 1, 1)),
        Tri3d(Vec3d(0, 1, 0), Vec3d(2, 1, 0), Vec3d(1, -1, 0)),
        Tri3d(Vec3d(0, -1, 0), Vec3d(1, -1, 0), Vec3d(0, -1, 1)),
    };
    std::vector<Tri3d> out{Tri3d()};
    plane.ClipTriangles(input, out, false);
    ASSERT_EQ(out.size(), 1u + 1u + 2u);
    EXPECT_EQ(out[0], Tri3d());
    EXPECT_EQ(out[1], input[0]);
}

TEST(Plane3d, ClippingUsesTheVirtualDistance)
{
    const XDistancePlane plane;  // stored normal is +y, but distance is x − 1
    Vec3d crossing;
    EXPECT_EQ(plane.ClassifySegment(Vec3d(0, 5, 0), Vec3d(2, 5, 0), crossing), Plane3d::S_CrossesBackToFront);
    ExpectVecEq(crossing, {1, 5, 0});

    std::vector<Tri3d> out;
    plane.ClipTriangle(Tri3d(Vec3d(0, 0, 0), Vec3d(2, 0, 0), Vec3d(0, 0, 2)), out, false);
    ASSERT_EQ(out.size(), 1u);
    for (const Vec3d& corner : {out[0].first, out[0].second, out[0].third}) {
        EXPECT_GE(corner.x, 1.0 - 1e-12);
    }
}

TEST(Plane3d, IntersectRay)
{
    const Plane3d plane(Vec3d(0, 1, 0), Vec3d(0, 2, 0));  // y = 2
    Vec3d hit;

    EXPECT_TRUE(plane.IntersectRay(Vec3d(1, 0, 1), Vec3d(0, 4, 0), &hit));
    ExpectVecEq(hit, {1, 2, 1});
    EXPECT_TRUE(plane.IntersectRay(Vec3d(0, 5, 0), Vec3d(1, -1, 0), &hit));
    ExpectVecEq(hit, {3, 2, 0});
    EXPECT_TRUE(plane.IntersectRay(Vec3d(0, 5, 0), Vec3d(0, -1, 0)));  // no hit point asked

    // Starting on the plane is a hit at the start.
    EXPECT_TRUE(plane.IntersectRay(Vec3d(3, 2, 4), Vec3d(0, 1, 0), &hit));
    ExpectVecEq(hit, {3, 2, 4});

    const Vec3d before = hit;
    EXPECT_FALSE(plane.IntersectRay(Vec3d(0, 0, 0), Vec3d(1, 1e-6, 0), &hit));   // parallel within tolerance
    EXPECT_FALSE(plane.IntersectRay(Vec3d(0, 0, 0), Vec3d(1, -1e-6, 0), &hit));
    EXPECT_FALSE(plane.IntersectRay(Vec3d(0, 0, 0), Vec3d(0, -1, 0), &hit));     // plane behind the start
    EXPECT_EQ(hit, before);
    EXPECT_TRUE(plane.IntersectRay(Vec3d(0, 0, 0), Vec3d(1, 2e-6, 0), &hit));
}

TEST(Plane3d, Reflections)
{
    const Plane3d plane(Vec3d(0, 0, 1), Vec3d(0, 0, 2));  // z = 2
    ExpectVecEq(plane.ReflectPoint(Vec3d(1, 2, 5)), {1, 2, -1});
    ExpectVecEq(plane.ReflectPoint(Vec3d(7, -3, 2)), {7, -3, 2});
    ExpectVecEq(plane.ReflectVector(Vec3d(0, 0, 1)), {0, 0, -1});
    ExpectVecEq(plane.ReflectVector(Vec3d(1, 2, 3)), {1, 2, -3});
}

TEST(ProjectOntoBasis, Cases)
{
    struct Case {
        const char* name;
        Vec3d u, v, w;
        Vec2d expected;
    };
    const Case cases[] = {
        {"skew basis", {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1}},
        {"orthogonal scaled basis", {2, 0, 0}, {0, 0, 4}, {3, 5, 8}, {1.5, 2}},
        {"out-of-plane part dropped", {1, 0, 0}, {0, 1, 0}, {2, 3, 9}, {2, 3}},
        {"parallel basis", {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {3, 0}},
        {"zero u", {0, 0, 0}, {0, 2, 0}, {1, 3, 0}, {0, 1.5}},
        {"zero v", {0, 0, 2}, {1e-7, 0, 0}, {1, 0, 3}, {1.5, 0}},
        {"both zero", {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2d r = ProjectOntoBasis(c.u, c.v, c.w);
        EXPECT_NEAR(r.x, c.expected.x, 1e-12) << c.name;
        EXPECT_NEAR(r.y, c.expected.y, 1e-12) << c.name;
    }
}

}  // namespace
