#include <gtest/gtest.h>

#include "core/Exception.h"
#include "geometry/DrawingGeometry.h"

using geometry::DrawingGeometry;

TEST(DrawingPointIndex, FindOrAddReusesPointsInsideTheSquareTolerance)
{
    struct Case {
        const char* what;
        Vec2d request;
        bool reused;
    };
    // Stored point at (1, 1); the tolerance is a square of half-width 0.0001.
    const Case cases[] = {
        {"same point", {1, 1}, true},
        {"0.00005 on both axes", {1.00005, 0.99995}, true},
        {"0.00009 on both axes (outside a circle)", {1.00009, 1.00009}, true},
        {"0.00011 on x only", {1.00011, 1}, false},
        {"0.00011 on y only", {1, 0.99989}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingGeometry drawing;
        ASSERT_EQ(drawing.FindOrAddPoint({1, 1}), 0);
        const int index = drawing.FindOrAddPoint(c.request);
        EXPECT_EQ(index, c.reused ? 0 : 1);
        EXPECT_EQ(drawing.GetPointCount(), c.reused ? 1 : 2);
        EXPECT_EQ(drawing.GetPoint(index), c.reused ? Vec2d(1, 1) : c.request);
    }
}

TEST(DrawingPointIndex, IndexIsBuiltFromExistingPointsOnFirstUse)
{
    DrawingGeometry drawing;
    drawing.AddPoint({0, 0});
    drawing.AddPoint({5, 5});
    drawing.AddPoint({-2, 3});
    EXPECT_FALSE(drawing.HasPointIndex());

    EXPECT_EQ(drawing.FindOrAddPoint({-2, 3.00001}), 2);
    EXPECT_TRUE(drawing.HasPointIndex());
    EXPECT_EQ(drawing.FindOrAddPoint({5, 5}), 1);
    EXPECT_EQ(drawing.FindOrAddPoint({7, 7}), 3);
    // The point just added is in the index.
    EXPECT_EQ(drawing.FindOrAddPoint({7.00002, 7}), 3);
    EXPECT_EQ(drawing.GetPointCount(), 4);
}

TEST(DrawingPointIndex, TwoCandidatesGiveOneOfThemAndAddNothing)
{
    DrawingGeometry drawing;
    drawing.AddPoint({0, 0});
    drawing.AddPoint({0.00015, 0});
    const int index = drawing.FindOrAddPoint({0.000075, 0});
    EXPECT_TRUE(index == 0 || index == 1);
    EXPECT_EQ(drawing.GetPointCount(), 2);
}

TEST(DrawingPointIndex, PlainAddPointIsNotIndexedWhileTheIndexLives)
{
    DrawingGeometry drawing;
    drawing.FindOrAddPoint({0, 0});
    ASSERT_TRUE(drawing.HasPointIndex());
    EXPECT_EQ(drawing.AddPoint({5, 5}), 1);
    EXPECT_EQ(drawing.FindOrAddPoint({5, 5}), 2);
    EXPECT_EQ(drawing.GetPointCount(), 3);
}

TEST(DrawingPointIndex, MovedPointsOrFrameChangesDropTheIndex)
{
    DrawingGeometry drawing;
    drawing.FindOrAddPoint({1, 1});
    drawing.OnPointChanged(0);
    EXPECT_FALSE(drawing.HasPointIndex());

    drawing.FindOrAddPoint({2, 2});
    ASSERT_TRUE(drawing.HasPointIndex());
    drawing.SetFrame({0, 0, 0}, {2, 0, 0}, {0, 0, -2});
    EXPECT_FALSE(drawing.HasPointIndex());
    // Rebuilt from the re-expressed points: (1, 1) is now (2, 2).
    EXPECT_EQ(drawing.FindOrAddPoint({2, 2}), 0);

    // A point appended does not drop the index.
    drawing.AddPoint({9, 9});
    EXPECT_TRUE(drawing.HasPointIndex());
}

TEST(DrawingPointIndex, FindInTreeAnswersMinusOneForAnEmptyTree)
{
    DrawingGeometry::PointRTree tree;
    EXPECT_EQ(DrawingGeometry::S_FindPointInRTree(tree, {0, 0}), -1);
    const double at[2] = {3, 4};
    tree.Insert(at, at, 17);
    EXPECT_EQ(DrawingGeometry::S_FindPointInRTree(tree, {3.0001, 3.9999}), 17);
    EXPECT_EQ(DrawingGeometry::S_FindPointInRTree(tree, {3.0002, 4}), -1);
}

TEST(DrawingPointIndex, InsertRefusesIndicesThatNameNoPoint)
{
    DrawingGeometry drawing;
    drawing.FindOrAddPoint({0, 0});
    EXPECT_THROW(drawing.InsertPointInIndex({1, 1}, 1), zr::Exception);
    EXPECT_THROW(drawing.InsertPointInIndex({1, 1}, -1), zr::Exception);
    // Nothing was entered: the place is still free.
    EXPECT_EQ(drawing.FindOrAddPoint({1, 1}), 1);
}
