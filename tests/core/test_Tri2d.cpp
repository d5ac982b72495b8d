#include "core/Tri2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "core/Vec3d.h"

namespace {

const Tri2d kUnit({0, 0}, {1, 0}, {0, 1});
const Tri2d kBig({0, 0}, {4, 0}, {0, 4});

void ExpectNear(Vec2d actual, Vec2d expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

void ExpectTriangle(const Tri2d& t, Vec2d a, Vec2d b, Vec2d c, const char* what)
{
    ExpectNear(t.a, a, what);
    ExpectNear(t.b, b, what);
    ExpectNear(t.c, c, what);
}

double TotalArea(const std::vector<Tri2d>& triangles)
{
    double sum = 0.0;
    for (const Tri2d& t : triangles)
        sum += t.GetArea();
    return sum;
}

}  // namespace

TEST(Tri2d, MeasuresOfTheUnitTriangle)
{
    EXPECT_DOUBLE_EQ(kUnit.GetArea(), 0.5);
    EXPECT_DOUBLE_EQ(kUnit.GetSignedArea(), 0.5);
    EXPECT_DOUBLE_EQ(Tri2d(kUnit.a, kUnit.c, kUnit.b).GetSignedArea(), -0.5);
    EXPECT_DOUBLE_EQ(Tri2d(kUnit.a, kUnit.c, kUnit.b).GetArea(), 0.5);
    EXPECT_TRUE(kUnit.IsValid());
    EXPECT_EQ(kUnit.GetBarycentric({0, 0}), Vec3d(1, 0, 0));
    const Vec2d centroid = kUnit.GetCentroid();
    EXPECT_DOUBLE_EQ(centroid.x, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(centroid.y, 1.0 / 3.0);

    // Inclusive containment, no tolerance.
    EXPECT_TRUE(kUnit.Contains(Vec2d(0.5, 0.5)));
    EXPECT_TRUE(kUnit.Contains(Vec2d(0, 0)));
    EXPECT_TRUE(kUnit.Contains(Vec2d(0.2, 0.1)));
    EXPECT_FALSE(kUnit.Contains(Vec2d(0.6, 0.6)));
    EXPECT_FALSE(kUnit.Contains(Vec2d(-1e-12, 0.5)));
}

TEST(Tri2d, BarycentricRoundTrip)
{
    const Tri2d t({1, 2}, {5, 3}, {2, 7});
    for (Vec2d p : {Vec2d(2.5, 3.5), Vec2d(-4, 10), Vec2d(5, 3)}) {
        const Vec3d w = t.GetBarycentric(p);
        EXPECT_NEAR(w.x + w.y + w.z, 1.0, 1e-12);
        ExpectNear(t.GetPointFromBarycentric(w), p, "round trip");
    }
    ExpectNear(t.GetPointFromBarycentric({0, 0, 1}), t.c, "corner c");
}

TEST(Tri2d, BarycentricClassifiers)
{
    struct Case {
        Vec3d w;
        bool onEdge;
        bool inside;
    };
    const Case cases[] = {
        {{0.2, 0.3, 0.5}, false, true},
        {{1, 0, 0}, true, true},
        {{0.5, 0.5 - 5e-7, 5e-7}, true, true},
        {{0.5, 0.5 + 5e-7, -5e-7}, true, false},
        {{1.5, -0.25, -0.25}, false, false},
        {{0.5, 0.5 - 2e-6, 2e-6}, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOnTriangleEdge(c.w), c.onEdge) << c.w.x << "," << c.w.y << "," << c.w.z;
        EXPECT_EQ(IsInsideTriangle(c.w), c.inside) << c.w.x << "," << c.w.y << "," << c.w.z;
    }
}

TEST(Tri2d, DegenerateTrianglesContainNothing)
{
    const Tri2d collinear({0, 0}, {1, 1}, {2, 2});
    EXPECT_FALSE(collinear.IsValid());
    for (Vec2d p : {Vec2d(0, 0), Vec2d(1, 1), Vec2d(0.5, 0.5), Vec2d(5, 0)})
        EXPECT_FALSE(collinear.Contains(p)) << p.x << "," << p.y;

    // The tolerance applies to twice the area: 8e-7 is degenerate, 2e-6 not.
    EXPECT_FALSE(Tri2d({0, 0}, {1, 0}, {0, 8e-7}).IsValid());
    EXPECT_TRUE(Tri2d({0, 0}, {1, 0}, {0, 2e-6}).IsValid());
    EXPECT_FALSE(Tri2d().IsValid());
}

TEST(Tri2d, EdgesTranslateAndEquality)
{
    const Tri2d t({0, 0}, {3, 0}, {0, 4});
    const LineSeg2d e0 = t.GetEdge(0);
    EXPECT_EQ(e0.start, t.b);
    EXPECT_EQ(e0.end, t.c);
    EXPECT_DOUBLE_EQ(e0.length, 5.0);
    EXPECT_EQ(t.GetEdge(1).start, t.c);
    EXPECT_EQ(t.GetEdge(1).end, t.a);
    EXPECT_EQ(t.GetEdge(2).start, t.a);
    EXPECT_EQ(t.GetEdge(2).end, t.b);
    EXPECT_EQ(t.GetEdge(3).length, 0.0);

    Tri2d moved = t;
    moved.Translate({1, -1});
    EXPECT_EQ(moved, Tri2d({1, -1}, {4, -1}, {1, 3}));
    EXPECT_FALSE(moved == t);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Tri2d withNan({nan, 0}, {1, 0}, {0, 1});
    EXPECT_FALSE(withNan == withNan);
}

TEST(Tri2d, ContainsTriangle)
{
    EXPECT_TRUE(kBig.Contains(kUnit));
    EXPECT_TRUE(kBig.Contains(kBig));
    EXPECT_FALSE(kUnit.Contains(kBig));
    EXPECT_FALSE(kBig.Contains(Tri2d({1, 1}, {2, 1}, {3, 3})));
}

TEST(Tri2d, IntersectsSegment)
{
    struct Case {
        const char* name;
        LineSeg2d s;
        bool hit;
    };
    const Case cases[] = {
        {"inside", {{0.5, 0.5}, {1, 1}}, true},
        {"one end inside", {{1, 1}, {9, 9}}, true},
        {"through", {{-1, 1}, {5, 1}}, true},
        {"outside", {{5, 5}, {9, 5}}, false},
        {"line hits, segment stops short", {{-3, 1}, {-1, 1}}, false},
        {"through a corner only", {{-1, 3.5}, {1, 4.5}}, false},
        {"along an edge, ends outside", {{-1, 5}, {5, -1}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kBig.Intersects(c.s), c.hit) << c.name;
}

TEST(Tri2d, IntersectsTriangle)
{
    struct Case {
        const char* name;
        Tri2d other;
        bool hit;
    };
    const Case cases[] = {
        {"shared corners", Tri2d({1, 0}, {0, 1}, {1, 1}), true},
        {"one corner touching", Tri2d({1, 0}, {2, 0}, {2, 1}), true},
        {"contained", Tri2d({0.1, 0.1}, {0.3, 0.1}, {0.1, 0.3}), true},
        {"containing", Tri2d({-1, -1}, {5, -1}, {-1, 5}), true},
        // The other's edges cut two corners off: no corner of either lies
        // inside the other, only edges cross.
        {"crossing edges only", Tri2d({-0.2, 0.3}, {0.8, -0.4}, {0.8, 0.6}), true},
        {"disjoint", Tri2d({2, 2}, {3, 2}, {2, 3}), false},
        {"close but apart", Tri2d({0.6, 0.6}, {2, 0.6}, {0.6, 2}), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kUnit.Intersects(c.other), c.hit) << c.name;
        EXPECT_EQ(c.other.Intersects(kUnit), c.hit) << c.name;
    }
}

TEST(Tri2d, ClipSegment)
{
    struct Case {
        const char* name;
        LineSeg2d s;
        bool ok;
        Vec2d start;
        Vec2d end;
    };
    const Case cases[] = {
        {"through", {{-1, 1}, {5, 1}}, true, {0, 1}, {3, 1}},
        {"through, reversed", {{5, 1}, {-1, 1}}, true, {3, 1}, {0, 1}},
        {"inside to outside", {{1, 1}, {1, 10}}, true, {1, 1}, {1, 3}},
        {"outside to inside", {{1, -2}, {1, 2}}, true, {1, 0}, {1, 2}},
        {"along an edge, ends outside", {{-1, 5}, {5, -1}}, false, {}, {}},
        {"through a corner only", {{-1, 3.5}, {1, 4.5}}, false, {}, {}},
        {"misses", {{5, 5}, {9, 5}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        LineSeg2d r({-7, -7}, {-8, -8});
        EXPECT_EQ(kBig.ClipSegment(c.s, r), c.ok) << c.name;
        if (c.ok) {
            ExpectNear(r.start, c.start, c.name);
            ExpectNear(r.end, c.end, c.name);
            EXPECT_NEAR(r.length, (c.end - c.start).Length(), 1e-9) << c.name;
        }
    }

    // Both ends inside: the segment itself, all four fields.
    const LineSeg2d inner({0.5, 0.5}, {1, 2});
    LineSeg2d r;
    ASSERT_TRUE(kBig.ClipSegment(inner, r));
    EXPECT_EQ(r.start, inner.start);
    EXPECT_EQ(r.end, inner.end);
    EXPECT_EQ(r.length, inner.length);

    // Refused input leaves the result untouched.
    const LineSeg2d untouched({-7, -7}, {-8, -8});
    for (const auto& [tri, seg] : {std::pair(Tri2d({0, 0}, {1, 1}, {2, 2}), LineSeg2d({0, 0}, {2, 0})),
                                   std::pair(kBig, LineSeg2d({1, 1}, {1, 1})),
                                   std::pair(kBig, LineSeg2d({5, 5}, {9, 5}))}) {
        r = untouched;
        EXPECT_FALSE(tri.ClipSegment(seg, r));
        EXPECT_EQ(r.start, untouched.start);
        EXPECT_EQ(r.end, untouched.end);
    }
}

TEST(Tri2d, SplitBySegmentAcrossTwoEdges)
{
    const std::vector<Tri2d> pieces = kBig.SplitBySegment(LineSeg2d({-1, 1}, {5, 1}));
    ASSERT_EQ(pieces.size(), 3u);
    ExpectTriangle(pieces[0], {0, 4}, {0, 1}, {3, 1}, "corner piece");
    ExpectTriangle(pieces[1], {0, 0}, {4, 0}, {3, 1}, "quad half 1");
    ExpectTriangle(pieces[2], {3, 1}, {0, 1}, {0, 0}, "quad half 2");
    EXPECT_NEAR(TotalArea(pieces), kBig.GetArea(), 1e-9);
}

TEST(Tri2d, SplitBySegmentThroughACorner)
{
    // PQ runs from corner a to edge 0: edges 1 and 2 both meet it at P, and
    // the higher number (2) is taken as the start edge, so the piece (b, Q, P)
    // comes first.
    const std::vector<Tri2d> pieces = kBig.SplitBySegment(LineSeg2d({-1, -1}, {3, 3}));
    ASSERT_EQ(pieces.size(), 2u);
    ExpectTriangle(pieces[0], {4, 0}, {2, 2}, {0, 0}, "b side");
    EXPECT_NEAR(pieces[0].GetArea(), 4.0, 1e-9);
    EXPECT_NEAR(pieces[1].GetArea(), 4.0, 1e-9);
    EXPECT_TRUE(Tri2d({0, 0}, {2, 2}, {0, 4}).Contains(pieces[1].GetCentroid()));
}

TEST(Tri2d, SplitBySegmentEndingInside)
{
    // Both ends inside: five pieces, and PQ becomes an inner edge.
    const std::vector<Tri2d> pieces = kBig.SplitBySegment(LineSeg2d({1, 0.5}, {1, 2}));
    EXPECT_EQ(pieces.size(), 5u);
    EXPECT_NEAR(TotalArea(pieces), kBig.GetArea(), 1e-9);

    // One end inside.
    const std::vector<Tri2d> half = kBig.SplitBySegment(LineSeg2d({1, 1}, {1, 10}));
    EXPECT_NEAR(TotalArea(half), kBig.GetArea(), 1e-9);
    for (const Tri2d& t : half)
        EXPECT_TRUE(t.IsValid());
}

TEST(Tri2d, SplitBySegmentThatMissesReturnsTheTriangle)
{
    for (const LineSeg2d& cut : {LineSeg2d({5, 5}, {9, 5}), LineSeg2d({1, 1}, {1, 1}),
                                 LineSeg2d({-1, 0}, {5, 0})}) {
        const std::vector<Tri2d> pieces = kBig.SplitBySegment(cut);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces[0], kBig);
    }
    const Tri2d flat({0, 0}, {1, 1}, {2, 2});
    EXPECT_EQ(flat.SplitBySegment(LineSeg2d({0, 1}, {2, 0})), std::vector<Tri2d>{flat});
}

TEST(Tri2d, SplitBySegmentCoversTheTriangleForRandomCuts)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-2.0, 6.0);
    const Tri2d tris[] = {kBig, Tri2d({0, 0}, {0, 4}, {4, 0}), Tri2d({1, 1}, {5, 2}, {2, 6})};
    for (const Tri2d& tri : tris) {
        for (int i = 0; i < 200; ++i) {
            const LineSeg2d cut({coord(rng), coord(rng)}, {coord(rng), coord(rng)});
            const std::vector<Tri2d> pieces = tri.SplitBySegment(cut);
            ASSERT_NEAR(TotalArea(pieces), tri.GetArea(), 1e-9) << i;
            for (const Tri2d& p : pieces) {
                EXPECT_TRUE(p.IsValid());
                EXPECT_TRUE(tri.Contains(p.GetCentroid()));
            }
        }
    }
}

TEST(Tri2d, SplitQuad)
{
    // All angles equal: the smallest counts as P0.
    std::vector<Tri2d> out = {kUnit};  // appended behind
    SplitQuad({0, 0}, {1, 0}, {1, 1}, {0, 1}, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1], Tri2d({0, 1}, {0, 0}, {1, 0}));
    EXPECT_EQ(out[2], Tri2d({1, 0}, {1, 1}, {0, 1}));

    // A kite with sharp corners at P1 and P3: split along P0 P2.
    out.clear();
    SplitQuad({0, 0}, {5, 1}, {0, 2}, {-2, 1}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], Tri2d({0, 0}, {5, 1}, {0, 2}));
    EXPECT_EQ(out[1], Tri2d({0, 2}, {-2, 1}, {0, 0}));
}

TEST(Tri2d, Subtract)
{
    // Entirely inside the other: nothing is left.
    EXPECT_TRUE(kUnit.Subtract(kBig).empty());
    // Disjoint: the triangle itself.
    const Tri2d far({10, 10}, {11, 10}, {10, 11});
    EXPECT_EQ(kBig.Subtract(far), std::vector<Tri2d>{kBig});
    // Degenerate other: the triangle itself.
    EXPECT_EQ(kBig.Subtract(Tri2d({0, 0}, {1, 1}, {2, 2})), std::vector<Tri2d>{kBig});

    // The other covers the part with x >= 2, a triangle of area 2.
    const Tri2d right({2, -10}, {2, 10}, {30, 0});
    const std::vector<Tri2d> left = kBig.Subtract(right);
    ASSERT_FALSE(left.empty());
    EXPECT_NEAR(TotalArea(left), kBig.GetArea() - 2.0, 1e-9);
    for (const Tri2d& t : left) {
        EXPECT_FALSE(right.Contains(t.GetCentroid()));
        EXPECT_TRUE(kBig.Contains(t.GetCentroid()));
    }
}

TEST(Tri2d, AnyTriangleContains)
{
    const std::vector<Tri2d> list = {Tri2d({10, 10}, {11, 10}, {10, 11}), kUnit};
    EXPECT_TRUE(AnyTriangleContains(list, {0.25, 0.25}));
    EXPECT_TRUE(AnyTriangleContains(list, {10, 11}));
    EXPECT_FALSE(AnyTriangleContains(list, {5, 5}));
    EXPECT_FALSE(AnyTriangleContains({}, {0, 0}));
}

TEST(Tri2d, TriangleSetsOverlap)
{
    const std::vector<Tri2d> f = {kUnit};
    EXPECT_FALSE(TriangleSetsOverlap({}, f));
    EXPECT_FALSE(TriangleSetsOverlap(f, {}));
    // Touching only where one ends and the other starts in x.
    EXPECT_TRUE(TriangleSetsOverlap(f, {Tri2d({1, 0}, {2, 0}, {2, 1})}));
    EXPECT_TRUE(TriangleSetsOverlap({Tri2d({1, 0}, {2, 0}, {2, 1})}, f));
    // Same x range, apart in y.
    EXPECT_FALSE(TriangleSetsOverlap(f, {Tri2d({0, 2}, {1, 2}, {0, 3})}));

    // Against all pairs on random sets.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> coord(0.0, 20.0);
    std::uniform_real_distribution<double> size(-2.0, 2.0);
    const auto randomSet = [&](int n) {
        std::vector<Tri2d> set;
        for (int i = 0; i < n; ++i) {
            const Vec2d p(coord(rng), coord(rng));
            set.emplace_back(p, p + Vec2d(size(rng), size(rng)), p + Vec2d(size(rng), size(rng)));
        }
        return set;
    };
    int overlapping = 0;
    for (int round = 0; round < 200; ++round) {
        const std::vector<Tri2d> a = randomSet(4);
        const std::vector<Tri2d> b = randomSet(4);
        bool expected = false;
        for (const Tri2d& x : a)
            for (const Tri2d& y : b)
                expected = expected || y.Intersects(x);
        overlapping += expected ? 1 : 0;
        EXPECT_EQ(TriangleSetsOverlap(a, b), expected) << "round " << round;
    }
    EXPECT_GT(overlapping, 10);
    EXPECT_LT(overlapping, 190);
}
