#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <vector>

#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShape.h"

using geometry::DrawingGeometry;
using geometry::DrawingShape;

namespace {

constexpr double kPi = std::numbers::pi;
const double kHalfRoot2 = std::sqrt(2.0) / 2.0;

struct ShapeDrawing {
    DrawingGeometry drawing;
    explicit ShapeDrawing(const std::vector<Vec2d>& points)
    {
        for (const Vec2d& p : points) drawing.AddPoint(p);
    }
    // The points added since the drawing was made with `before` points.
    std::vector<Vec2d> AddedSince(int before) const
    {
        const std::vector<Vec2d>& all = drawing.GetPoints();
        return {all.begin() + before, all.end()};
    }
};

void ExpectPoints(const std::vector<Vec2d>& actual, const std::vector<Vec2d>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-12) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-12) << "point " << i;
    }
}

}  // namespace

TEST(DrawingShapeSplit, LinesCirclesAndCircleArcsGainMiddlePoints)
{
    struct Case {
        const char* what;
        DrawingShape shape;
        std::vector<Vec2d> points;
        std::vector<Vec2d> added;
        DrawingShape::PointIndexList first;   // indexes of the start half
        DrawingShape::PointIndexList second;  // indexes of the end half
        int halfKind;
    };
    const Case cases[] = {
        {"line", DrawingShape::S_CreateLine(0, 1), {{0, 0}, {2, 0}}, {{1, 0}}, {0, 2}, {2, 1}, DrawingShape::Line},
        // The counter-clockwise half from the rim to its opposite, then back.
        {"circle", DrawingShape::S_CreateCircle(0, 1), {{0, 0}, {1, 0}}, {{0, 1}, {-1, 0}, {0, -1}},
         {1, 2, 3}, {3, 4, 1}, DrawingShape::CircleArc},
        {"closed arc", DrawingShape::S_CreateCircleArc(0, 1, 2), {{1, 0}, {-1, 0}, {1, 0}}, {{0, 1}, {0, -1}},
         {0, 3, 1}, {1, 4, 2}, DrawingShape::CircleArc},
        {"counter-clockwise arc", DrawingShape::S_CreateCircleArc(0, 1, 2), {{1, 0}, {0, 1}, {-1, 0}},
         {{kHalfRoot2, kHalfRoot2}, {-kHalfRoot2, kHalfRoot2}}, {0, 3, 1}, {1, 4, 2}, DrawingShape::CircleArc},
        {"clockwise arc", DrawingShape::S_CreateCircleArc(0, 1, 2), {{-1, 0}, {0, 1}, {1, 0}},
         {{-kHalfRoot2, kHalfRoot2}, {kHalfRoot2, kHalfRoot2}}, {0, 3, 1}, {1, 4, 2}, DrawingShape::CircleArc},
        {"straight arc", DrawingShape::S_CreateCircleArc(0, 1, 2), {{0, 0}, {1, 0}, {3, 0}}, {{0.5, 0}, {2, 0}},
         {0, 3, 1}, {1, 4, 2}, DrawingShape::CircleArc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeDrawing d(c.points);
        const int before = d.drawing.GetPointCount();
        const std::vector<DrawingShape> halves = DrawingShape::Split(d.drawing, c.shape);
        ExpectPoints(d.AddedSince(before), c.added);
        ASSERT_EQ(halves.size(), 2u);
        EXPECT_EQ(halves[0].kind, c.halfKind);
        EXPECT_EQ(halves[1].kind, c.halfKind);
        EXPECT_EQ(halves[0].pointIndexes, c.first);
        EXPECT_EQ(halves[1].pointIndexes, c.second);
        EXPECT_TRUE(halves[0].IsValid() && halves[1].IsValid());
    }
}

TEST(DrawingShapeSplit, EllipticArcIsCutAtItsMiddleAngle)
{
    struct Case {
        const char* what;
        Vec2d start;
        Vec2d end;
        double middle;
    };
    const Case cases[] = {
        {"start below end", {1, 0}, {0, 1}, kPi / 4},
        // The arc runs counter-clockwise from start round to end.
        {"start above end", {0, 1}, {1, 0}, (kPi / 2 + 2 * kPi) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShapeDrawing d({{0, 0}, {2, 0}, {0, 1}, c.start, c.end});
        const std::vector<DrawingShape> halves =
            DrawingShape::Split(d.drawing, DrawingShape::S_CreateEllipseArc(0, 1, 2, 3, 4));
        const Vec2d m(2 * std::cos(c.middle), std::sin(c.middle));
        ExpectPoints(d.AddedSince(5), {{0, 0}, {2, 0}, {0, 1}, c.start, m, {0, 0}, {2, 0}, {0, 1}, m, c.end});
        ASSERT_EQ(halves.size(), 2u);
        EXPECT_EQ(halves[0].pointIndexes, (DrawingShape::PointIndexList{5, 6, 7, 8, 9}));
        EXPECT_EQ(halves[1].pointIndexes, (DrawingShape::PointIndexList{10, 11, 12, 13, 14}));
        EXPECT_EQ(halves[0].kind, DrawingShape::EllipseArc);
    }
    // The first case's middle point: (sqrt 2, sqrt 2 / 2).
    ShapeDrawing d({{0, 0}, {2, 0}, {0, 1}, {1, 0}, {0, 1}});
    DrawingShape::Split(d.drawing, DrawingShape::S_CreateEllipseArc(0, 1, 2, 3, 4));
    EXPECT_NEAR(d.drawing.GetPoint(9).x, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(d.drawing.GetPoint(9).y, kHalfRoot2, 1e-12);
}

TEST(DrawingShapeSplit, EllipseHalvesUseFreshCopiesOfItsPoints)
{
    ShapeDrawing d({{1, 1}, {3, 1}, {1, 2}});
    const std::vector<DrawingShape> halves = DrawingShape::Split(d.drawing, DrawingShape::S_CreateEllipse(0, 1, 2));
    const Vec2d c(1, 1), a1(3, 1), a2(1, 2);
    ExpectPoints(d.AddedSince(3), {c, a1, a2, a1, a2, c, a1, a2, a2, a1});
    ASSERT_EQ(halves.size(), 2u);
    std::set<std::uint32_t> used;
    for (const DrawingShape& half : halves) {
        EXPECT_EQ(half.kind, DrawingShape::EllipseArc);
        used.insert(half.pointIndexes.begin(), half.pointIndexes.end());
    }
    EXPECT_EQ(used.size(), 10u);
    EXPECT_GE(*used.begin(), 3u);

    // The first half is the quarter from the first axis end to the second.
    const EllipseArc3d quarter = halves[0].GetEllipseArc3d(d.drawing);
    EXPECT_NEAR(quarter.endAngle - quarter.startAngle, kPi / 2, 1e-12);
}

TEST(DrawingShapeSplit, SplinesAndInvalidShapesAreNotSplit)
{
    ShapeDrawing d({{0, 0}, {1, 1}, {2, 0}});
    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = 2;
    data->weights = {1, 1, 1};
    data->knots = {0, 0, 0, 1, 1, 1};
    const DrawingShape unsplittable[] = {
        DrawingShape::S_CreateSpline({0, 1, 2}, data),
        DrawingShape(),
        DrawingShape(9, {0, 1}, nullptr),
    };
    for (const DrawingShape& shape : unsplittable) {
        EXPECT_TRUE(DrawingShape::Split(d.drawing, shape).empty());
    }
    EXPECT_EQ(d.drawing.GetPointCount(), 3);
}
