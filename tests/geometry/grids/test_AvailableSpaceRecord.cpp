#include <gtest/gtest.h>

#include <cmath>

#include "geometry/grids/AvailableSpaceRecord.h"

using geometry::AvailableSpaceRecord;

namespace {

TEST(AvailableSpaceRecord, ARectangleShortensTheSegmentsThatMeetItsNearSide)
{
    AvailableSpaceRecord space(2.0f);
    space.ClipToRectangle(1.0f, 2.0f, -1.5f, 1.5f);
    EXPECT_FLOAT_EQ(space.GetRadius(0), 1.0f);
    // 11.25 degrees meets x = 1 at 1 / cos.
    EXPECT_FLOAT_EQ(space.GetRadius(1), static_cast<float>(1.0 / std::cos(3.141592653589793 / 16.0)));
    EXPECT_FLOAT_EQ(space.GetRadius(31), space.GetRadius(1));
    // 56.25 degrees meets the side at z = 1.497, just within it.
    EXPECT_NEAR(space.GetRadius(5), 1.0 / std::cos(5.0 * 3.141592653589793 / 16.0), 1e-5);
    // 67.5 degrees passes above the rectangle; the far side is never used.
    EXPECT_FLOAT_EQ(space.GetRadius(6), 2.0f);
    EXPECT_FLOAT_EQ(space.GetRadius(8), 2.0f);
    EXPECT_FLOAT_EQ(space.GetRadius(16), 2.0f);
    EXPECT_FLOAT_EQ(space.GetMinRadius(), 1.0f);
}

TEST(AvailableSpaceRecord, SidesBelowAndBehindAndARectangleAroundTheCentre)
{
    AvailableSpaceRecord space(3.0f);
    space.ClipToRectangle(-1.0f, 1.0f, -2.0f, -0.5f);  // below: the side z = -0.5 faces the centre
    EXPECT_FLOAT_EQ(space.GetRadius(24), 0.5f);         // straight towards -Z
    EXPECT_FLOAT_EQ(space.GetRadius(8), 3.0f);
    EXPECT_FLOAT_EQ(space.GetRadius(0), 3.0f);

    AvailableSpaceRecord around(3.0f);
    around.ClipToRectangle(-1.0f, 1.0f, -1.0f, 1.0f);
    for (float r : around.GetRadii()) {
        EXPECT_FLOAT_EQ(r, 3.0f);
    }
    EXPECT_FLOAT_EQ(around.GetMinRadius(), 3.0f);
}

}  // namespace
