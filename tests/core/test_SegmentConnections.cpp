#include "core/LineSeg2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;
using C = LineSeg2d::Connection;

// (point, segment) pairs the sweep reports, sorted.
Pairs PointsOnSegments(const std::vector<Vec2d>& points, const std::vector<LineSeg2d>& segments,
                       double tolerance)
{
    Pairs found;
    LineSeg2d::S_ForEachPointOnSegment(
        points, segments, [&found](int p, int s) { found.emplace_back(p, s); }, tolerance);
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

TEST(SegmentConnections, SweepReportsPointsWithinToleranceOnly)
{
    const std::vector<LineSeg2d> segments = {
        {{0, 0}, {10, 0}},    // 0: horizontal
        {{5, -5}, {5, 5}},    // 1: vertical, crossing 0 at (5, 0)
        {{20, 20}, {20, 20}}, // 2: degenerate, never tested
    };
    const std::vector<Vec2d> points = {
        {5, 0},        // 0: on both
        {2, 0.05},     // 1: near 0
        {5.09, 3},     // 2: near 1 only
        {20, 20},      // 3: on the degenerate segment
        {12, 0},       // 4: beyond the end of 0, out of tolerance
        {10.05, 0.05}, // 5: near the end of 0
    };
    EXPECT_EQ(PointsOnSegments(points, segments, 0.1),
              (Pairs{{0, 0}, {0, 1}, {1, 0}, {2, 1}, {5, 0}}));

    EXPECT_TRUE(PointsOnSegments(points, segments, 0.0).empty());
    EXPECT_TRUE(PointsOnSegments(points, segments, -1.0).empty());
    EXPECT_TRUE(PointsOnSegments({}, segments, 1.0).empty());
    EXPECT_TRUE(PointsOnSegments(points, {}, 1.0).empty());
}

TEST(SegmentConnections, SweepBoundaries)
{
    const std::vector<LineSeg2d> seg = {{{0, 0}, {1, 0}}};
    // A distance equal to the tolerance is not within it.
    EXPECT_TRUE(PointsOnSegments({{0.5, 0.25}}, seg, 0.25).empty());
    EXPECT_EQ(PointsOnSegments({{0.5, 0.25}}, seg, 0.2500001), (Pairs{{0, 0}}));

    // The x range is widened by 0.1 whatever the tolerance: (1.2, 0) is 0.2
    // from the segment but outside the widened range.
    EXPECT_TRUE(PointsOnSegments({{1.2, 0}}, seg, 0.5).empty());
    EXPECT_EQ(PointsOnSegments({{1.05, 0}}, seg, 0.5), (Pairs{{0, 0}}));

    // A segment shorter than 1e-6 measures from its start.
    const std::vector<LineSeg2d> tiny = {{{0, 0}, {4e-7, 0}}};
    EXPECT_EQ(PointsOnSegments({{-0.05, 0}}, tiny, 0.0500001), (Pairs{{0, 0}}));
}

TEST(SegmentConnections, SweepMatchesBruteForceOnRandomInput)
{
    std::mt19937 rng(1234);
    std::uniform_real_distribution<double> coord(0.0, 10.0);
    std::uniform_real_distribution<double> offset(-1.0, 1.0);
    for (int round = 0; round < 20; ++round) {
        std::vector<LineSeg2d> segments;
        for (int i = 0; i < 40; ++i) {
            const Vec2d p(coord(rng), coord(rng));
            segments.emplace_back(p, p + Vec2d(offset(rng), offset(rng)) * 3.0);
        }
        std::vector<Vec2d> points;
        for (int j = 0; j < 200; ++j)
            points.emplace_back(coord(rng), coord(rng));
        // Points placed on segments, so that hits are many.
        for (int i = 0; i < 40; ++i)
            points.push_back(segments[static_cast<std::size_t>(i)].GetPoint(0.3));

        // With a tolerance below the 0.1 margin the sweep must find exactly
        // the pairs closer than the tolerance.
        const double tolerance = 0.08;
        Pairs expected;
        for (std::size_t j = 0; j < points.size(); ++j)
            for (std::size_t s = 0; s < segments.size(); ++s)
                if (segments[s].GetDistance(points[j]) < tolerance)
                    expected.emplace_back(static_cast<int>(j), static_cast<int>(s));
        ASSERT_EQ(PointsOnSegments(points, segments, tolerance), expected) << "round " << round;
    }
}

TEST(SegmentConnections, NeighboursAlongEachSegmentAreJoined)
{
    // Points 5, 2 and 9 lie on segment 0 in that order along it; the others
    // are spread so that their indices are distinct.
    std::vector<Vec2d> points(10, Vec2d(100, 100));
    points[5] = {0, 0};
    points[2] = {1, 0.001};
    points[9] = {3, 0};
    points[7] = {50, 50};
    const std::vector<LineSeg2d> segments = {
        {{0, 0}, {3, 0}},     // 0
        {{50, 49}, {50, 51}}, // 1: holds only point 7
    };
    EXPECT_EQ(LineSeg2d::S_GetConnections(points, segments, 0.01), (std::vector<C>{{2, 5}, {2, 9}}));

    // The order along the segment is by projection, whatever the direction.
    const std::vector<LineSeg2d> reversed = {{{3, 0}, {0, 0}}};
    EXPECT_EQ(LineSeg2d::S_GetConnections(points, reversed, 0.01), (std::vector<C>{{2, 5}, {2, 9}}));

    EXPECT_TRUE(LineSeg2d::S_GetConnections({}, segments, 0.01).empty());
    EXPECT_TRUE(LineSeg2d::S_GetConnections(points, {}, 0.01).empty());
}

TEST(SegmentConnections, SquareWithDiagonalAndSharedEdges)
{
    const std::vector<Vec2d> corners = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<LineSeg2d> segments = {
        {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {0, 1}}, {{0, 1}, {0, 0}},
        {{0, 0}, {1, 1}}, // diagonal
        {{1, 1}, {1, 0}}, // the right side again, reversed: no duplicate edge
    };
    EXPECT_EQ(LineSeg2d::S_GetConnections(corners, segments, 0.01),
              (std::vector<C>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}}));
}

TEST(SegmentConnections, ValuesFollowTheirSegments)
{
    // A plus sign with its centre as a point: each arm joins the centre.
    const std::vector<Vec2d> points = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {0, 0}};
    const std::vector<LineSeg2d> segments = {
        {{-1, 0}, {1, 0}}, // value 7
        {{0, -1}, {0, 1}}, // value 8
        {{-1, 0}, {0, 0}}, // value 9, overlaps segment 0
    };
    std::vector<int> values = {-5};  // appended behind what is there
    const std::vector<C> connections =
        LineSeg2d::S_GetConnections(points, segments, 0.01, {7, 8, 9}, values);
    EXPECT_EQ(connections, (std::vector<C>{{0, 4}, {1, 4}, {2, 4}, {3, 4}}));
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0], -5);
    EXPECT_TRUE(values[1] == 7 || values[1] == 9);  // (0, 4) comes from segments 0 and 2
    EXPECT_EQ(std::vector<int>(values.begin() + 2, values.end()), (std::vector<int>{7, 8, 8}));

    // Too few values: the remaining segments carry -1.
    std::vector<int> shortValues;
    LineSeg2d::S_GetConnections(points, {segments[0], segments[1]}, 0.01, {7}, shortValues);
    EXPECT_EQ(shortValues, (std::vector<int>{7, 7, -1, -1}));

    std::vector<int> none;
    EXPECT_TRUE(LineSeg2d::S_GetConnections({}, segments, 0.01, {7, 8, 9}, none).empty());
    EXPECT_TRUE(none.empty());
}

TEST(SegmentConnections, CrossingConnectionsLoseTheShorter)
{
    struct Case {
        const char* name;
        std::vector<Vec2d> points;
        std::vector<LineSeg2d> segments;
        std::vector<C> kept;
        std::vector<int> values;
    };
    const Case cases[] = {
        {"short crosses long",
         {{0, 0}, {4, 0}, {1, -1}, {1, 1}},
         {{{0, 0}, {4, 0}}, {{1, -1}, {1, 1}}},
         {{0, 1}},
         {0}},
        // Equal lengths: (0, 1) is still active when (2, 3) ends, so it goes.
        {"equal lengths",
         {{0, 0}, {2, 2}, {0, 2}, {2, 0}},
         {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}},
         {{2, 3}},
         {1}},
        {"short crosses two longer",
         {{0, 0}, {10, 0}, {0, 2}, {10, 2}, {5, -1}, {5, 3}},
         {{{0, 0}, {10, 0}}, {{0, 2}, {10, 2}}, {{5, -1}, {5, 3}}},
         {{0, 1}, {2, 3}},
         {0, 1}},
        {"shared end and T are kept",
         {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {1, -3}},
         {{{0, 0}, {2, 0}}, {{2, 0}, {2, 2}}, {{1, 0}, {1, -3}}},
         {{0, 3}, {1, 2}, {1, 3}, {3, 4}},
         {0, 1, 0, 2}},
        {"overlapping parallel connections are kept",
         {{0, 0}, {2, 0}, {1, 0.02}, {3, 0.02}},
         {{{0, 0}, {2, 0}}, {{1, 0.02}, {3, 0.02}}},
         {{0, 1}, {2, 3}},
         {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int> values;
        EXPECT_EQ(LineSeg2d::S_GetConnections(c.points, c.segments, 0.01,
                                              {0, 1, 2}, values),
                  c.kept)
            << c.name;
        EXPECT_EQ(values, c.values) << c.name;
    }
}
