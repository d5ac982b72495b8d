#include "core/Line2f.h"
#include "core/LineSeg2f.h"

#include <gtest/gtest.h>

#include <limits>

TEST(LineSeg2f, LineRuleChoosesHorizontalBeforeVertical)
{
    LineSeg2f segment;
    // Zero length: horizontal, with the vertical flag still set.
    EXPECT_TRUE(segment.Set(Vec2f(2.0f, 3.0f), Vec2f(2.0f, 3.0f)));
    EXPECT_EQ(segment.GetSlope(), 0.0f);
    EXPECT_EQ(segment.GetIntercept(), 3.0f);

    EXPECT_TRUE(segment.Set(Vec2f(2.0f, 3.0f), Vec2f(2.0f, 7.0f)));
    EXPECT_EQ(segment.GetSlope(), std::numeric_limits<float>::max());
    EXPECT_EQ(segment.GetIntercept(), 2.0f);

    EXPECT_FALSE(segment.Set(Vec2f(1.0f, 1.0f), Vec2f(3.0f, 5.0f)));
    EXPECT_EQ(segment.GetSlope(), 2.0f);
    EXPECT_EQ(segment.GetIntercept(), -1.0f);
    EXPECT_EQ(segment.GetStart(), Vec2f(1.0f, 1.0f));
    EXPECT_EQ(segment.GetEnd(), Vec2f(3.0f, 5.0f));
}

TEST(LineSeg2f, DistanceToTheSegmentAndToTheLine)
{
    const LineSeg2f segment(Vec2f(0.0f, 0.0f), Vec2f(4.0f, 0.0f));
    EXPECT_FLOAT_EQ(segment.DistanceTo(Vec2f(-3.0f, 4.0f)), 5.0f);  // before the start
    EXPECT_FLOAT_EQ(segment.DistanceTo(Vec2f(2.0f, -1.5f)), 1.5f);  // beside
    EXPECT_FLOAT_EQ(segment.DistanceTo(Vec2f(7.0f, 4.0f)), 5.0f);   // past the end
    const LineSeg2f point(Vec2f(1.0f, 1.0f), Vec2f(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(point.DistanceTo(Vec2f(4.0f, 5.0f)), 5.0f);

    Line2f line;
    line.CopyFrom(segment);  // the infinite line only
    EXPECT_FLOAT_EQ(line.DistanceTo(Vec2f(7.0f, 4.0f)), 4.0f);
    line.Set(Vec2f(0.0f, 0.0f), Vec2f(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(line.DistanceTo(Vec2f(-2.5f, 9.0f)), 2.5f);
    line.Set(Vec2f(0.0f, 1.0f), Vec2f(1.0f, 2.0f));
    EXPECT_NEAR(line.DistanceTo(Vec2f(1.0f, 0.0f)), 1.4142135f, 1e-6);
    // A zero-length line measures from its y like any horizontal line.
    line.Set(Vec2f(3.0f, 2.0f), Vec2f(3.0f, 2.0f));
    EXPECT_FLOAT_EQ(line.DistanceTo(Vec2f(10.0f, 5.0f)), 3.0f);

    LineSeg2f copy;
    copy.CopyFrom(segment);
    EXPECT_EQ(copy.GetEnd(), Vec2f(4.0f, 0.0f));
    EXPECT_FLOAT_EQ(copy.DistanceTo(Vec2f(7.0f, 4.0f)), 5.0f);
}
