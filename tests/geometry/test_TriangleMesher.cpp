#include "geometry/TriangleMesher.h"
#include "geometry/Tri3f.h"

#include "core/Exception.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using Loop = std::vector<Vec2d>;

double SignedArea(const Loop& loop)
{
    double twice = 0.0;
    for (std::size_t k = 0; k < loop.size(); ++k) twice += loop[k].Cross(loop[(k + 1) % loop.size()]);
    return 0.5 * twice;
}

bool InsidePolygon(const Loop& loop, const Vec2d& p)
{
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vec2d& a = loop[i];
        const Vec2d& b = loop[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double DistanceToSegment(const Vec2d& p, const Vec2d& a, const Vec2d& b)
{
    const Vec2d d = b - a;
    const double t = std::clamp((p - a).Dot(d) / d.LengthSquared(), 0.0, 1.0);
    return (p - (a + d * t)).Length();
}

// Checks what every triangulation of a polygon with holes must satisfy: the
// triangles are counter-clockwise and not degenerate, their centroids lie in
// the region, their areas add up to the region's, and every boundary segment
// is covered by triangle edges. Returns the longest triangle edge.
double CheckCovers(const std::vector<Tri2d>& triangles, const Loop& outer, const std::vector<Loop>& holes)
{
    double expected = std::abs(SignedArea(outer));
    for (const Loop& h : holes) expected -= std::abs(SignedArea(h));
    double area = 0.0;
    double longest = 0.0;
    std::vector<std::pair<Vec2d, Vec2d>> edges;
    for (const Tri2d& t : triangles) {
        EXPECT_GT(t.GetSignedArea(), 0.0);
        area += t.GetSignedArea();
        const Vec2d c = t.GetCentroid();
        EXPECT_TRUE(InsidePolygon(outer, c)) << "centroid " << c.x << " " << c.y << " outside the outline";
        for (const Loop& h : holes) EXPECT_FALSE(InsidePolygon(h, c)) << "centroid " << c.x << " " << c.y << " in a hole";
        for (auto [p, q] : {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
            longest = std::max(longest, (q - p).Length());
            if (q.x < p.x || (q.x == p.x && q.y < p.y)) std::swap(p, q);
            edges.emplace_back(p, q);
        }
    }
    EXPECT_NEAR(area, expected, 1e-9 * std::max(1.0, expected));
    std::sort(edges.begin(), edges.end(), [](const auto& e, const auto& f) {
        return std::tie(e.first.x, e.first.y, e.second.x, e.second.y) < std::tie(f.first.x, f.first.y, f.second.x, f.second.y);
    });
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Loop> loops{outer};
    loops.insert(loops.end(), holes.begin(), holes.end());
    for (const Loop& loop : loops) {
        for (std::size_t k = 0; k < loop.size(); ++k) {
            const Vec2d a = loop[k];
            const Vec2d b = loop[(k + 1) % loop.size()];
            if (a == b) continue;
            double covered = 0.0;
            for (const auto& [p, q] : edges) {
                if (DistanceToSegment(p, a, b) < 1e-9 && DistanceToSegment(q, a, b) < 1e-9) covered += (q - p).Length();
            }
            EXPECT_NEAR(covered, (b - a).Length(), 1e-9) << "boundary segment " << k << " not kept";
        }
    }
    return longest;
}

Loop Rect(double x0, double y0, double x1, double y1, bool clockwise)
{
    Loop r{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (clockwise) std::reverse(r.begin(), r.end());
    return r;
}

struct PolygonCase {
    std::string name;
    Loop outer;
    std::vector<Loop> holes;
};

std::vector<Tri2d> Triangulate(const PolygonCase& c, std::vector<int>* outerOut = nullptr)
{
    std::vector<Vec2d> points = c.outer;
    std::vector<int> outer(c.outer.size());
    for (std::size_t i = 0; i < outer.size(); ++i) outer[i] = int(i);
    std::vector<std::vector<int>> holes;
    for (const Loop& h : c.holes) {
        std::vector<int> idx;
        for (const Vec2d& p : h) {
            idx.push_back(int(points.size()));
            points.push_back(p);
        }
        holes.push_back(idx);
    }
    if (outerOut) *outerOut = outer;
    return TriangleMesher::TriangulatePolygon(points, outer, holes);
}

std::vector<PolygonCase> ValidPolygons()
{
    Loop comb;  // a concave outline with ten teeth
    for (int i = 0; i < 10; ++i) {
        comb.push_back({i * 1.0, 0.0});
        comb.push_back({i * 1.0 + 0.5, 3.0});
    }
    comb.push_back({10.0, 0.0});
    comb.push_back({10.0, -1.0});
    comb.push_back({0.0, -1.0});
    std::reverse(comb.begin(), comb.end());
    Loop circle;
    for (int i = 0; i < 64; ++i) circle.push_back({50 * std::cos(i * M_PI / 32), 50 * std::sin(i * M_PI / 32)});
    Loop closed = Rect(0, 0, 2, 1, false);
    closed.push_back(closed.front());
    return {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, {}},
        {"clockwise square", Rect(0, 0, 2, 2, true), {}},
        {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, {}},
        {"comb", comb, {}},
        {"given closed", closed, {}},
        {"square with hole", Rect(0, 0, 10, 10, true), {Rect(3, 3, 6, 5, false)}},
        {"two holes, either winding", Rect(0, 0, 10, 4, false), {Rect(1, 1, 3, 3, false), Rect(5, 1, 9, 3, true)}},
        // Holes that touch the outline and each other at corners.
        {"touching holes", Rect(0, 0, 4, 4, true), {{{0, 0}, {2, 1}, {1, 2}}, {{2, 1}, {3, 3}, {3, 1}}}},
        {"circle with square hole", circle, {Rect(-10, -10, 10, 10, false)}},
    };
}

}  // namespace

TEST(TriangleMesher, PolygonsAreCoveredExactly)
{
    for (const PolygonCase& c : ValidPolygons()) {
        SCOPED_TRACE(c.name);
        const auto triangles = Triangulate(c);
        ASSERT_FALSE(triangles.empty());
        CheckCovers(triangles, c.outer, c.holes);
    }
}

TEST(TriangleMesher, PolygonMesherAddsNoNodes)
{
    // A square with a hole: four outer nodes, then four hole nodes; a
    // triangulation without added nodes has n + 2h - 2 = 8 triangles.
    const std::vector<Vec2d> points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 2}, {2, 2}, {2, 1}};
    const std::vector<int> outer{0, 1, 2, 3};
    // The hole is given by point numbers, in any order of the list.
    const std::vector<std::vector<int>> holes{{7, 6, 5, 4}};
    const auto indexed = TriangleMesher::TriangulatePolygonIndexed(points, outer, holes);
    EXPECT_EQ(indexed.size(), 8u);
    std::set<int> used;
    for (const auto& t : indexed) used.insert(t.begin(), t.end());
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    const auto result = TriangleMesher::TriangulatePolygonResult(points, outer, holes);
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.nodes.size(), 8u);
    EXPECT_EQ(result.nodes[4], points[7]);  // hole nodes follow in hole order
    EXPECT_EQ(result.triangles, indexed);
    EXPECT_EQ(TriangleMesher::ResultToTriangles(result).size(), 8u);
}

TEST(TriangleMesher, HolePointsNearOuterPointsAreMerged)
{
    // The hole's first corner lies 1e-10 from the outline's corner: one node.
    const std::vector<Vec2d> points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1e-10, 0}, {1, 2}, {2, 1}};
    const auto indexed = TriangleMesher::TriangulatePolygonIndexed(points, {0, 1, 2, 3}, {{4, 5, 6}});
    for (const auto& t : indexed)
        for (int n : t) EXPECT_NE(n, 4) << "merged node keeps the lower number";
    const auto triangles = TriangleMesher::TriangulatePolygon(points, {0, 1, 2, 3}, {{4, 5, 6}});
    double area = 0;
    for (const auto& t : triangles) area += t.GetSignedArea();
    EXPECT_NEAR(area, 16.0 - 1.5, 1e-9);
}

TEST(TriangleMesher, EmptyPolygonGivesNothing)
{
    EXPECT_TRUE(TriangleMesher::TriangulatePolygon({}, {}, {}).empty());
    EXPECT_TRUE(TriangleMesher::TriangulatePolygon({{0, 0}}, {}, {}).empty());
    EXPECT_FALSE(TriangleMesher::TriangulatePolygonResult({}, {}, {}).success);
}

TEST(TriangleMesher, InvalidPolygonsAreReportedNotEmptied)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::string name;
        std::vector<Vec2d> points;
        std::vector<int> outer;
        std::vector<std::vector<int>> holes;
        std::string message;
    };
    const std::vector<Vec2d> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    auto with = [&](std::vector<Vec2d> extra) {
        auto p = square;
        p.insert(p.end(), extra.begin(), extra.end());
        return p;
    };
    const std::string holesOutside = "The holes of the polygon do not lie inside its outline without overlapping";
    const std::string crossing = "The loops of the polygon cross each other";
    const std::string loopsNoArea = "The loops of the polygon enclose no area";
    const std::string notFinite = "A point of the polygon to triangulate is not a finite number.";
    const Case cases[] = {
        {"two points", {{0, 0}, {1, 1}}, {0, 1}, {}, loopsNoArea},
        {"collinear outline", {{0, 0}, {1, 1}, {2, 2}}, {0, 1, 2}, {}, loopsNoArea},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {0, 1, 2, 3}, {}, crossing},
        {"outer longer than points", square, {0, 1, 2, 3, 4}, {},
         "The outer loop has 5 points but only 4 points were given."},
        {"hole index out of range", square, {0, 1, 2, 3}, {{0, 1, 9}},
         "A hole names the point 9, but only 4 points were given."},
        {"negative hole index", square, {0, 1, 2, 3}, {{-1, 1, 2}},
         "A hole names the point -1, but only 4 points were given."},
        {"hole outside outline", with({{5, 5}, {6, 5}, {6, 6}}), {0, 1, 2, 3}, {{4, 5, 6}}, holesOutside},
        {"hole crossing outline", with({{3, 1}, {5, 1}, {5, 2}, {3, 2}}), {0, 1, 2, 3}, {{4, 5, 6, 7}}, crossing},
        {"overlapping holes", with({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {2, 2}, {3.5, 2}, {3.5, 3.5}, {2, 3.5}}), {0, 1, 2, 3},
         {{4, 5, 6, 7}, {8, 9, 10, 11}}, crossing},
        {"nested holes", with({{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}}), {0, 1, 2, 3},
         {{4, 5, 6, 7}, {8, 9, 10}}, holesOutside},
        {"not a number", {{0, 0}, {1, 0}, {nan, 1}}, {0, 1, 2}, {}, notFinite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(qxtest::ThrowsWithMessage(
            [&] { TriangleMesher::TriangulatePolygon(c.points, c.outer, c.holes); }, c.message));
        const auto result = TriangleMesher::TriangulatePolygonResult(c.points, c.outer, c.holes);
        EXPECT_FALSE(result.success);
        EXPECT_TRUE(result.nodes.empty() && result.triangles.empty());
    }
}

TEST(TriangleMesher, RegionMesherMeetsSizeBound)
{
    TriangleMesher::MesherParameters parameters;
    const Loop outer = Rect(0, 0, 3, 2, false);
    const Loop hole = Rect(1, 0.5, 2, 1.5, true);
    const auto result = TriangleMesher::MeshRegions({outer, hole});
    ASSERT_TRUE(result.success);
    EXPECT_TRUE(result.innerNodes.empty());
    // The loops' corners keep their numbers.
    EXPECT_EQ(result.nodes[0], outer[0]);
    const auto triangles = TriangleMesher::ResultToTriangles(result);
    EXPECT_EQ(triangles.size(), result.triangles.size());
    const double longest = CheckCovers(triangles, outer, {hole});
    EXPECT_LE(longest, parameters.targetLength * parameters.settingAt64 + 1e-9);
    EXPECT_GT(triangles.size(), 50u);

    // A coarser target gives fewer triangles, still within its bound.
    parameters.targetLength = 1.0;
    const auto coarse = TriangleMesher::MeshRegions({outer, hole}, parameters);
    ASSERT_TRUE(coarse.success);
    const double coarseLongest = CheckCovers(TriangleMesher::ResultToTriangles(coarse), outer, {hole});
    EXPECT_LE(coarseLongest, 1.414 + 1e-9);
    EXPECT_LT(coarse.triangles.size(), result.triangles.size());

    // A fixed target length bounds the edges instead of the boundary's.
    TriangleMesher::MesherParameters fixed;
    fixed.settingAt40 = 1;
    const auto wide = TriangleMesher::MeshRegions({Rect(0, 0, 6, 6, false)}, fixed);
    ASSERT_TRUE(wide.success);
    const double wideLongest = CheckCovers(TriangleMesher::ResultToTriangles(wide), Rect(0, 0, 6, 6, false), {});
    EXPECT_LE(wideLongest, 1.414 + 1e-9);
    EXPECT_GT(wideLongest, 0.3 * 1.414);
}

TEST(TriangleMesher, RegionMesherPassesThroughInnerLines)
{
    const Loop outer = Rect(0, 0, 4, 4, false);
    const std::vector<Loop> lines{{{1, 1}, {3, 3}}, {{0.5, 3}}};  // the second has no segment
    const auto result = TriangleMesher::MeshRegionsWithLines({outer}, lines);
    ASSERT_TRUE(result.success);
    // int(2.83 / 0.3 + 1) = 10 segments: the two ends and nine between.
    ASSERT_EQ(result.innerNodes.size(), 11u);
    std::set<int> used;
    for (const auto& t : result.triangles) used.insert(t.begin(), t.end());
    for (int n : result.innerNodes) {
        const Vec2d p = result.nodes[std::size_t(n)];
        EXPECT_NEAR(p.x, p.y, 1e-12);
        EXPECT_TRUE(used.count(n)) << "inner node " << n << " is not a triangle corner";
    }
    CheckCovers(TriangleMesher::ResultToTriangles(result), outer, {});

    EXPECT_FALSE(TriangleMesher::MeshRegionsWithLines({outer}, {{{1, 1}}}).success);
}

TEST(TriangleMesher, RegionMesherFailures)
{
    TriangleMesher::MesherParameters tiny;
    tiny.targetLength = 1e-5;
    TriangleMesher::MesherParameters fewNodes;
    fewNodes.settingAt28 = 40;
    TriangleMesher::MesherParameters zero;
    zero.targetLength = 0.0;
    const Loop big = Rect(0, 0, 100, 100, false);
    const Loop small = Rect(0, 0, 3, 3, false);
    struct Case {
        std::string name;
        std::vector<Loop> loops;
        TriangleMesher::MesherParameters parameters;
    };
    const Case cases[] = {
        {"far too many triangles", {big}, tiny},
        {"more nodes than the limit", {small}, fewNodes},
        {"zero target length", {small}, zero},
        {"no loops", {}, {}},
        {"crossing loops", {small, Rect(2, 1, 5, 2, false)}, {}},
        {"collinear loop", {{{0, 0}, {1, 0}, {2, 0}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = TriangleMesher::MeshRegions(c.loops, c.parameters);
        EXPECT_FALSE(result.success);
        EXPECT_TRUE(result.nodes.empty() && result.triangles.empty() && result.innerNodes.empty());
    }
}

TEST(TriangleMesher, PolygonErrorsSayWhatIsWrong)
{
    const std::vector<Vec2d> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        std::vector<Vec2d> points;
        std::vector<int> outer;
        std::vector<std::vector<int>> holes;
        std::string message;
    };
    const Case cases[] = {
        {"outer longer than points", square, {0, 1, 2, 3, 4}, {},
         "The outer loop has 5 points but only 4 points were given."},
        {"hole index out of range", square, {0, 1, 2, 3}, {{0, 1, 7}},
         "A hole names the point 7, but only 4 points were given."},
        {"outline on a line", {{0, 0}, {1, 0}, {2, 0}}, {0, 1, 2}, {},
         "The loops of the polygon enclose no area, so the polygon cannot be triangulated."},
        // An outline that runs out along a side and back encloses nothing.
        {"outline doubled back", {{0, 0}, {2, 0}, {1, 1}, {2, 0}}, {0, 1, 2, 1}, {},
         "The outer loop of the polygon encloses no area, so it cannot be triangulated."},
        {"infinite point", {{0, 0}, {inf, 0}, {1, 1}}, {0, 1, 2}, {},
         "A point of the polygon to triangulate is not a finite number."},
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {0, 1, 2, 3}, {},
         "The loops of the polygon cross each other, so the polygon cannot be triangulated."},
        {"hole outside", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {5, 5}, {6, 5}, {6, 6}}, {0, 1, 2, 3}, {{4, 5, 6}},
         "The holes of the polygon do not lie inside its outline without overlapping, so the polygon cannot be "
         "triangulated."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TriangleMesher::TriangulatePolygon(c.points, c.outer, c.holes);
            ADD_FAILURE() << "no error";
        } catch (const zr::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(TriangleMesher, RegionMesherParameterAndSizeLimits)
{
    const Loop square = Rect(0, 0, 3, 3, false);
    const auto with = [](auto change) {
        TriangleMesher::MesherParameters p;
        change(p);
        return p;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string name;
        std::vector<Loop> loops;
        std::vector<Loop> lines;
        TriangleMesher::MesherParameters parameters;
    };
    const Case cases[] = {
        // Parameters no mesh can be made with.
        {"negative target", {square}, {}, with([](auto& p) { p.targetLength = -0.3; })},
        {"target not a number", {square}, {}, with([&](auto& p) { p.targetLength = nan; })},
        {"infinite target", {square}, {}, with([&](auto& p) { p.targetLength = inf; })},
        {"no edge length allowed", {square}, {}, with([](auto& p) { p.settingAt64 = 0.0; })},
        {"no node allowed", {square}, {}, with([](auto& p) { p.settingAt28 = 0; })},
        {"negative node limit", {square}, {}, with([](auto& p) { p.settingAt28 = -5; })},
        // Sizes beyond the limits: the boundary alone needs more nodes than allowed ...
        {"boundary over the node limit", {square}, {}, with([](auto& p) { p.settingAt28 = 30; })},
        // ... or an inner line is cut into more pieces than any mesh may have.
        {"inner line too finely cut", {square}, {{{0, 1}, {3e7, 1}}}, {}},
        // Degenerate loops: a point and a back-and-forth segment enclose nothing.
        {"one point", {{{1, 1}}}, {}, {}},
        {"two points", {{{0, 0}, {2, 0}}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = c.lines.empty() ? TriangleMesher::MeshRegions(c.loops, c.parameters)
                                            : TriangleMesher::MeshRegionsWithLines(c.loops, c.lines, c.parameters);
        EXPECT_FALSE(result.success);
        EXPECT_TRUE(result.nodes.empty() && result.triangles.empty() && result.innerNodes.empty());
    }

    // Empty loops are skipped, not failed on.
    EXPECT_TRUE(TriangleMesher::MeshRegions({{}, square, {}}).success);
}

TEST(TriangleMesher, NodeLimitCountsTheNodesRefinementAdds)
{
    // A thin strip: its boundary needs 205 nodes, but well-shaped triangles in
    // it need far more, all added by the refinement.
    const Loop strip = Rect(0, 0, 30, 0.05, false);
    const auto unlimited = TriangleMesher::MeshRegions({strip});
    ASSERT_TRUE(unlimited.success);
    ASSERT_GT(unlimited.nodes.size(), 300u);

    TriangleMesher::MesherParameters limited;
    limited.settingAt28 = 300;
    EXPECT_FALSE(TriangleMesher::MeshRegions({strip}, limited).success);
    limited.settingAt28 = static_cast<int32_t>(unlimited.nodes.size());
    const auto exact = TriangleMesher::MeshRegions({strip}, limited);
    ASSERT_TRUE(exact.success);
    EXPECT_EQ(exact.nodes.size(), unlimited.nodes.size());
}

TEST(Tri3f, FanAndStrip)
{
    const Vec3f p0{0, 0, 0}, p1{1, 0, 0}, p2{1, 1, 0}, p3{0, 1, 0}, p4{0, 2, 0};
    EXPECT_EQ(Tri3f::S_FromFan({p0, p1, p2, p3}), (std::vector<Tri3f>{{p0, p1, p2}, {p0, p2, p3}}));
    EXPECT_TRUE(Tri3f::S_FromFan({p0, p1}).empty());
    EXPECT_EQ(Tri3f::S_FromStrip({p0, p1, p2, p3, p4}),
              (std::vector<Tri3f>{{p0, p1, p2}, {p1, p3, p2}, {p2, p3, p4}}));
    EXPECT_TRUE(Tri3f::S_FromStrip({p0, p1}).empty());
    const Tri3f zero;
    EXPECT_EQ(zero.a, Vec3f());
    EXPECT_EQ(zero.c, Vec3f());
}
