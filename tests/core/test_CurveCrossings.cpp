#include "core/LineSeg2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Lists = std::vector<std::vector<int>>;

struct Vertices {
    std::vector<Vec2d> points;
    Lists segments;
};

Vertices GetVertices(const std::vector<LineSeg2d>& segments, double tolerance)
{
    Vertices v;
    v.points = LineSeg2d::S_GetVertices(segments, tolerance, &v.segments);
    return v;
}

// Index of the vertex within 1e-9 of p, or -1.
int Find(const std::vector<Vec2d>& vertices, Vec2d p)
{
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if ((vertices[i] - p).Length() < 1e-9)
            return static_cast<int>(i);
    return -1;
}

bool IsXOrdered(const std::vector<Vec2d>& vertices)
{
    return std::is_sorted(vertices.begin(), vertices.end(),
                          [](const Vec2d& a, const Vec2d& b) { return a.x < b.x; });
}

}  // namespace

TEST(CurveCrossings, OrientSegmentsStartsAtTheLowerEnd)
{
    std::vector<LineSeg2d> segments = {
        {{0, 0}, {2, 1}},  // already oriented
        {{2, 1}, {0, 0}},  // reversed in x
        {{1, 3}, {1, 1}},  // vertical, reversed in y
        {{1, 1}, {1, 3}},  // vertical, oriented
        {{4, 4}, {4, 4}},  // degenerate
    };
    LineSeg2d::S_OrientSegments(segments);
    const Vec2d expectedStart[] = {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {4, 4}};
    const Vec2d expectedEnd[] = {{2, 1}, {2, 1}, {1, 3}, {1, 3}, {4, 4}};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        EXPECT_EQ(segments[i].start, expectedStart[i]) << i;
        EXPECT_EQ(segments[i].end, expectedEnd[i]) << i;
    }
    EXPECT_DOUBLE_EQ(segments[1].length, std::sqrt(5.0));
    EXPECT_DOUBLE_EQ(segments[1].direction.x, 2 / std::sqrt(5.0));
    EXPECT_EQ(segments[2].direction, Vec2d(0, 1));
    EXPECT_EQ(segments[4].direction, Vec2d(0, 0));
    EXPECT_EQ(segments[4].length, 0.0);
}

TEST(CurveCrossings, CrossOfTwoDiagonals)
{
    const std::vector<LineSeg2d> x = {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}};
    const Vertices v = GetVertices(x, 0.01);
    ASSERT_EQ(v.points.size(), 5u);
    ASSERT_EQ(v.segments.size(), 5u);
    EXPECT_TRUE(IsXOrdered(v.points));
    const int centre = Find(v.points, {1, 1});
    ASSERT_GE(centre, 0);
    EXPECT_EQ(v.segments[static_cast<std::size_t>(centre)], (std::vector<int>{0, 1}));
    EXPECT_EQ(v.segments[static_cast<std::size_t>(Find(v.points, {2, 0}))], (std::vector<int>{1}));

    const std::vector<LineSeg2d> pieces = LineSeg2d::S_SplitAtCrossings(x, 0.01);
    ASSERT_EQ(pieces.size(), 4u);
    for (const LineSeg2d& piece : pieces) {
        // Each piece runs from an outer end to the centre, or from the centre out.
        const bool touchesCentre =
            (piece.start - Vec2d(1, 1)).Length() < 1e-9 || (piece.end - Vec2d(1, 1)).Length() < 1e-9;
        EXPECT_TRUE(touchesCentre);
        EXPECT_NEAR(piece.length, std::sqrt(2.0), 1e-9);
        EXPECT_LE(piece.start.x, piece.end.x);
    }
}

TEST(CurveCrossings, SharedEndsMergeIntoOneVertex)
{
    struct Case {
        const char* name;
        std::vector<LineSeg2d> segments;
        Vec2d shared;
        std::size_t vertexCount;
    };
    const Case cases[] = {
        // Ends before starts at one place: no crossing test, the ends merge.
        {"end meets start", {{{0, 0}, {1, 0}}, {{1, 0}, {2, 1}}}, {1, 0}, 3},
        // Tested against each other: a third candidate at parameter 0.
        {"common start", {{{0, 0}, {1, 0}}, {{0, 0}, {1, 1}}}, {0, 0}, 3},
        // T: the crossing at the stem's start merges with that start.
        {"T", {{{0, 0}, {2, 0}}, {{1, 0}, {1, 1}}}, {1, 0}, 4},
        // The crossing is 5e-7 beyond the top of the vertical segment.
        {"crossing just past an end", {{{0, 0}, {0, 1}}, {{-1, 1 + 5e-7}, {1, 1 + 5e-7}}}, {0, 1}, 4},
    };
    for (const Case& c : cases) {
        const Vertices v = GetVertices(c.segments, 0.01);
        EXPECT_EQ(v.points.size(), c.vertexCount) << c.name;
        const int shared = Find(v.points, c.shared);
        ASSERT_GE(shared, 0) << c.name;
        EXPECT_EQ(v.segments[static_cast<std::size_t>(shared)], (std::vector<int>{0, 1})) << c.name;
    }

    // 2e-6 beyond the end is no crossing: (0, 1) stays the vertical's own.
    const Vertices apart = GetVertices({{{0, 0}, {0, 1}}, {{-1, 1 + 2e-6}, {1, 1 + 2e-6}}}, 0.01);
    ASSERT_GE(Find(apart.points, {0, 1}), 0);
    EXPECT_EQ(apart.segments[static_cast<std::size_t>(Find(apart.points, {0, 1}))], (std::vector<int>{0}));
}

TEST(CurveCrossings, MergeTolerance)
{
    // Two parallel segments whose near ends are exactly 5 apart (3-4-5).
    const std::vector<LineSeg2d> segments = {{{-10, 0}, {0, 0}}, {{3, 4}, {10, 4}}};
    EXPECT_EQ(GetVertices(segments, 5.0).points.size(), 4u);       // exactly the tolerance
    EXPECT_EQ(GetVertices(segments, 5.0001).points.size(), 3u);    // just within
    const Vertices merged = GetVertices(segments, 5.0001);
    const int kept = Find(merged.points, {0, 0});  // first in x keeps its place
    ASSERT_GE(kept, 0);
    EXPECT_EQ(merged.segments[static_cast<std::size_t>(kept)], (std::vector<int>{0, 1}));

    // A tolerance of zero or less merges not even identical candidates.
    const std::vector<LineSeg2d> chain = {{{0, 0}, {1, 0}}, {{1, 0}, {2, 1}}};
    EXPECT_EQ(GetVertices(chain, 0.0).points.size(), 4u);
    EXPECT_EQ(GetVertices(chain, -1.0).points.size(), 4u);
}

TEST(CurveCrossings, MergeIsGreedyNotTransitive)
{
    // Three parallel verticals 0.6 apart: x = 0.6 merges into x = 0, and
    // x = 1.2 is within 1 of the candidate at 0.6 but not of the vertex at 0.
    const std::vector<LineSeg2d> segments = {
        {{0, 0}, {0, -5}}, {{0.6, 0}, {0.6, -5}}, {{1.2, 0}, {1.2, -5}}};
    const Vertices v = GetVertices(segments, 1.0);
    ASSERT_EQ(v.points.size(), 4u);
    for (Vec2d p : {Vec2d(0, 0), Vec2d(0, -5), Vec2d(1.2, 0), Vec2d(1.2, -5)})
        EXPECT_GE(Find(v.points, p), 0) << p.x << "," << p.y;
    EXPECT_EQ(v.segments[static_cast<std::size_t>(Find(v.points, {0, 0}))], (std::vector<int>{0, 1}));
}

TEST(CurveCrossings, DegenerateAndEmptyInput)
{
    Lists lists = {{99}};
    EXPECT_TRUE(LineSeg2d::S_GetVertices({}, 0.01, &lists).empty());
    EXPECT_EQ(lists, (Lists{{99}}));
    EXPECT_TRUE(LineSeg2d::S_GetVertices({{{1, 1}, {1, 1}}, {{2, 2}, {2, 2}}}, 0.01, &lists).empty());
    EXPECT_EQ(lists, (Lists{{99}}));

    // A degenerate segment in the middle of a crossing adds nothing.
    const Vertices v = GetVertices({{{0, 0}, {2, 2}}, {{1, 1}, {1, 1}}, {{0, 2}, {2, 0}}}, 0.01);
    EXPECT_EQ(v.points.size(), 5u);
    EXPECT_EQ(v.segments[static_cast<std::size_t>(Find(v.points, {1, 1}))], (std::vector<int>{0, 2}));

    // Per-vertex lists are appended behind what the caller's list holds.
    Lists appended = {{99}};
    LineSeg2d::S_GetVertices({{{0, 0}, {1, 0}}}, 0.01, &appended);
    EXPECT_EQ(appended, (Lists{{99}, {0}, {0}}));
}

TEST(CurveCrossings, SplitAtCrossings)
{
    // One segment comes back as it is, not oriented.
    const std::vector<LineSeg2d> single = {{{2, 0}, {0, 0}}};
    const std::vector<LineSeg2d> same = LineSeg2d::S_SplitAtCrossings(single, 0.01);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].start, Vec2d(2, 0));

    // Collinear overlap: cut between neighbouring ends.
    const std::vector<LineSeg2d> overlap = {{{0, 0}, {2, 0}}, {{3, 0}, {1, 0}}};
    const std::vector<LineSeg2d> pieces = LineSeg2d::S_SplitAtCrossings(overlap, 0.01);
    ASSERT_EQ(pieces.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pieces[i].start, Vec2d(static_cast<double>(i), 0)) << i;
        EXPECT_EQ(pieces[i].end, Vec2d(static_cast<double>(i + 1), 0)) << i;
    }

    // A square with a diagonal: the four sides and the diagonal, uncut.
    const std::vector<LineSeg2d> square = {{{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}},
                                           {{0, 1}, {0, 0}}, {{0, 0}, {1, 1}}};
    const std::vector<LineSeg2d> squarePieces = LineSeg2d::S_SplitAtCrossings(square, 0.01);
    EXPECT_EQ(squarePieces.size(), 5u);
    double total = 0.0;
    for (const LineSeg2d& s : squarePieces)
        total += s.length;
    EXPECT_NEAR(total, 4 + std::sqrt(2.0), 1e-9);
}

TEST(CurveCrossings, RandomSegmentsMatchPairwiseCrossings)
{
    // Random segments in general position: every pair that touches adds one
    // vertex, and cutting adds one piece per segment for each crossing on it.
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> coord(0.0, 10.0);
    std::size_t allCrossings = 0;
    for (int round = 0; round < 10; ++round) {
        std::vector<LineSeg2d> segments;
        for (int i = 0; i < 30; ++i)
            segments.emplace_back(Vec2d(coord(rng), coord(rng)), Vec2d(coord(rng), coord(rng)));

        std::size_t crossings = 0;
        for (std::size_t i = 0; i < segments.size(); ++i)
            for (std::size_t j = i + 1; j < segments.size(); ++j)
                if (segments[i].Touches(segments[j]))
                    ++crossings;
        allCrossings += crossings;

        const double tolerance = 1e-7;
        const Vertices v = GetVertices(segments, tolerance);
        EXPECT_EQ(v.points.size(), 2 * segments.size() + crossings) << "round " << round;
        EXPECT_TRUE(IsXOrdered(v.points));
        EXPECT_EQ(LineSeg2d::S_SplitAtCrossings(segments, tolerance).size(),
                  segments.size() + 2 * crossings)
            << "round " << round;
    }
    EXPECT_GT(allCrossings, 100u);
}

TEST(CurveCrossings, CurveCrossingsListSegmentsSharingAPoint)
{
    const std::vector<LineSeg2d> segments = {
        {{-1, 0}, {1, 0}},  // 0: plus sign
        {{0, -1}, {0, 1}},  // 1: plus sign
        {{5, 5}, {6, 6}},   // 2: no point near it
        {{1, 0}, {1, 2}},   // 3: meets 0 at (1, 0)
    };
    const std::vector<Vec2d> points = {{0, 0}, {1, 0}};
    EXPECT_EQ(LineSeg2d::S_GetCurveCrossings(points, segments, 0.01),
              (Lists{{0, 1, 3}, {0, 1}, {}, {0, 3}}));

    EXPECT_TRUE(LineSeg2d::S_GetCurveCrossings({}, segments, 0.01).empty());
    EXPECT_TRUE(LineSeg2d::S_GetCurveCrossings(points, {}, 0.01).empty());
}
