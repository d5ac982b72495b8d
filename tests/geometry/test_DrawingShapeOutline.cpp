#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/LineSeg2d.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShape.h"

using geometry::DrawingGeometry;
using geometry::DrawingShape;
using DrawnPoint = DrawingShape::DrawnPoint;

namespace {

constexpr double kPi = std::numbers::pi;

struct ShapeDrawing {
    DrawingGeometry drawing;
    explicit ShapeDrawing(const std::vector<Vec2d>& points)
    {
        for (const Vec2d& p : points) drawing.AddPoint(p);
    }
};

void ExpectAt(const DrawnPoint& point, Vec2d expected, int index)
{
    EXPECT_NEAR(point.x, expected.x, 1e-9);
    EXPECT_NEAR(point.y, expected.y, 1e-9);
    EXPECT_EQ(point.pointIndex, index);
}

Vec2d OnUnitCircle(double angle) { return {std::cos(angle), std::sin(angle)}; }

std::vector<int> IndexesOf(const std::vector<DrawnPoint>& points)
{
    std::vector<int> indexes;
    for (const DrawnPoint& p : points) indexes.push_back(p.pointIndex);
    return indexes;
}

}  // namespace

TEST(DrawingShapeOutline, LineGivesItsEndsOrEqualPieces)
{
    const ShapeDrawing d({{9, 9}, {0, 0}, {4, 2}});
    const DrawingShape line = DrawingShape::S_CreateLine(1, 2);

    const std::vector<DrawnPoint> ends = line.GetDrawnPoints(d.drawing, 48);
    ASSERT_EQ(ends.size(), 2u);
    ExpectAt(ends[0], {0, 0}, 1);
    ExpectAt(ends[1], {4, 2}, 2);

    const std::vector<DrawnPoint> pieces = line.GetSubdividedDrawnPoints(d.drawing, 4);
    ASSERT_EQ(pieces.size(), 5u);
    ExpectAt(pieces[0], {0, 0}, 1);
    ExpectAt(pieces[1], {1, 0.5}, -1);
    ExpectAt(pieces[3], {3, 1.5}, -1);
    ExpectAt(pieces[4], {4, 2}, 2);

    // A line of length 0 gives copies of its start.
    const ShapeDrawing same({{1, 1}, {1, 1}});
    for (const DrawnPoint& p : DrawingShape::S_CreateLine(0, 1).GetSubdividedDrawnPoints(same.drawing, 3)) {
        EXPECT_EQ(p.GetPosition(), Vec2d(1, 1));
    }
}

TEST(DrawingShapeOutline, CircleIsClosedAndCounterClockwise)
{
    const ShapeDrawing d({{0, 0}, {1, 0}});
    const std::vector<DrawnPoint> points = DrawingShape::S_CreateCircle(0, 1).GetDrawnPoints(d.drawing, 8);
    ASSERT_EQ(points.size(), 9u);
    ExpectAt(points.front(), {1, 0}, 1);
    ExpectAt(points.back(), {1, 0}, 1);
    ExpectAt(points[2], {0, 1}, -1);
    for (int i = 1; i < 8; ++i) ExpectAt(points[i], OnUnitCircle(i * kPi / 4), -1);

    const std::vector<DrawnPoint> fromStart = DrawingShape::S_GetCirclePoints({0, 0}, {0, 2, 7}, 4);
    ASSERT_EQ(fromStart.size(), 5u);
    ExpectAt(fromStart[1], {-2, 0}, -1);
    ExpectAt(fromStart[4], {0, 2}, 7);
}

TEST(DrawingShapeOutline, CircleArcCases)
{
    struct Case {
        const char* what;
        std::vector<Vec2d> points;  // start, through, end
        int count;
        std::size_t size;
        std::size_t throughAt;      // position of the through point in the result
        std::vector<int> indexes;   // expected indexes, empty: not checked
    };
    const Case cases[] = {
        // Three points for a count of at most 2, and for collinear points.
        {"count 2", {{1, 0}, {0, 1}, {-1, 0}}, 2, 3, 1, {0, 1, 2}},
        {"straight", {{0, 0}, {1, 0}, {3, 0}}, 8, 3, 1, {0, 1, 2}},
        // Closed: a, 1..3 ninths of a turn, b, 5..8 ninths, c; no indexes kept.
        {"closed", {{1, 0}, {-1, 0}, {1, 0}}, 9, 10, 4, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        // Curved counter-clockwise: A = pi/2, w = pi, ka = 4, kb = 4.
        {"curved", {{1, 0}, {0, 1}, {-1, 0}}, 8, 9, 4, {0, -1, -1, -1, 1, -1, -1, -1, 2}},
        // The same points the other way run clockwise over the same half.
        {"clockwise", {{-1, 0}, {0, 1}, {1, 0}}, 8, 9, 4, {0, -1, -1, -1, 1, -1, -1, -1, 2}},
        // A through point next to the start or the end still gets a piece on each side.
        {"through near start", {{1, 0}, {std::cos(0.001), std::sin(0.001)}, {-1, 0}}, 8, 9, 1, {}},
        {"through near end", {{1, 0}, {std::cos(kPi - 0.001), std::sin(kPi - 0.001)}, {-1, 0}}, 8, 9, 7, {}},
        // Straightness is judged relative to the arc's size: three points almost
        // in line far apart are straight (their centre lies some 1e24 away, where
        // the sweep rounds to nothing), a tiny half circle is still curved.
        {"almost straight, large", {{0.8, 0}, {135000000, 2.5}, {270000000, 5}}, 8, 3, 1, {0, 1, 2}},
        {"almost straight, clockwise", {{0.8, 0}, {135000000, -2.5}, {270000000, -5}}, 8, 3, 1, {0, 1, 2}},
        {"tiny half circle", {{5e-4, 0}, {0, 5e-4}, {-5e-4, 0}}, 8, 9, 4, {0, -1, -1, -1, 1, -1, -1, -1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapeDrawing d(c.points);
        const std::vector<DrawnPoint> points =
            DrawingShape::S_CreateCircleArc(0, 1, 2).GetDrawnPoints(d.drawing, c.count);
        ASSERT_EQ(points.size(), c.size);
        EXPECT_EQ(points[c.throughAt].GetPosition(), c.points[1]);
        EXPECT_EQ(points.front().GetPosition(), c.points[0]);
        EXPECT_EQ(points.back().GetPosition(), c.points[2]);
        if (!c.indexes.empty()) {
            EXPECT_EQ(IndexesOf(points), c.indexes);
        }
    }

    // Coordinates that are no numbers give the three points: no angle or
    // sample count is ever computed from them.
    const ShapeDrawing broken({{std::nan(""), 0}, {0, 1}, {-1, 0}});
    EXPECT_EQ(DrawingShape::S_CreateCircleArc(0, 1, 2).GetDrawnPoints(broken.drawing, 8).size(), 3u);

    // The closed arc's samples lie on the circle on the diameter start-through.
    const ShapeDrawing closed({{1, 0}, {-1, 0}, {1, 0}});
    const auto closedPoints = DrawingShape::S_CreateCircleArc(0, 1, 2).GetDrawnPoints(closed.drawing, 9);
    for (int i : {1, 2, 3, 5, 8}) ExpectAt(closedPoints[i], OnUnitCircle(i * 2 * kPi / 9), -1);

    // Both orientations of the half circle stay in its upper half.
    for (const std::vector<Vec2d>& pts : {std::vector<Vec2d>{{1, 0}, {0, 1}, {-1, 0}},
                                          std::vector<Vec2d>{{-1, 0}, {0, 1}, {1, 0}}}) {
        const ShapeDrawing d(pts);
        const auto points = DrawingShape::S_CreateCircleArc(0, 1, 2).GetDrawnPoints(d.drawing, 8);
        for (const DrawnPoint& p : points) {
            EXPECT_GE(p.y, -1e-12);
            EXPECT_NEAR(p.GetPosition().Length(), 1.0, 1e-12);
        }
    }
}

TEST(DrawingShapeOutline, EllipseKeepsBothAxisEnds)
{
    const ShapeDrawing d({{0, 0}, {2, 0}, {0, 1}});
    const std::vector<DrawnPoint> points = DrawingShape::S_CreateEllipse(0, 1, 2).GetDrawnPoints(d.drawing, 10);
    // q = 10 / 4 = 2: a1, step 1, a2 (in place of step 2), steps 3..9, a1.
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(IndexesOf(points), (std::vector<int>{1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 1}));
    ExpectAt(points[0], {2, 0}, 1);
    ExpectAt(points[1], {2 * std::cos(kPi / 5), std::sin(kPi / 5)}, -1);
    ExpectAt(points[2], {0, 1}, 2);
    ExpectAt(points[3], {2 * std::cos(3 * kPi / 5), std::sin(3 * kPi / 5)}, -1);
}

TEST(DrawingShapeOutline, EllipseArcSamplesFromStartToEnd)
{
    // The direction points lie on the ellipse, yet only generated samples are listed.
    const ShapeDrawing d({{0, 0}, {2, 0}, {0, 1}, {2, 0}, {0, 1}});
    const DrawingShape arc = DrawingShape::S_CreateEllipseArc(0, 1, 2, 3, 4);
    const std::vector<DrawnPoint> points = arc.GetDrawnPoints(d.drawing, 8);
    ASSERT_EQ(points.size(), 9u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double angle = kPi / 2 * static_cast<double>(i) / 8;
        ExpectAt(points[i], {2 * std::cos(angle), std::sin(angle)}, -1);
    }
    // A count below 1 would divide by zero; it is taken as one piece.
    for (const DrawnPoint& p : arc.GetDrawnPoints(d.drawing, 0)) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(DrawingShapeOutline, SplineSamplesTheKnotRange)
{
    const ShapeDrawing d({{0, 0}, {1, 2}, {2, 0}});
    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = 2;
    data->weights = {1, 1, 1};
    data->knots = {0, 0, 0, 2, 2, 2};
    const DrawingShape spline = DrawingShape::S_CreateSpline({0, 1, 2}, data);
    const std::vector<DrawnPoint> points = spline.GetDrawnPoints(d.drawing, 4);
    ASSERT_EQ(points.size(), 5u);
    ExpectAt(points[0], {0, 0}, -1);
    ExpectAt(points[2], {1, 1}, -1);  // the Bezier's middle
    ExpectAt(points[4], {2, 0}, -1);

    // Equal first and last knots put every sample at that parameter, where no
    // basis function is non-zero: (0, 0).
    auto flat = std::make_shared<DrawingShape::SplineData>();
    flat->degree = 1;
    flat->weights = {1};
    flat->knots = {1, 1, 1};
    const DrawingShape degenerate = DrawingShape::S_CreateSpline({1}, flat);
    ASSERT_TRUE(degenerate.IsValid());
    const std::vector<DrawnPoint> same = degenerate.GetDrawnPoints(d.drawing, 6);
    ASSERT_EQ(same.size(), 7u);
    for (const DrawnPoint& p : same) ExpectAt(p, {0, 0}, -1);

    EXPECT_TRUE(DrawingShape::S_CreateSpline({0, 1, 2}, nullptr).GetDrawnPoints(d.drawing, 4).empty());
}

TEST(DrawingShapeOutline, SegmentsJoinConsecutivePoints)
{
    DrawingGeometry drawing;
    drawing.SetFrame({10, 0, 0}, {1, 0, 0}, {0, 1, 0});  // drawing (u, v) at (10 + u, v, 0)
    const std::vector<DrawnPoint> points = {{0, 0, 3}, {1, 0, -1}, {1, 2, 4}};

    const std::vector<LineSeg2d> flat = DrawingShape::S_GetSegments2d(points);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_EQ(flat[1].start, Vec2d(1, 0));
    EXPECT_EQ(flat[1].end, Vec2d(1, 2));
    EXPECT_DOUBLE_EQ(flat[1].length, 2.0);

    const std::vector<LineSeg3d> placed = DrawingShape::S_GetSegments3d(drawing, points);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].start, Vec3d(10, 0, 0));
    EXPECT_EQ(placed[1].end, Vec3d(11, 2, 0));

    const std::vector<DrawnPoint> one = {{5, 5, 0}};
    EXPECT_TRUE(DrawingShape::S_GetSegments2d(one).empty());
    EXPECT_TRUE(DrawingShape::S_GetSegments3d(drawing, one).empty());
}
