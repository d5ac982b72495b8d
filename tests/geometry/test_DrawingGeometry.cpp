#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Exception.h"
#include "geometry/DrawingCacheData.h"
#include "geometry/DrawingGeometry.h"

using geometry::DrawingGeometry;
using geometry::DrawingShape;

namespace {

void ExpectVec(const Vec3d& actual, const Vec3d& expected, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A drawing with `count` points along the x axis (0,0), (1,0), ...
std::unique_ptr<DrawingGeometry> DrawingWithPoints(int count)
{
    auto drawing = std::make_unique<DrawingGeometry>();
    for (int i = 0; i < count; ++i) {
        drawing->AddPoint({static_cast<double>(i), 0.0});
    }
    return drawing;
}

}  // namespace

TEST(DrawingGeometry, NewDrawingHasTheDefaultFrameAndNothingElse)
{
    DrawingGeometry drawing;
    ExpectVec(drawing.GetOrigin(), {0, 0, 0});
    ExpectVec(drawing.GetXAxis(), {1, 0, 0});
    ExpectVec(drawing.GetYAxis(), {0, 0, -1});
    ExpectVec(drawing.GetNormal(), {0, 1, 0});
    EXPECT_EQ(drawing.GetPointCount(), 0);
    EXPECT_EQ(drawing.GetShapeCount(), 0);
    EXPECT_EQ(drawing.GetReferenceCount(), 0);
    EXPECT_EQ(drawing.GetTypeName(), "DrawingGeometry");
    EXPECT_EQ(drawing.AsDrawingGeometry(), &drawing);
    EXPECT_FALSE(drawing.IsTrackingPoints());

    drawing.NormalizeFrame();
    ExpectVec(drawing.GetXAxis(), {1, 0, 0});
    ExpectVec(drawing.GetYAxis(), {0, 0, -1});
    ExpectVec(drawing.GetNormal(), {0, 1, 0});
}

TEST(DrawingGeometry, AddersReturnNewIndicesAndStoreRolesInOrder)
{
    auto drawing = DrawingWithPoints(3);
    EXPECT_EQ(drawing->AddPoint({7, 8}), 3);
    EXPECT_EQ(drawing->AddPoint({9, 9}), 4);

    struct Case {
        int index;
        int kind;
        std::vector<std::uint32_t> points;
    };
    const Case cases[] = {
        {drawing->AddLine(0, 1), DrawingShape::Line, {0, 1}},
        {drawing->AddCircle(2, 1), DrawingShape::Circle, {2, 1}},
        {drawing->AddCircleArc(0, 1, 2), DrawingShape::CircleArc, {0, 1, 2}},
        {drawing->AddEllipse(4, 0, 1), DrawingShape::Ellipse, {4, 0, 1}},
        {drawing->AddEllipseArc(0, 1, 2, 3, 4), DrawingShape::EllipseArc, {0, 1, 2, 3, 4}},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(cases[i].index, i);
        EXPECT_EQ(drawing->GetShapeKind(i), cases[i].kind);
        EXPECT_EQ(drawing->GetShape(i).pointIndexes, cases[i].points);
        EXPECT_TRUE(drawing->IsShapeValid(i));
        EXPECT_EQ(drawing->GetShape(i).splineData, nullptr);
    }
    EXPECT_EQ(drawing->GetShapeCount(), 5);
}

TEST(DrawingGeometry, ShapeAddersRejectMissingPointsAndChangeNothing)
{
    auto drawing = DrawingWithPoints(5);
    ASSERT_EQ(drawing->AddLine(0, 1), 0);
    // Build a per-shape cache and whole-drawing data to see that a rejected
    // call leaves them alone.
    drawing->shapePointCache.GetAll(*drawing);
    drawing->pointShapeData.Get(*drawing);

    EXPECT_EQ(drawing->AddLine(0, 5), -1);
    EXPECT_EQ(drawing->AddLine(-1, 0), -1);
    EXPECT_EQ(drawing->AddCircle(5, 0), -1);
    EXPECT_EQ(drawing->AddCircleArc(0, 1, 99), -1);
    EXPECT_EQ(drawing->AddEllipse(0, -7, 1), -1);
    EXPECT_EQ(drawing->AddEllipseArc(0, 1, 2, 3, 5), -1);

    EXPECT_EQ(drawing->GetShapeCount(), 1);
    EXPECT_EQ(drawing->shapePointCache.GetAll(*drawing).size(), 1u);
    EXPECT_TRUE(drawing->shapePointCache.GetStaleIndices().empty());
    EXPECT_TRUE(drawing->pointShapeData.IsFilled());
}

TEST(DrawingGeometry, AddSplineChecksDegreeKnotsWeightsAndPoints)
{
    struct Case {
        const char* what;
        std::vector<int> points;
        int degree;
        std::vector<double> weights;
        std::vector<double> knots;
        bool accepted;
    };
    const Case cases[] = {
        // consistent
        {"quadratic", {0, 1, 2}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1}, true},
        {"cubic", {0, 1, 2, 3}, 3, {1, 2, 2, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, true},
        // count rule
        {"no basis function", {}, 3, {}, {0, 0, 1, 1}, false},
        {"weight missing", {0, 1, 2}, 2, {1, 1}, {0, 0, 0, 1, 1, 1}, false},
        {"point missing", {0, 1}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1}, false},
        {"knots decrease", {0, 1, 2}, 2, {1, 1, 1}, {0, 1, 0.5, 1, 1, 1}, false},
        // a negative degree passes the count rule but has no basis
        {"negative degree", {0, 1, 2, 3, 4, 5}, -1, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 1, 1, 1}, false},
        // stored indices must address points
        {"point out of range", {0, 1, 4}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1}, false},
        {"negative point", {0, -1, 2}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        auto drawing = DrawingWithPoints(4);
        const int index = drawing->AddSpline(c.points, c.degree, c.weights, c.knots);
        if (!c.accepted) {
            EXPECT_EQ(index, -1) << c.what;
            EXPECT_EQ(drawing->GetShapeCount(), 0) << c.what;
            continue;
        }
        ASSERT_EQ(index, 0) << c.what;
        const DrawingShape& shape = drawing->GetShape(0);
        EXPECT_EQ(shape.kind, DrawingShape::Spline) << c.what;
        ASSERT_NE(shape.splineData, nullptr) << c.what;
        EXPECT_EQ(shape.splineData->degree, c.degree) << c.what;
        EXPECT_EQ(shape.splineData->weights, c.weights) << c.what;
        EXPECT_EQ(shape.splineData->knots, c.knots) << c.what;
        EXPECT_TRUE(drawing->IsShapeValid(0)) << c.what;
    }
}

TEST(DrawingGeometry, ReadingAnswersNeutralValuesOutsideTheLists)
{
    auto drawing = DrawingWithPoints(2);
    drawing->AddPoint({1, 2});
    drawing->AddLine(0, 1);
    drawing->AddLine(1, 1);

    EXPECT_EQ(drawing->GetPoint(2), Vec2d(1, 2));
    EXPECT_EQ(drawing->GetPoint(3), Vec2d());
    EXPECT_EQ(drawing->GetPoint(-1), Vec2d());
    EXPECT_EQ(drawing->GetShapeKind(2), 0);
    EXPECT_EQ(drawing->GetShapeKind(-1), 0);
    EXPECT_FALSE(drawing->IsShapeValid(2));
    EXPECT_FALSE(drawing->IsShapeCollapsed(0));
    EXPECT_TRUE(drawing->IsShapeCollapsed(1));
    EXPECT_FALSE(drawing->IsShapeCollapsed(2));
    EXPECT_THROW(drawing->GetShape(2), zr::Exception);

    // default frame: (x, y) lies at (x, 0, -y)
    ExpectVec(drawing->PointTo3d({1, 2}), {1, 0, -2});
    ExpectVec(drawing->GetPoint3d(2), {1, 0, -2});
    ExpectVec(drawing->GetPoint3d(3), {0, 0, 0});
    ExpectVec(drawing->GetPoint3d(-1), {0, 0, 0});
    const std::vector<Vec3d>& all = drawing->GetPoints3d();
    ASSERT_EQ(all.size(), 3u);
    ExpectVec(all[1], {1, 0, 0});
}

TEST(DrawingGeometry, CloneSharesShapesUntilOneSideChanges)
{
    auto source = DrawingWithPoints(3);
    source->AddLine(0, 1);
    source->drawingBoundingBoxData.Get(*source);
    ASSERT_TRUE(source->drawingBoundingBoxData.IsFilled());

    std::unique_ptr<DrawingGeometry> copy(static_cast<DrawingGeometry*>(source->Clone()));
    EXPECT_EQ(copy->GetReferenceCount(), 0);
    EXPECT_EQ(&copy->GetShapes(), &source->GetShapes());
    EXPECT_TRUE(copy->drawingBoundingBoxData.Shares(source->drawingBoundingBoxData));

    EXPECT_EQ(copy->AddLine(1, 2), 1);
    EXPECT_EQ(copy->GetShapeCount(), 2);
    EXPECT_EQ(source->GetShapeCount(), 1);
    EXPECT_NE(&copy->GetShapes(), &source->GetShapes());
    EXPECT_FALSE(copy->drawingBoundingBoxData.IsFilled());
    EXPECT_TRUE(source->drawingBoundingBoxData.IsFilled());

    // points are copied, not shared
    copy->AddPoint({5, 5});
    EXPECT_EQ(source->GetPointCount(), 3);
}

TEST(DrawingGeometry, CloneDoesNotCarryTrackingOrPointIndex)
{
    auto drawing = DrawingWithPoints(2);
    drawing->BeginPointTracking();
    drawing->FindOrAddPoint({3, 3});
    ASSERT_TRUE(drawing->HasPointIndex());

    std::unique_ptr<DrawingGeometry> copy(static_cast<DrawingGeometry*>(drawing->Clone()));
    EXPECT_FALSE(copy->IsTrackingPoints());
    EXPECT_FALSE(copy->HasPointIndex());
    EXPECT_EQ(copy->GetPointCount(), 3);
}

TEST(DrawingGeometry, PointTrackingFollowsAppendedPoints)
{
    auto drawing = DrawingWithPoints(4);
    EXPECT_TRUE(drawing->GetPointIds().empty());
    EXPECT_TRUE(drawing->PointIdsToIndices({0, 1}).empty());
    EXPECT_TRUE(drawing->PointIndicesToIds({0, 1}).empty());

    drawing->BeginPointTracking();
    drawing->AddPoint({10, 0});
    drawing->FindOrAddPoint({20, 0});
    EXPECT_EQ(drawing->GetPointIds(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(drawing->PointIdsToIndices({5, 42, 0}), (std::vector<int>{5, 0}));
    EXPECT_EQ(drawing->PointIndicesToIds({4, 1}), (std::vector<int>{4, 1}));
    EXPECT_THROW(drawing->PointIndicesToIds({6}), zr::Exception);
    EXPECT_THROW(drawing->PointIndicesToIds({-1}), zr::Exception);

    drawing->EndPointTracking();
    EXPECT_FALSE(drawing->IsTrackingPoints());
    // Tracking again numbers the current points afresh.
    drawing->BeginPointTracking();
    drawing->AddPoint({30, 0});
    EXPECT_EQ(drawing->GetPointIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(DrawingGeometry, NormalizeFrameMakesTheFrameOrthonormal)
{
    struct Case {
        const char* what;
        Vec3d x, y;
        Vec3d expectX, expectY, expectN;
    };
    const Case cases[] = {
        {"scaled default", {2, 0, 0}, {0, 0, -2}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {"all zero", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {"vertical x alone", {0, 3, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
        {"horizontal x alone", {0, 0, 2}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"vertical y alone", {0, 0, 0}, {0, 2, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"horizontal y alone", {0, 0, 0}, {3, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"parallel axes", {2, 0, 0}, {4, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {"skewed y", {1, 0, 0}, {1, 0, -1}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawingGeometry drawing;
        drawing.SetFrame({0, 0, 0}, c.x, c.y);
        ExpectVec(drawing.GetXAxis(), c.expectX, 1e-12);
        ExpectVec(drawing.GetYAxis(), c.expectY, 1e-12);
        ExpectVec(drawing.GetNormal(), c.expectN, 1e-12);
    }
}

TEST(DrawingGeometry, NormalizeFrameKeepsPointsInPlace)
{
    DrawingGeometry drawing;
    drawing.AddPoint({1, 1});
    drawing.AddPoint({-3, 0.5});
    drawing.SetFrame({1, 2, 3}, {2, 0, 0}, {0, 0, -2});
    EXPECT_EQ(drawing.GetPoint(0), Vec2d(2, 2));
    ExpectVec(drawing.GetPoint3d(0), {3, 2, 1});
    ExpectVec(drawing.GetPoint3d(1), {-5, 2, 2});

    // A skewed frame: every point keeps its 3-D position, since all lie in
    // the plane of the old axes.
    DrawingGeometry skewed;
    skewed.AddPoint({1, 2});
    skewed.AddPoint({-1, 4});
    const Vec3d x{1, 0, 0}, y{1, 0, -1};
    const Vec3d before0 = x * 1 + y * 2, before1 = x * -1 + y * 4;
    skewed.SetFrame({0, 0, 0}, x, y);
    ExpectVec(skewed.GetPoint3d(0), before0, 1e-12);
    ExpectVec(skewed.GetPoint3d(1), before1, 1e-12);
}

TEST(DrawingGeometry, EmptyNotificationsChangeNothing)
{
    auto drawing = DrawingWithPoints(3);
    drawing->AddLine(0, 1);
    drawing->shapePointCache.GetAll(*drawing);
    drawing->vertex3dCache.GetAll(*drawing);
    drawing->outlineData.Get(*drawing);
    drawing->pointShapeData.Get(*drawing);

    drawing->OnShapesChanged({});
    drawing->OnShapesRemoved({});
    drawing->OnShapesAdded(0);
    drawing->OnPointsChanged({});
    drawing->OnPointsRemoved({});
    EXPECT_TRUE(drawing->outlineData.IsFilled());
    EXPECT_TRUE(drawing->pointShapeData.IsFilled());
    EXPECT_TRUE(drawing->shapePointCache.GetStaleIndices().empty());
    EXPECT_TRUE(drawing->vertex3dCache.GetStaleIndices().empty());
}

TEST(DrawingGeometry, NotificationsMarkEntriesAndDropTheRightData)
{
    auto drawing = DrawingWithPoints(3);
    drawing->AddLine(0, 1);
    drawing->AddLine(1, 2);
    auto fillAll = [&] {
        drawing->vertex3dCache.GetAll(*drawing);
        drawing->shapePointCache.GetAll(*drawing);
        drawing->shape2dLineCache.GetAll(*drawing);
        drawing->outlineData.Get(*drawing);
        drawing->pointShapeData.Get(*drawing);
        drawing->intersectionData.Get(*drawing);
    };

    // A moved point: its vertex is stale; positional data goes, segment
    // nodes stay until a shape notification arrives.
    fillAll();
    drawing->OnPointChanged(1);
    EXPECT_EQ(drawing->vertex3dCache.GetStaleIndices(), std::vector<int>{1});
    EXPECT_FALSE(drawing->outlineData.IsFilled());
    EXPECT_FALSE(drawing->pointShapeData.IsFilled());
    EXPECT_TRUE(drawing->intersectionData.IsFilled());
    EXPECT_TRUE(drawing->shapePointCache.GetStaleIndices().empty());

    // An appended point appends a stale vertex entry.
    fillAll();
    drawing->AddPoint({4, 4});
    EXPECT_EQ(drawing->vertex3dCache.GetStaleIndices(), std::vector<int>{3});
    ExpectVec(drawing->GetPoint3d(3), {4, 0, -4});

    // A changed shape marks its entry in every per-shape cache and drops
    // every whole-drawing datum.
    fillAll();
    drawing->OnShapeChanged(1);
    EXPECT_EQ(drawing->shapePointCache.GetStaleIndices(), std::vector<int>{1});
    EXPECT_EQ(drawing->shape2dLineCache.GetStaleIndices(), std::vector<int>{1});
    EXPECT_FALSE(drawing->intersectionData.IsFilled());
    EXPECT_FALSE(drawing->pointShapeData.IsFilled());

    // An appended shape appends a stale entry to the per-shape caches.
    fillAll();
    drawing->AddLine(2, 3);
    EXPECT_EQ(drawing->shapePointCache.GetStaleIndices(), std::vector<int>{2});
    EXPECT_EQ(drawing->shapePointCache.Get(*drawing, 2), (std::vector<int>{2, 3}));

    // A frame change rebuilds everything positional but keeps the shapes'
    // point lists and the point use.
    fillAll();
    drawing->OnGeometryChanged();
    EXPECT_FALSE(drawing->vertex3dCache.IsBuilt());
    EXPECT_FALSE(drawing->shape2dLineCache.IsBuilt());
    EXPECT_TRUE(drawing->shapePointCache.IsBuilt());
    EXPECT_TRUE(drawing->pointShapeData.IsFilled());
    EXPECT_FALSE(drawing->outlineData.IsFilled());
    EXPECT_FALSE(drawing->intersectionData.IsFilled());

    fillAll();
    drawing->OnAllShapesChanged();
    EXPECT_FALSE(drawing->shapePointCache.IsBuilt());
    EXPECT_TRUE(drawing->vertex3dCache.IsBuilt());
    EXPECT_FALSE(drawing->pointShapeData.IsFilled());
}

TEST(DrawingGeometry, RemovalNotificationsEraseEntries)
{
    auto drawing = DrawingWithPoints(4);
    drawing->AddLine(0, 1);
    drawing->AddLine(1, 2);
    drawing->AddLine(2, 3);
    drawing->vertex3dCache.GetAll(*drawing);
    drawing->shapePointCache.GetAll(*drawing);

    // The lists are edited first, then the notification is sent; here only
    // the notification is exercised, so the caches shrink by the count given.
    drawing->OnShapesRemoved({0, 2});
    EXPECT_EQ(drawing->shapePointCache.GetAll(*drawing).size(), 1u);
    EXPECT_EQ(drawing->shapePointCache.GetAll(*drawing)[0], (std::vector<int>{1, 2}));
}

TEST(DrawingGeometry, NotificationsRefuseIndicesOutsideTheLists)
{
    auto drawing = DrawingWithPoints(2);
    drawing->AddLine(0, 1);
    drawing->vertex3dCache.GetAll(*drawing);
    drawing->shapePointCache.GetAll(*drawing);

    EXPECT_THROW(drawing->OnPointChanged(2), zr::Exception);
    EXPECT_THROW(drawing->OnPointsChanged({0, -1}), zr::Exception);
    EXPECT_THROW(drawing->OnShapeChanged(1), zr::Exception);
    EXPECT_THROW(drawing->OnShapesChanged({5}), zr::Exception);
    // After removing one point the old indices run to the new count.
    EXPECT_THROW(drawing->OnPointRemoved(3), zr::Exception);
    EXPECT_THROW(drawing->OnShapesRemoved({0, 3}), zr::Exception);
    // Nothing was marked by the refused calls.
    EXPECT_TRUE(drawing->vertex3dCache.GetStaleIndices().empty());
    EXPECT_TRUE(drawing->shapePointCache.GetStaleIndices().empty());
}
