#include "core/Line2d.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Line2d LineThrough(Vec2d p0, Vec2d p1)
{
    Line2d line;
    line.Set(p0, p1);
    return line;
}

}  // namespace

TEST(Line2d, SetNormalisesDirectionAndKeepsZeroForCoincidentPoints)
{
    const Line2d line = LineThrough({1, 1}, {4, 5});
    EXPECT_EQ(line.start, Vec2d(1, 1));
    EXPECT_DOUBLE_EQ(line.direction.x, 0.6);
    EXPECT_DOUBLE_EQ(line.direction.y, 0.8);

    const Line2d point = LineThrough({2, 3}, {2, 3});
    EXPECT_EQ(point.start, Vec2d(2, 3));
    EXPECT_EQ(point.direction, Vec2d(0, 0));
}

TEST(Line2d, ParameterAndPointAreInLengthUnits)
{
    const Line2d line = LineThrough({1, 1}, {4, 5});
    EXPECT_DOUBLE_EQ(line.GetParameter({4, 5}), 5.0);
    EXPECT_DOUBLE_EQ(line.GetParameter({-2, -3}), -5.0);
    // A point off the line projects onto it.
    EXPECT_NEAR(line.GetParameter(Vec2d(1, 1) + Vec2d(-0.8, 0.6) * 7.0), 0.0, 1e-12);
    const Vec2d p = line.GetPoint(10.0);
    EXPECT_DOUBLE_EQ(p.x, 7.0);
    EXPECT_DOUBLE_EQ(p.y, 9.0);

    // Without a direction every point projects to the start.
    EXPECT_EQ(LineThrough({2, 3}, {2, 3}).GetParameter({10, 10}), 0.0);
}

TEST(Line2d, DistanceFromUnboundedLine)
{
    const Line2d vertical = LineThrough({1, 1}, {1, 3});
    EXPECT_EQ(vertical.direction, Vec2d(0, 1));
    EXPECT_DOUBLE_EQ(vertical.GetDistance({3, 2}), 2.0);
    EXPECT_DOUBLE_EQ(vertical.GetDistance({1, 7}), 0.0);
    EXPECT_DOUBLE_EQ(vertical.GetDistance({-2, -50}), 3.0);

    const Line2d diagonal = LineThrough({0, 0}, {1, 1});
    EXPECT_NEAR(diagonal.GetDistance({0, 2}), std::sqrt(2.0), 1e-12);

    // A line without direction measures from its start.
    EXPECT_DOUBLE_EQ(LineThrough({1, 1}, {1, 1}).GetDistance({4, 5}), 5.0);
}

TEST(Line2d, IntersectGivesLengthAlongThisLine)
{
    const Line2d horizontal = LineThrough({0, 0}, {2, 0});
    const Line2d vertical = LineThrough({1, -1}, {1, 1});
    double t = -99.0;
    ASSERT_TRUE(horizontal.Intersect(vertical, t));
    EXPECT_DOUBLE_EQ(t, 1.0);
    ASSERT_TRUE(vertical.Intersect(horizontal, t));
    EXPECT_DOUBLE_EQ(t, 1.0);

    // Behind the start gives a negative parameter.
    const Line2d slanted = LineThrough({-3, 5}, {-2, 6});
    ASSERT_TRUE(horizontal.Intersect(slanted, t));
    EXPECT_DOUBLE_EQ(t, -8.0);
}

TEST(Line2d, IntersectRefusesParallelAndDirectionlessLinesLeavingTUnchanged)
{
    const Line2d base = LineThrough({0, 0}, {2, 0});
    struct Case {
        const char* name;
        Line2d other;
    };
    const Case cases[] = {
        {"parallel", LineThrough({0, 1}, {5, 1})},
        {"collinear", LineThrough({3, 0}, {1, 0})},
        {"parallel within 1e-6", LineThrough({0, 1}, {1, 5e-7 + 1})},
        {"no direction", LineThrough({1, 1}, {1, 1})},
    };
    for (const Case& c : cases) {
        double t = 42.0;
        EXPECT_FALSE(base.Intersect(c.other, t)) << c.name;
        EXPECT_FALSE(c.other.Intersect(base, t)) << c.name;
        EXPECT_EQ(t, 42.0) << c.name;
    }
}

TEST(Line2d, TranslateAndCopyFromMoveOnlyStartAndDirection)
{
    Line2d line = LineThrough({1, 1}, {1, 3});
    line.Translate({2, -1});
    EXPECT_EQ(line.start, Vec2d(3, 0));
    EXPECT_EQ(line.direction, Vec2d(0, 1));

    Line2d copy;
    copy.CopyFrom(line);
    EXPECT_EQ(copy.start, line.start);
    EXPECT_EQ(copy.direction, line.direction);
}
