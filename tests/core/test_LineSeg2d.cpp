#include "core/LineSeg2d.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LineSeg2d, ConstructorSetsAllFourFields)
{
    const LineSeg2d s({1, 2}, {4, 6});
    EXPECT_EQ(s.start, Vec2d(1, 2));
    EXPECT_EQ(s.end, Vec2d(4, 6));
    EXPECT_DOUBLE_EQ(s.length, 5.0);
    EXPECT_DOUBLE_EQ(s.direction.x, 0.6);
    EXPECT_DOUBLE_EQ(s.direction.y, 0.8);

    const LineSeg2d zero({0, 0}, {0, 0});
    EXPECT_EQ(zero.length, 0.0);
    EXPECT_EQ(zero.direction, Vec2d(0, 0));
}

TEST(LineSeg2d, DegenerateSegmentProjectsToItsStart)
{
    const LineSeg2d zero({0, 0}, {0, 0});
    EXPECT_EQ(zero.GetParameter({3, 4}), 0.0);
    EXPECT_EQ(zero.GetDistanceAlong({3, 4}), 0.0);
    EXPECT_EQ(zero.GetClosestPoint({3, 4}), Vec2d(0, 0));
    EXPECT_DOUBLE_EQ(zero.GetDistance({3, 4}), 5.0);

    // Not exactly zero, but within 1e-6: still measured from the start.
    const LineSeg2d tiny({1, 1}, {1 + 5e-7, 1});
    EXPECT_EQ(tiny.GetParameter({5, 1}), 0.0);
    EXPECT_EQ(tiny.GetClosestPoint({5, 1}), Vec2d(1, 1));
}

TEST(LineSeg2d, VirtualOperationsUseFractionsOfTheSegment)
{
    const LineSeg2d seg({1, 0}, {5, 0});
    const Line2d& asLine = seg;  // dispatch must reach the segment forms
    EXPECT_DOUBLE_EQ(asLine.GetParameter({2, 7}), 0.25);
    EXPECT_DOUBLE_EQ(asLine.GetParameter({9, 0}), 2.0);  // not clamped
    EXPECT_EQ(asLine.GetPoint(0.75), Vec2d(4, 0));
    EXPECT_EQ(asLine.GetPoint(-0.5), Vec2d(-1, 0));

    // The length-unit helpers measure along the same direction.
    EXPECT_DOUBLE_EQ(seg.GetDistanceAlong({9, 3}), 8.0);
    EXPECT_DOUBLE_EQ(seg.GetDistanceAlong({-1, 3}), -2.0);
    EXPECT_EQ(seg.GetPointAtDistance(3.0), Vec2d(4, 0));
}

TEST(LineSeg2d, IntersectIsNormalisedOnlyInTheSegmentForm)
{
    const LineSeg2d seg({0, 0}, {2, 0});
    Line2d vertical;
    vertical.Set({1, -1}, {1, 1});

    double t = 0.0;
    ASSERT_TRUE(seg.Intersect(vertical, t));
    EXPECT_DOUBLE_EQ(t, 0.5);
    ASSERT_TRUE(static_cast<const Line2d&>(seg).Intersect(vertical, t));  // virtual
    EXPECT_DOUBLE_EQ(t, 0.5);
    ASSERT_TRUE(seg.Line2d::Intersect(vertical, t));
    EXPECT_DOUBLE_EQ(t, 1.0);

    double untouched = 7.0;
    EXPECT_FALSE(seg.Intersect(LineSeg2d({0, 1}, {3, 1}), untouched));
    EXPECT_EQ(untouched, 7.0);
}

TEST(LineSeg2d, ClosestPointAndDistanceClampToTheEnds)
{
    const LineSeg2d seg({0, 0}, {2, 0});
    struct Case {
        Vec2d p;
        Vec2d closest;
        double distance;
    };
    const Case cases[] = {
        {{5, 3}, {2, 0}, std::sqrt(18.0)},  // beyond the end
        {{-1, 3}, {0, 0}, std::sqrt(10.0)}, // before the start
        {{1.5, -2}, {1.5, 0}, 2.0},         // over the inside
        {{2, 0}, {2, 0}, 0.0},              // the end itself
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seg.GetClosestPoint(c.p), c.closest) << c.p.x << "," << c.p.y;
        EXPECT_DOUBLE_EQ(seg.GetDistance(c.p), c.distance) << c.p.x << "," << c.p.y;
    }
}

TEST(LineSeg2d, CrossesAndTouches)
{
    struct Case {
        const char* name;
        LineSeg2d a;
        LineSeg2d b;
        bool crosses;
        bool touches;
    };
    const Case cases[] = {
        {"plus sign", {{0, 0}, {2, 0}}, {{1, -1}, {1, 1}}, true, true},
        {"T: end on the inside", {{0, 0}, {2, 0}}, {{1, 0}, {1, 1}}, false, true},
        {"L: shared end", {{0, 0}, {2, 0}}, {{2, 0}, {2, 3}}, false, true},
        {"end 5e-7 short of the other", {{0, 0}, {2, 0}}, {{1, 5e-7}, {1, 1}}, false, true},
        {"end 2e-6 short of the other", {{0, 0}, {2, 0}}, {{1, 2e-6}, {1, 1}}, false, false},
        {"lines meet beyond an end", {{0, 0}, {2, 0}}, {{3, -1}, {3, 1}}, false, false},
        {"collinear overlap", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false, false},
        {"parallel", {{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, false, false},
        {"degenerate", {{0, 0}, {2, 0}}, {{1, 0}, {1, 0}}, false, false},
        {"reversed crossing", {{2, 2}, {0, 0}}, {{0, 2}, {2, 0}}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Crosses(c.b), c.crosses) << c.name;
        EXPECT_EQ(c.b.Crosses(c.a), c.crosses) << c.name;
        EXPECT_EQ(c.a.Touches(c.b), c.touches) << c.name;
        EXPECT_EQ(c.b.Touches(c.a), c.touches) << c.name;
    }
}

TEST(LineSeg2d, CopyFromLineKeepsEndAndLength)
{
    LineSeg2d seg({0, 0}, {3, 4});
    Line2d line;
    line.Set({10, 10}, {10, 20});
    seg.CopyFrom(line);
    EXPECT_EQ(seg.start, Vec2d(10, 10));
    EXPECT_EQ(seg.direction, Vec2d(0, 1));
    EXPECT_EQ(seg.end, Vec2d(3, 4));
    EXPECT_EQ(seg.length, 5.0);

    // Through the base interface a segment argument is still just a line.
    LineSeg2d target({0, 0}, {1, 0});
    const LineSeg2d source({5, 5}, {5, 9});
    static_cast<Line2d&>(target).CopyFrom(source);
    EXPECT_EQ(target.start, Vec2d(5, 5));
    EXPECT_EQ(target.end, Vec2d(1, 0));
    EXPECT_EQ(target.length, 1.0);

    target.CopyFrom(source);
    EXPECT_EQ(target.end, Vec2d(5, 9));
    EXPECT_EQ(target.length, 4.0);
}

TEST(LineSeg2d, TranslateMovesBothEnds)
{
    LineSeg2d seg({0, 0}, {3, 4});
    seg.Translate({1, -2});
    EXPECT_EQ(seg.start, Vec2d(1, -2));
    EXPECT_EQ(seg.end, Vec2d(4, 2));
    EXPECT_EQ(seg.length, 5.0);
    EXPECT_EQ(seg.GetPoint(1.0), seg.end);
}
