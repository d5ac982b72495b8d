#include "geometry/PlanarRetriangulation.h"

#include "core/Exception.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using geometry::RetriangulatePlanarRegion;

namespace {

// A tilted plane by default, so the projection and the lift are really
// exercised; its axes are not those of the grid, so corners snap by up to 1e-6.
struct Plane {
    Vec3d origin{1.5, -2.0, 0.25};
    Vec3d e1 = Vec3d(1, 1, 0).Normalized();
    Vec3d e2 = Vec3d(-1, 1, 2).Normalized();
    Vec3d normal = e1.Cross(e2).Normalized();

    // The floor y = 0, whose plane coordinates are the grid's axes.
    static Plane S_Floor()
    {
        Plane p;
        p.origin = {0, 0, 0};
        p.e1 = {1, 0, 0};
        p.e2 = {0, 0, -1};
        p.normal = {0, 1, 0};
        return p;
    }

    Vec3d At(double a, double b) const { return origin + e1 * a + e2 * b; }
    Tri3d Tri(Vec2d p, Vec2d q, Vec2d r) const { return {At(p.x, p.y), At(q.x, q.y), At(r.x, r.y)}; }
    Vec2d Local(const Vec3d& p) const { return {(p - origin).Dot(e1), (p - origin).Dot(e2)}; }
};

std::vector<Tri3d> Square(const Plane& pl, double x0, double y0, double x1, double y1)
{
    return {pl.Tri({x0, y0}, {x1, y0}, {x1, y1}), pl.Tri({x0, y0}, {x1, y1}, {x0, y1})};
}

// Checks the output lies in the plane, faces along the plane's normal (the
// mesher's counter-clockwise triangles, whatever the input's winding), has the
// expected area within the snapping of its boundary, and that the centroid of
// every triangle lies in the region.
void CheckRegion(const Plane& pl, const std::vector<Tri3d>& out, double area,
                 const std::function<bool(Vec2d)>& inside, double tolerance = 1e-5)
{
    double sum = 0.0;
    for (const Tri3d& t : out) {
        for (const Vec3d* p : {&t.first, &t.second, &t.third}) EXPECT_NEAR((*p - pl.origin).Dot(pl.normal), 0.0, 1e-9);
        const Vec3d n = (t.second - t.first).Cross(t.third - t.first);
        EXPECT_GT(n.Dot(pl.normal), 0.0) << "triangle faces the wrong way";
        sum += 0.5 * n.Length();
        const Vec2d c = pl.Local((t.first + t.second + t.third) / 3.0);
        EXPECT_TRUE(inside(c)) << "centroid " << c.x << " " << c.y << " outside the region";
    }
    EXPECT_NEAR(sum, area, tolerance);
}

bool InBox(Vec2d p, double x0, double y0, double x1, double y1)
{
    return p.x > x0 - 1e-9 && p.x < x1 + 1e-9 && p.y > y0 - 1e-9 && p.y < y1 + 1e-9;
}

}  // namespace

TEST(PlanarRetriangulation, PerpendicularUnitVectorBranches)
{
    struct Case { Vec3d n; Vec3d expected; };
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},              // |y| >= |x|
        {{0, 2, 0}, {0, 0, -1}},
        {{3, 1, 2}, Vec3d(2, 0, -3).Normalized()},   // |y| <= |z|
        {{3, 2, 1}, Vec3d(-2, 3, 0).Normalized()},   // otherwise
        {{0, 0, 0}, {0, 0, 0}},              // zero stays zero
    };
    for (const Case& c : cases) {
        const Vec3d u = geometry::PerpendicularUnitVector(c.n);
        EXPECT_NEAR((u - c.expected).Length(), 0.0, 1e-12) << c.n.x << " " << c.n.y << " " << c.n.z;
        EXPECT_NEAR(u.Dot(c.n), 0.0, 1e-12);
    }
}

TEST(PlanarRetriangulation, OverlappingSquaresGiveTheirUnion)
{
    const Plane pl;
    auto in = Square(pl, 0, 0, 2, 2);
    const auto second = Square(pl, 1, 1, 3, 3);
    in.insert(in.end(), second.begin(), second.end());
    const auto out = RetriangulatePlanarRegion(in, pl.origin, pl.normal);
    ASSERT_FALSE(out.empty());
    CheckRegion(pl, out, 7.0, [](Vec2d p) { return InBox(p, 0, 0, 2, 2) || InBox(p, 1, 1, 3, 3); });

    // The one-argument form takes the plane of the first triangle.
    const auto same = RetriangulatePlanarRegion(in);
    CheckRegion(pl, same, 7.0, [](Vec2d p) { return InBox(p, 0, 0, 2, 2) || InBox(p, 1, 1, 3, 3); });
}

TEST(PlanarRetriangulation, RegionCases)
{
    const Plane pl;
    struct Case {
        std::string name;
        std::vector<Tri3d> triangles;
        double area;
        std::function<bool(Vec2d)> inside;
    };
    std::vector<Tri3d> ring;
    for (const auto& [x0, y0, x1, y1] : {std::array{0.0, 0.0, 3.0, 1.0}, std::array{0.0, 2.0, 3.0, 3.0},
                                         std::array{0.0, 1.0, 1.0, 2.0}, std::array{2.0, 1.0, 3.0, 2.0}}) {
        const auto s = Square(pl, x0, y0, x1, y1);
        ring.insert(ring.end(), s.begin(), s.end());
    }
    // An island inside the gap: its own outer loop, not covered twice.
    std::vector<Tri3d> island = ring;
    const auto islandSquare = Square(pl, 1.25, 1.25, 1.75, 1.75);
    island.insert(island.end(), islandSquare.begin(), islandSquare.end());
    // Two of three triangles wound against the plane: the majority decides,
    // and the union still covers all three.
    std::vector<Tri3d> mixed{pl.Tri({0, 0}, {0, 1}, {1, 0}), pl.Tri({1, 0}, {1, 1}, {2, 0}), pl.Tri({0, 1}, {1, 1}, {0, 2})};
    // A square with a triangular gap whose lowest corner touches the outline.
    std::vector<Tri3d> pinched{pl.Tri({0, 0}, {2, 0}, {1, 2}), pl.Tri({2, 0}, {4, 0}, {3, 2}), pl.Tri({0, 0}, {1, 2}, {0, 2}),
                               pl.Tri({4, 0}, {4, 2}, {3, 2})};
    const auto top = Square(pl, 0, 2, 4, 4);
    pinched.insert(pinched.end(), top.begin(), top.end());

    const std::vector<Case> cases{
        {"square of two triangles", Square(pl, 0, 0, 1, 1), 1.0, [](Vec2d p) { return InBox(p, 0, 0, 1, 1); }},
        {"ring around a gap", ring, 8.0, [](Vec2d p) { return InBox(p, 0, 0, 3, 3) && !InBox(p, 1.000001, 1.000001, 1.999999, 1.999999); }},
        {"island in the gap", island, 8.25,
         [](Vec2d p) { return (InBox(p, 0, 0, 3, 3) && !InBox(p, 1.000001, 1.000001, 1.999999, 1.999999)) || InBox(p, 1.25, 1.25, 1.75, 1.75); }},
        {"majority against the plane", mixed, 1.5,
         [](Vec2d p) { return p.x >= -1e-9 && p.y >= -1e-9 && (p.x + p.y <= 1 + 1e-9 || (p.y <= 1 + 1e-9 && p.x <= 2 - p.y + 1e-9) || p.x + p.y <= 2 + 1e-9); }},
        {"gap touching the outline", pinched, 14.0,
         [](Vec2d p) { return InBox(p, 0, 0, 4, 4) && !(p.y < 2 - 1e-9 && std::abs(p.x - 2) < p.y / 2 - 1e-9); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = RetriangulatePlanarRegion(c.triangles, pl.origin, pl.normal);
        ASSERT_FALSE(out.empty());
        CheckRegion(pl, out, c.area, c.inside);
    }
}

TEST(PlanarRetriangulation, GridSnapping)
{
    // On the floor the grid is exact: corners 1e-10 apart are one point, and a
    // triangle whose corners snap onto one line adds nothing.
    const Plane pl = Plane::S_Floor();
    std::vector<Tri3d> snapped = Square(pl, 0, 0, 1, 1);
    snapped.push_back(pl.Tri({1, 0}, {2, 0.5}, {1, 1.0000000001}));
    snapped.push_back(pl.Tri({0, 1}, {0.5, 1.0000000002}, {1, 1}));
    const auto out = RetriangulatePlanarRegion(snapped, pl.origin, pl.normal);
    CheckRegion(pl, out, 1.5, [](Vec2d p) { return InBox(p, 0, 0, 2, 1); }, 1e-12);
}

TEST(PlanarRetriangulation, NothingToCover)
{
    const Plane pl = Plane::S_Floor();
    EXPECT_TRUE(RetriangulatePlanarRegion({}).empty());
    EXPECT_TRUE(RetriangulatePlanarRegion({}, pl.origin, pl.normal).empty());
    // Degenerate in the plane: a line and a point.
    const std::vector<Tri3d> flat{pl.Tri({0, 0}, {1, 1}, {2, 2}), pl.Tri({3, 3}, {3, 3}, {3, 3})};
    EXPECT_TRUE(RetriangulatePlanarRegion(flat, pl.origin, pl.normal).empty());
    // The one-argument form on a degenerate first triangle has a zero normal.
    std::vector<Tri3d> first = flat;
    const auto square = Square(pl, 0, 0, 1, 1);
    first.insert(first.end(), square.begin(), square.end());
    EXPECT_TRUE(RetriangulatePlanarRegion(first).empty());
}

TEST(PlanarRetriangulation, LargeAndInvalidCoordinates)
{
    // 5 km across is beyond a 32-bit grid of micrometres but still exact here.
    const Plane pl;
    const auto big = Square(pl, -2500, -2500, 2500, 2500);
    CheckRegion(pl, RetriangulatePlanarRegion(big, pl.origin, pl.normal), 25e6,
                [](Vec2d p) { return InBox(p, -2500, -2500, 2500, 2500); }, 0.02);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Tri3d> notNumbers{{{0, 0, 0}, {1, 0, 0}, {nan, 0, 1}}};
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { RetriangulatePlanarRegion(notNumbers, {0, 0, 0}, {0, 1, 0}); },
                                          "or has a coordinate that is not a number"));
    const std::vector<Tri3d> tooFar{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1e13}}};
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { RetriangulatePlanarRegion(tooFar, {0, 0, 0}, {0, 1, 0}); },
                                          "lies too far from the region's centre"));
}

TEST(PlanarRetriangulation, IntegerLoopsToTriangles)
{
    // Loops are handed over reversed: counter-clockwise input keeps working,
    // and the grid is scaled and offset back into the plane.
    const std::vector<geometry::IntegerLoop> loops{{{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}},
                                                   {{1000, 1000}, {1000, 2000}, {2000, 2000}, {2000, 1000}}};
    std::vector<Tri2d> out{Tri2d({9, 9}, {9, 9}, {9, 9})};
    geometry::TriangulatePolygonWithHoles({1000.0, 10.0, -5.0}, out, loops);
    ASSERT_GT(out.size(), 1u);
    EXPECT_EQ(out[0].a, Vec2d(9, 9));  // appended, not replaced
    double area = 0.0;
    for (std::size_t i = 1; i < out.size(); ++i) {
        area += out[i].GetSignedArea();
        const Vec2d c = out[i].GetCentroid();
        EXPECT_TRUE(c.x > 10 && c.x < 14 && c.y > -5 && c.y < -1);
        EXPECT_FALSE(c.x > 11 && c.x < 12 && c.y > -4 && c.y < -3);
    }
    EXPECT_NEAR(area, 15.0, 1e-9);

    std::vector<Tri2d> none;
    geometry::TriangulatePolygonWithHoles({1e6, 0, 0}, none, {});
    EXPECT_TRUE(none.empty());
}

TEST(PlanarRetriangulation, ConcurrentCallsAgree)
{
    const Plane pl;
    std::vector<Tri3d> in;
    for (int i = 0; i < 20; ++i) {
        const auto s = Square(pl, i * 0.7, (i % 3) * 0.4, i * 0.7 + 1.0, (i % 3) * 0.4 + 1.0);
        in.insert(in.end(), s.begin(), s.end());
    }
    const auto expected = RetriangulatePlanarRegion(in, pl.origin, pl.normal);
    ASSERT_FALSE(expected.empty());
    std::vector<std::vector<Tri3d>> results(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < 10; ++k) results[t] = RetriangulatePlanarRegion(in, pl.origin, pl.normal);
        });
    for (auto& t : threads) t.join();
    for (const auto& r : results) EXPECT_EQ(r, expected);
}
