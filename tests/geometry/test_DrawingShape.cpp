#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/EnumNameTable.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingShape.h"
#include "geometry/DrawingShapeTypeNames.h"

using geometry::DrawingGeometry;
using geometry::DrawingShape;

namespace {

constexpr double kPi = std::numbers::pi;

// A drawing in the default frame: drawing (u, v) lies at (u, 0, -v).
struct ShapeDrawing {
    DrawingGeometry drawing;
    explicit ShapeDrawing(const std::vector<Vec2d>& points)
    {
        for (const Vec2d& p : points) drawing.AddPoint(p);
    }
};

std::shared_ptr<DrawingShape::SplineData> MakeSplineData(int degree, std::vector<double> weights,
                                                         std::vector<double> knots)
{
    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = degree;
    data->weights = std::move(weights);
    data->knots = std::move(knots);
    return data;
}

DrawingShape::PointIndexList Indexes(std::initializer_list<std::uint32_t> list) { return list; }

void ExpectVec(const Vec3d& actual, const Vec3d& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

bool IsEmptyBox(const BoundingBox3d& box) { return box.min.x > box.max.x; }

}  // namespace

TEST(DrawingShapeRecord, DefaultShapeIsInvalidAndNeutral)
{
    const ShapeDrawing d({{1, 2}});
    const DrawingShape shape;
    EXPECT_EQ(shape.kind, 0);
    EXPECT_TRUE(shape.pointIndexes.empty());
    EXPECT_EQ(shape.splineData, nullptr);
    EXPECT_FALSE(shape.IsValid());
    EXPECT_EQ(shape.GetEdgeInfo(d.drawing).kind, EdgeInfo::KindInvalid);
    EXPECT_TRUE(IsEmptyBox(shape.GetBoundingBox(d.drawing)));
    EXPECT_LT(shape.GetBoundingSphere(d.drawing).radius, 0.0);
    EXPECT_EQ(shape.GetCentroid(d.drawing).second, 0.0);
    EXPECT_TRUE(shape.GetDrawnPoints(d.drawing, 8).empty());
}

TEST(DrawingShapeRecord, CreatorsStoreKindAndIndexesInRoleOrder)
{
    struct Case {
        DrawingShape shape;
        int kind;
        DrawingShape::PointIndexList indexes;
    };
    const Case cases[] = {
        {DrawingShape::S_CreateLine(4, 1), DrawingShape::Line, {4, 1}},
        {DrawingShape::S_CreateCircle(0, 3), DrawingShape::Circle, {0, 3}},
        {DrawingShape::S_CreateCircleArc(2, 0, 1), DrawingShape::CircleArc, {2, 0, 1}},
        {DrawingShape::S_CreateEllipse(5, 6, 7), DrawingShape::Ellipse, {5, 6, 7}},
        {DrawingShape::S_CreateEllipseArc(1, 2, 3, 4, 5), DrawingShape::EllipseArc, {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shape.kind, c.kind);
        EXPECT_EQ(c.shape.pointIndexes, c.indexes);
        EXPECT_EQ(c.shape.splineData, nullptr);
        EXPECT_TRUE(c.shape.IsValid()) << "kind " << c.kind;
    }
}

TEST(DrawingShapeRecord, CopiesShareSplineDataThatOutlivesTheOriginal)
{
    DrawingShape copy;
    {
        auto original = std::make_unique<DrawingShape>(DrawingShape::S_CreateSpline(
            Indexes({0, 1, 2}), MakeSplineData(2, {1, 1, 1}, {0, 0, 0, 1, 1, 1})));
        copy = *original;
        EXPECT_EQ(copy.splineData.get(), original->splineData.get());
        EXPECT_EQ(copy.splineData.use_count(), 2);
    }
    ASSERT_NE(copy.splineData, nullptr);
    EXPECT_EQ(copy.splineData.use_count(), 1);
    EXPECT_EQ(copy.splineData->knots.size(), 6u);
    EXPECT_TRUE(copy.IsValid());
}

TEST(DrawingShapeRecord, ValidityRule)
{
    const double nan = std::nan("");
    struct Case {
        const char* what;
        DrawingShape shape;
        bool valid;
    };
    const Case cases[] = {
        // Point counts of the fixed kinds; indexes are not compared with any drawing.
        {"line on one point twice", DrawingShape(DrawingShape::Line, Indexes({3, 3}), nullptr), true},
        {"line with 3", DrawingShape(DrawingShape::Line, Indexes({0, 1, 2}), nullptr), false},
        {"circle with 3", DrawingShape(DrawingShape::Circle, Indexes({0, 1, 2}), nullptr), false},
        {"arc with 2", DrawingShape(DrawingShape::CircleArc, Indexes({0, 1}), nullptr), false},
        {"ellipse arc with 4", DrawingShape(DrawingShape::EllipseArc, Indexes({0, 1, 2, 3}), nullptr), false},
        {"far index", DrawingShape(DrawingShape::Line, Indexes({0, 4000000000u}), nullptr), true},
        {"kind 0", DrawingShape(0, Indexes({}), nullptr), false},
        {"kind 7", DrawingShape(7, Indexes({0, 1}), nullptr), false},
        {"kind -1", DrawingShape(-1, Indexes({0, 1}), nullptr), false},
        // Splines: degree 3 over 4 control points.
        {"cubic", DrawingShape::S_CreateSpline(Indexes({0, 1, 2, 3}), MakeSplineData(3, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1})), true},
        {"cubic, 3 weights", DrawingShape::S_CreateSpline(Indexes({0, 1, 2, 3}), MakeSplineData(3, {1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1})), false},
        {"cubic, 7 knots", DrawingShape::S_CreateSpline(Indexes({0, 1, 2, 3}), MakeSplineData(3, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1})), false},
        {"cubic, knot decreases", DrawingShape::S_CreateSpline(Indexes({0, 1, 2, 3}), MakeSplineData(3, {1, 1, 1, 1}, {0, 0, 0, 1, 0, 1, 1, 1})), false},
        {"cubic, NaN knot", DrawingShape::S_CreateSpline(Indexes({0, 1, 2, 3}), MakeSplineData(3, {1, 1, 1, 1}, {0, 0, 0, 0, nan, 1, 1, 1})), false},
        {"quadratic, 2 weights", DrawingShape::S_CreateSpline(Indexes({0, 1, 2}), MakeSplineData(2, {1, 1}, {0, 0, 0, 1, 1, 1})), false},
        {"no basis function", DrawingShape::S_CreateSpline(Indexes({}), MakeSplineData(3, {}, {0, 0, 0, 1})), false},
        // A negative degree would make the basis count exceed the knot count.
        {"negative degree", DrawingShape::S_CreateSpline(Indexes({0, 1, 2}), MakeSplineData(-1, {1, 1, 1}, {0, 0.5, 1})), false},
        {"spline without data", DrawingShape::S_CreateSpline(Indexes({0, 1, 2}), nullptr), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shape.IsValid(), c.valid) << c.what;
    }
}

TEST(DrawingShapeTypeNames, IdentifiersDisplayNamesAndLookups)
{
    const char* identifiers[] = {"DrawingShapeInvalid", "DrawingShapeLine", "DrawingShapeCircle",
                                 "DrawingShapeCircleArc", "DrawingShapeEllipse",
                                 "DrawingShapeEllipseArc", "DrawingShapeSpline"};
    const char* names[] = {"Invalid", "Line", "Circle", "Circle Arc", "Ellipse", "Ellipse Arc", "Spline"};
    for (int kind = 0; kind <= 6; ++kind) {
        EXPECT_EQ(geometry::GetDrawingShapeTypeIdentifier(kind), identifiers[kind]);
        EXPECT_EQ(geometry::GetDrawingShapeTypeDisplayName(kind), names[kind]);
        EXPECT_EQ(geometry::DrawingShapeTypeFromIdentifier(identifiers[kind]), kind);
    }
    for (int outside : {7, -1}) {
        EXPECT_EQ(geometry::GetDrawingShapeTypeIdentifier(outside), "DrawingShapeInvalid");
        EXPECT_EQ(geometry::GetDrawingShapeTypeDisplayName(outside), "Invalid");
    }
    EXPECT_EQ(geometry::DrawingShapeTypeFromIdentifier("Ellipse"), 0);
    EXPECT_EQ(geometry::GetDrawingShapeTypeNameTable().Context(), "ctxDrawingComponent");
    EXPECT_EQ(geometry::GetDrawingShapeTypeNameTable().Size(), 7u);
}

TEST(DrawingShapeGeometry, LineInTheDrawingFrame)
{
    const ShapeDrawing d({{1, 1}, {4, 5}});
    const DrawingShape line = DrawingShape::S_CreateLine(0, 1);

    const EdgeInfo info = line.GetEdgeInfo(d.drawing);
    ASSERT_EQ(info.kind, EdgeInfo::KindLineSegment);
    ExpectVec(info.line->start, {1, 0, -1});
    ExpectVec(info.line->end, {4, 0, -5});

    const BoundingBox3d box = line.GetBoundingBox(d.drawing);
    ExpectVec(box.min, {1, 0, -5});
    ExpectVec(box.max, {4, 0, -1});

    // The empty sphere becomes the start point, then grows half way to the end.
    const BoundingSphere3d sphere = line.GetBoundingSphere(d.drawing);
    ExpectVec(sphere.centre, {2.5, 0, -3});
    EXPECT_NEAR(sphere.radius, 2.5, 1e-12);

    const auto [centroid, length] = line.GetCentroid(d.drawing);
    ExpectVec(centroid, {2.5, 0, -3});
    EXPECT_NEAR(length, 5.0, 1e-12);
}

TEST(DrawingShapeGeometry, CircleStartsAtTheRimAndTurnsCounterClockwise)
{
    const ShapeDrawing d({{1, 1}, {3, 1}});
    const DrawingShape circle = DrawingShape::S_CreateCircle(0, 1);

    const EdgeInfo info = circle.GetEdgeInfo(d.drawing);
    ASSERT_EQ(info.kind, EdgeInfo::KindEllipse);
    ExpectVec(info.ellipse->center, {1, 0, -1});
    ExpectVec(info.ellipse->firstAxis, {2, 0, 0});
    // Drawing (0, 2): a quarter turn counter-clockwise in the drawing.
    ExpectVec(info.ellipse->secondAxis, {0, 0, -2});

    const auto [centroid, length] = circle.GetCentroid(d.drawing);
    ExpectVec(centroid, {1, 0, -1});
    EXPECT_NEAR(length, 4 * kPi, 1e-12);

    const BoundingBox3d box = circle.GetBoundingBox(d.drawing);
    ExpectVec(box.min, {-1, 0, -3});
    ExpectVec(box.max, {3, 0, 1});
}

TEST(DrawingShapeGeometry, CircleArcCases)
{
    struct Case {
        const char* what;
        std::vector<Vec2d> points;  // start, through, end
        Vec3d center;
        Vec3d firstAxis;
        Vec3d secondAxis;
        double endAngle;
        Vec3d centroid;
        double length;
    };
    const double r2 = std::sqrt(2.0);
    const Case cases[] = {
        // Start and end together: the circle on the diameter start-through.
        {"closed", {{1, 0}, {-1, 0}, {1, 0}}, {0, 0, 0}, {1, 0, 0}, {0, 0, -1}, 2 * kPi, {0, 0, 0}, 2 * kPi},
        // Collinear: a flat half ellipse over the farthest pair (end, start);
        // centroid and length run from start to end.
        {"straight, through between", {{0, 0}, {1, 0}, {3, 0}}, {1.5, 0, 0}, {1.5, 0, 0}, {0, 0, 0}, kPi, {1.5, 0, 0}, 3},
        {"straight, start-through farthest", {{0, 0}, {4, 0}, {1, 0}}, {2, 0, 0}, {-2, 0, 0}, {0, 0, 0}, kPi, {0.5, 0, 0}, 1},
        // A tie between start-through and end-start goes to the later pair.
        {"straight, tie", {{0, 0}, {1, 0}, {1, 0}}, {0.5, 0, 0}, {0.5, 0, 0}, {0, 0, 0}, kPi, {0.5, 0, 0}, 1},
        // A clockwise turn sweeps negative.
        {"clockwise", {{0, 0}, {1, 1}, {2, 0}}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, -kPi, {1, 0, -2 / kPi}, kPi},
        {"counter-clockwise", {{2, 0}, {1, 1}, {0, 0}}, {1, 0, 0}, {1, 0, 0}, {0, 0, -1}, kPi, {1, 0, -2 / kPi}, kPi},
        {"quarter", {{1, 0}, {r2 / 2, r2 / 2}, {0, 1}}, {0, 0, 0}, {1, 0, 0}, {0, 0, -1}, kPi / 2, {2 * r2 / kPi * r2 / 2, 0, -2 * r2 / kPi * r2 / 2}, kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapeDrawing d(c.points);
        const DrawingShape arc = DrawingShape::S_CreateCircleArc(0, 1, 2);
        const EdgeInfo info = arc.GetEdgeInfo(d.drawing);
        ASSERT_EQ(info.kind, EdgeInfo::KindEllipseArc);
        ExpectVec(info.arc->center, c.center);
        ExpectVec(info.arc->firstAxis, c.firstAxis);
        ExpectVec(info.arc->secondAxis, c.secondAxis);
        EXPECT_NEAR(info.arc->startAngle, 0.0, 1e-12);
        EXPECT_NEAR(info.arc->endAngle, c.endAngle, 1e-12);

        const auto [centroid, length] = arc.GetCentroid(d.drawing);
        // The arc centroid is integrated over 48 pieces; its length more closely.
        ExpectVec(centroid, c.centroid, 1e-3);
        EXPECT_NEAR(length, c.length, 1e-6);
        EXPECT_FALSE(IsEmptyBox(arc.GetBoundingBox(d.drawing)));
        EXPECT_GE(arc.GetBoundingSphere(d.drawing).radius, 0.0);
    }
}

TEST(DrawingShapeGeometry, CircleArcCenter)
{
    struct Case {
        std::vector<Vec2d> points;
        Vec2d center;
    };
    const Case cases[] = {
        {{{1, 0}, {0, 1}, {-1, 0}}, {0, 0}},
        {{{0, 0}, {1, 1}, {2, 0}}, {1, 0}},
        {{{5, 3}, {7, 5}, {5, 3}}, {6, 4}},   // closed: midpoint of start and through
        {{{0, 0}, {1, 0}, {3, 0}}, {1.5, 0}},  // collinear: no centre, no division by zero
    };
    for (const Case& c : cases) {
        const ShapeDrawing d(c.points);
        const Vec2d centre = DrawingShape::S_CreateCircleArc(0, 1, 2).GetCircleArcCenter(d.drawing);
        EXPECT_NEAR(centre.x, c.center.x, 1e-12);
        EXPECT_NEAR(centre.y, c.center.y, 1e-12);
    }
}

TEST(DrawingShapeGeometry, StraightCircleArcSphereHoldsItsBox)
{
    const ShapeDrawing straight({{0, 0}, {3, 0}, {6, 0}});
    const BoundingSphere3d sphere = DrawingShape::S_CreateCircleArc(0, 1, 2).GetBoundingSphere(straight.drawing);
    ExpectVec(sphere.centre, {3, 0, 0});
    EXPECT_NEAR(sphere.radius, 3.0, 1e-12);
}

TEST(DrawingShapeGeometry, EllipseAndEllipseArcAngles)
{
    // Centre (0, 0), axis ends (2, 0) and (0, 1).
    struct Case {
        const char* what;
        Vec2d startPoint;
        Vec2d endPoint;
        double start;
        double end;
    };
    const Case cases[] = {
        {"quarter", {1, 0}, {0, 3}, 0.0, kPi / 2},
        {"same direction: zero sweep", {4, 0}, {1, 0}, 0.0, 0.0},
        {"end just clockwise of start", {2, 0}, {2, -0.001}, 0.0, 2 * kPi - std::atan2(0.001, 1.0)},
        {"end below start: one turn later", {0, 1}, {1, 0}, kPi / 2, 2 * kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapeDrawing d({{0, 0}, {2, 0}, {0, 1}, c.startPoint, c.endPoint});
        const DrawingShape arc = DrawingShape::S_CreateEllipseArc(0, 1, 2, 3, 4);
        const EllipseArc3d a = arc.GetEllipseArc3d(d.drawing);
        EXPECT_NEAR(a.startAngle, c.start, 1e-9);
        EXPECT_NEAR(a.endAngle, c.end, 1e-9);
        ExpectVec(a.firstAxis, {2, 0, 0});
        ExpectVec(a.secondAxis, {0, 0, -1});
        EXPECT_EQ(arc.GetEdgeInfo(d.drawing).kind, EdgeInfo::KindEllipseArc);
    }

    const ShapeDrawing d({{1, 1}, {3, 1}, {1, 2}});
    const DrawingShape ellipse = DrawingShape::S_CreateEllipse(0, 1, 2);
    ASSERT_EQ(ellipse.GetEdgeInfo(d.drawing).kind, EdgeInfo::KindEllipse);
    const auto [centroid, length] = ellipse.GetCentroid(d.drawing);
    ExpectVec(centroid, {1, 0, -1});
    EXPECT_NEAR(length, Ellipse3d({0, 0, 0}, {2, 0, 0}, {0, 0, -1}).GetLength(), 1e-12);
}

TEST(DrawingShapeGeometry, SplinesWithAndWithoutData)
{
    const ShapeDrawing d({{0, 0}, {1, 2}, {2, 0}});

    const DrawingShape bare = DrawingShape::S_CreateSpline(Indexes({0, 1, 2}), nullptr);
    EXPECT_FALSE(bare.IsValid());
    EXPECT_EQ(bare.GetEdgeInfo(d.drawing).kind, EdgeInfo::KindInvalid);
    EXPECT_TRUE(IsEmptyBox(bare.GetBoundingBox(d.drawing)));
    EXPECT_EQ(bare.GetBoundingSphere(d.drawing).radius, -1.0);
    EXPECT_EQ(bare.GetCentroid(d.drawing).second, 0.0);
    EXPECT_TRUE(bare.GetSpline3d(d.drawing).controlPoints.empty());

    const DrawingShape spline = DrawingShape::S_CreateSpline(
        Indexes({0, 1, 2}), MakeSplineData(2, {1, 1, 1}, {0, 0, 0, 1, 1, 1}));
    ASSERT_EQ(spline.GetEdgeInfo(d.drawing).kind, EdgeInfo::KindSpline);
    // The box holds the control polygon, not just the curve.
    const BoundingBox3d box = spline.GetBoundingBox(d.drawing);
    ExpectVec(box.min, {0, 0, -2});
    ExpectVec(box.max, {2, 0, 0});
    // The quadratic Bezier (0,0)-(1,2)-(2,0) is symmetric about x = 1 and
    // longer than its chord.
    const auto [centroid, length] = spline.GetCentroid(d.drawing);
    EXPECT_NEAR(centroid.x, 1.0, 1e-6);
    EXPECT_GT(length, 2.0);
    EXPECT_LT(length, 2 * std::sqrt(5.0));
}

TEST(DrawingShapeGeometry, ShortPointListsAndMissingPointsNeverReadPastTheLists)
{
    ShapeDrawing d({{1, 1}, {2, 2}});
    const DrawingShape shortShapes[] = {
        DrawingShape(DrawingShape::Line, Indexes({0}), nullptr),
        DrawingShape(DrawingShape::CircleArc, Indexes({0, 1}), nullptr),
        DrawingShape(DrawingShape::EllipseArc, Indexes({0, 1, 0}), nullptr),
        // Inconsistent spline data is never evaluated.
        DrawingShape::S_CreateSpline(Indexes({0, 1}), MakeSplineData(2, {1}, {0, 0, 0, 1, 1, 1})),
    };
    for (const DrawingShape& shape : shortShapes) {
        EXPECT_EQ(shape.GetEdgeInfo(d.drawing).kind, EdgeInfo::KindInvalid);
        EXPECT_TRUE(IsEmptyBox(shape.GetBoundingBox(d.drawing)));
        EXPECT_EQ(shape.GetCentroid(d.drawing).second, 0.0);
        EXPECT_TRUE(shape.GetDrawnPoints(d.drawing, 8).empty());
        EXPECT_TRUE(DrawingShape::Split(d.drawing, shape).empty());
    }
    EXPECT_EQ(d.drawing.GetPointCount(), 2);

    // An index the drawing does not hold stands for the point (0, 0).
    const DrawingShape farLine(DrawingShape::Line, Indexes({1, 4000000000u}), nullptr);
    const EdgeInfo info = farLine.GetEdgeInfo(d.drawing);
    ASSERT_EQ(info.kind, EdgeInfo::KindLineSegment);
    ExpectVec(info.line->end, {0, 0, 0});
}
