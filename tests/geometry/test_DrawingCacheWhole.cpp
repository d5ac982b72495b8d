// Whole-drawing data (outline, bounds, point use, segment nodes) and the
// drawing's per-shape caches on real drawings: computed values, invalidation
// by edits, sharing between copies and concurrent first use.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/Exception.h"
#include "core/ReferenceCounted.h"
#include "geometry/DrawingCacheData.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingPerCache.h"
#include "geometry/DrawingRegionData.h"
#include "geometry/MeshGeometry.h"
#include "tests/support/ExpectMessage.h"

namespace {

using geometry::DrawingGeometry;

void ExpectNear(const Vec3d& actual, const Vec3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Releases a drawing made on the heap (Clone) when the test ends.
struct Owned {
    DrawingGeometry* drawing;
    explicit Owned(geometry::Geometry* g) : drawing(g->AsDrawingGeometry())
    {
        zr::AddReference(drawing);
    }
    ~Owned() { zr::ReleaseReference(drawing); }
};

TEST(DrawingCacheOutline, EmptyDrawingIsAPaddedSquareAroundTheOrigin)
{
    DrawingGeometry d;
    const auto& outline = d.outlineData.Get(d);
    EXPECT_TRUE(outline.isSet);
    EXPECT_DOUBLE_EQ(outline.minX, -2.0);
    EXPECT_DOUBLE_EQ(outline.minY, -2.0);
    EXPECT_DOUBLE_EQ(outline.width, 4.0);
    EXPECT_DOUBLE_EQ(outline.height, 4.0);
    // Default frame: drawing x along +X, drawing y along -Z.
    ExpectNear(outline.corners[0], {-2, 0, 2});
    ExpectNear(outline.corners[1], {2, 0, 2});
    ExpectNear(outline.corners[2], {-2, 0, -2});
    ExpectNear(outline.corners[3], {2, 0, -2});

    const auto& box = d.drawingBoundingBoxData.Get(d);
    ExpectNear(box.min, {-2, 0, -2});
    ExpectNear(box.max, {2, 0, 2});

    const auto& centroid = d.drawingCentroidData.Get(d);
    ExpectNear(centroid.centroid, d.PointTo3d({0, 0}));
    EXPECT_DOUBLE_EQ(centroid.weight, 16.0);

    // Grown corner by corner: after (-2,-2) and (2,-2) the sphere spans them;
    // the other two corners lie outside and pull it towards them.
    const auto& sphere = d.drawingBoundingSphereData.Get(d);
    EXPECT_GT(sphere.radius, 2.0);
    for (const Vec3d& corner : d.outlineData.Get(d).corners) {
        EXPECT_LE((corner - sphere.centre).Length(), sphere.radius + 1e-9);
    }
}

TEST(DrawingCacheOutline, CoversPointsAndDrawnShapes)
{
    DrawingGeometry d;
    d.AddPoint({5, 5});
    const auto& onlyPoint = d.outlineData.Get(d);
    // A drawing with points and no shapes always includes (0, 0).
    EXPECT_DOUBLE_EQ(onlyPoint.minX, -2.0);
    EXPECT_DOUBLE_EQ(onlyPoint.minY, -2.0);
    EXPECT_DOUBLE_EQ(onlyPoint.minX + onlyPoint.width, 7.0);
    EXPECT_DOUBLE_EQ(onlyPoint.minY + onlyPoint.height, 7.0);

    // A circle of radius 1 about (10, 10): its drawn outline reaches 9..11,
    // and the first shape's first drawn point seeds the extent, so (0, 0) is
    // not part of it.
    DrawingGeometry c;
    c.AddPoint({10, 10});
    c.AddPoint({11, 10});
    ASSERT_EQ(c.AddCircle(0, 1), 0);
    const auto& circle = c.outlineData.Get(c);
    EXPECT_NEAR(circle.minX, 9.0 - 2.0, 1e-6);
    EXPECT_NEAR(circle.minY, 9.0 - 2.0, 1e-6);
    EXPECT_NEAR(circle.minX + circle.width, 13.0, 1e-6);
    EXPECT_NEAR(circle.minY + circle.height, 13.0, 1e-6);
}

TEST(DrawingCacheOutline, OutsideDistanceAndInsideTest)
{
    DrawingGeometry d;  // outline (-2, -2) .. (2, 2)
    struct Case {
        Vec2d p;
        double distance;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0}, 0.0, true},
        {{2, -2}, 0.0, true},   // corner: edges count as inside
        {{-2, 1}, 0.0, true},   // on an edge
        {{5, -3}, 3.0, false},  // 3 right, 1 below: the larger overshoot
        {{0, 2.5}, 0.5, false},
        {{-4, 6}, 4.0, false},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(geometry::GetOutsideDistance(d, c.p), c.distance) << c.p.x << "," << c.p.y;
        EXPECT_EQ(geometry::IsInsideOutline(d, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

TEST(DrawingCachePointUse, CountsEveryNamingAndListsShapesOnce)
{
    DrawingGeometry d;
    for (int i = 0; i < 4; ++i) d.AddPoint({static_cast<double>(i), 0});
    ASSERT_EQ(d.AddLine(0, 0), 0);  // names point 0 twice
    ASSERT_EQ(d.AddLine(0, 1), 1);
    ASSERT_EQ(d.AddCircleArc(1, 2, 1), 2);

    const auto& use = d.pointShapeData.Get(d);
    ASSERT_EQ(use.shapesOfPoint.size(), 4u);
    EXPECT_EQ(use.shapesOfPoint[0], (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(use.shapesOfPoint[1], (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(use.shapesOfPoint[2], (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(use.shapesOfPoint[3].empty());
    EXPECT_EQ(use.useCount, (std::vector<std::int32_t>{3, 3, 1, 0}));

    struct Case {
        int point;
        int count;
    };
    for (const Case c : {Case{0, 3}, Case{1, 3}, Case{3, 0}, Case{4, 0}, Case{-1, 0}}) {
        EXPECT_EQ(geometry::GetPointUseCount(d, c.point), c.count) << c.point;
        EXPECT_EQ(geometry::IsPointUsed(d, c.point), c.count > 0) << c.point;
    }
}

TEST(DrawingCacheIntersections, CrossingShapesAreNeighboursOwnSegmentsAreNot)
{
    DrawingGeometry d;
    d.AddPoint({0, 0});
    d.AddPoint({4, 4});
    d.AddPoint({0, 4});
    d.AddPoint({4, 0});
    d.AddPoint({10, 0});
    d.AddPoint({11, 0});
    ASSERT_EQ(d.AddLine(0, 1), 0);
    ASSERT_EQ(d.AddLine(2, 3), 1);    // crosses line 0 at (2, 2)
    ASSERT_EQ(d.AddCircle(4, 5), 2);  // far away; its segments meet only each other

    const auto& flat = d.shapeFlat2dLineData.Get(d);
    ASSERT_EQ(flat.lines.size(), flat.lineShape.size());
    EXPECT_EQ(flat.lineShape[0], 0);
    EXPECT_EQ(flat.lineShape[1], 1);
    EXPECT_GT(flat.lines.size(), 3u);
    for (std::size_t k = 2; k < flat.lineShape.size(); ++k) EXPECT_EQ(flat.lineShape[k], 2);

    const auto& x = d.intersectionData.Get(d);
    ASSERT_EQ(x.shapeNeighbours.size(), 3u);
    EXPECT_EQ(x.shapeNeighbours[0], std::vector<std::int32_t>{1});
    EXPECT_EQ(x.shapeNeighbours[1], std::vector<std::int32_t>{0});
    EXPECT_TRUE(x.shapeNeighbours[2].empty());
    bool crossingFound = false;
    for (const Vec2d& n : x.nodes) crossingFound = crossingFound || ((n - Vec2d(2, 2)).Length() < 1e-9);
    EXPECT_TRUE(crossingFound);
}

TEST(DrawingCachePerShape, EntriesFollowTheDrawing)
{
    DrawingGeometry d;
    d.AddPoint({1, 2});
    d.AddPoint({1, 2.5});
    ASSERT_EQ(d.AddLine(0, 1), 0);

    ExpectNear(d.vertex3dCache.Get(d, 0), {1, 0, -2});
    EXPECT_EQ(d.shapePointCache.Get(d, 0), (std::vector<int>{0, 1}));
    EXPECT_EQ(geometry::GetShapeSampleCount(d, 0), 8);  // 0.5 long
    const auto& drawn = d.shape2dPointCache.Get(d, 0);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].pointIndex, 1);
    ASSERT_EQ(d.shape2dLineCache.Get(d, 0).size(), 1u);
    const auto& line3d = d.shape3dLineCache.Get(d, 0);
    ASSERT_EQ(line3d.size(), 1u);
    ExpectNear(line3d[0].end, {1, 0, -2.5});
    ExpectNear(d.shapeBoundingBoxCache.Get(d, 0).max, {1, 0, -2});
    EXPECT_NEAR(d.perShapeCentroidCache.Get(d, 0).second, 0.5, 1e-9);

    // A long shape is sampled more finely.
    d.AddPoint({0, 0});
    d.AddPoint({2.05, 0});
    ASSERT_EQ(d.AddLine(2, 3), 1);
    EXPECT_EQ(geometry::GetShapeSampleCount(d, 1), 20);

    // An index at the shape count is a caller error.
    EXPECT_THROW(d.perShapeEdgeInfoCache.Get(d, 2), zr::Exception);
    EXPECT_THROW(geometry::GetShapeSampleCount(d, 2), zr::Exception);
}

TEST(DrawingCacheInvalidation, EditsNeverLeaveStaleData)
{
    DrawingGeometry d;
    d.AddPoint({0, 0});
    d.AddPoint({1, 0});
    ASSERT_EQ(d.AddLine(0, 1), 0);
    ASSERT_EQ(d.shape2dLineCache.GetAll(d).size(), 1u);
    ASSERT_EQ(d.GetPoints3d().size(), 2u);
    EXPECT_EQ(d.pointShapeData.Get(d).useCount.size(), 2u);
    EXPECT_DOUBLE_EQ(d.outlineData.Get(d).width, 5.0);
    d.intersectionData.Get(d);

    // New points and shapes appear in every cache that was already built.
    d.AddPoint({20, 0});
    ASSERT_EQ(d.AddLine(1, 2), 1);
    EXPECT_EQ(d.shape2dLineCache.GetAll(d).size(), 2u);
    ExpectNear(d.vertex3dCache.GetAll(d)[2], {20, 0, 0});
    EXPECT_EQ(d.pointShapeData.Get(d).useCount, (std::vector<std::int32_t>{1, 2, 1}));
    EXPECT_DOUBLE_EQ(d.outlineData.Get(d).width, 24.0);
    EXPECT_EQ(d.intersectionData.Get(d).shapeNeighbours,
              (std::vector<std::vector<std::int32_t>>{{1}, {0}}));

    // A frame change recomputes every 3-D value.
    const Vec3d origin{0, 5, 0};
    d.SetFrame(origin, {1, 0, 0}, {0, 0, -1});
    ExpectNear(d.GetPoint3d(2), {20, 5, 0});
    ExpectNear(d.shape3dLineCache.Get(d, 1)[0].end, {20, 5, 0});
    ExpectNear(d.drawingBoundingBoxData.Get(d).min, {-2, 5, -2});
    ExpectNear(d.outlineData.Get(d).corners[0], {-2, 5, 2});
}

TEST(DrawingCacheInvalidation, PointChangeKeepsShapeDataShapeChangeDropsAll)
{
    DrawingGeometry d;
    d.AddPoint({0, 0});
    d.AddPoint({1, 0});
    d.AddLine(0, 1);
    d.outlineData.Get(d);
    d.intersectionData.Get(d);
    d.shape2dLineCache.GetAll(d);

    d.OnPointChanged(1);
    EXPECT_FALSE(d.outlineData.IsFilled());
    EXPECT_TRUE(d.intersectionData.IsFilled());

    d.OnShapeChanged(0);
    EXPECT_FALSE(d.intersectionData.IsFilled());
    EXPECT_EQ(d.shape2dLineCache.GetStaleIndices(), std::vector<int>{0});

    // Empty lists change nothing, whole-drawing data included.
    d.outlineData.Get(d);
    d.OnShapesChanged({});
    EXPECT_TRUE(d.outlineData.IsFilled());
}

TEST(DrawingCacheCopies, WritesInACopyNeverReachTheSource)
{
    DrawingGeometry d;
    d.AddPoint({0, 0});
    d.AddPoint({3, 0});
    d.AddLine(0, 1);
    const double sourceWidth = d.outlineData.Get(d).width;
    d.shape2dLineCache.GetAll(d);

    Owned copy(d.Clone());
    DrawingGeometry& c = *copy.drawing;
    EXPECT_TRUE(c.outlineData.Shares(d.outlineData));

    c.outlineData.GetForWrite(c).minX = 100.0;
    EXPECT_DOUBLE_EQ(d.outlineData.Get(d).minX, -2.0);
    EXPECT_FALSE(c.outlineData.Shares(d.outlineData));

    c.AddPoint({50, 0});
    c.AddLine(1, 2);
    EXPECT_EQ(c.shape2dLineCache.GetAll(c).size(), 2u);
    EXPECT_EQ(d.shape2dLineCache.GetAll(d).size(), 1u);
    EXPECT_DOUBLE_EQ(d.outlineData.Get(d).width, sourceWidth);
    EXPECT_DOUBLE_EQ(c.outlineData.Get(c).width, 54.0);
}

TEST(DrawingCacheThreads, ConcurrentFirstUseAgreesAndComputesOnce)
{
    DrawingGeometry d;
    for (int i = 0; i < 200; ++i) {
        d.AddPoint({static_cast<double>(i), 0});
        d.AddPoint({static_cast<double>(i), 1});
        d.AddLine(2 * i, 2 * i + 1);
    }
    d.AddPoint({-1, 0.5});
    d.AddPoint({200, 0.5});
    d.AddLine(400, 401);  // crosses all 200 vertical lines

    std::vector<const void*> seen(8, nullptr);
    std::vector<std::size_t> neighbours(8, 0);
    std::vector<std::thread> readers;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        readers.emplace_back([&, t] {
            const auto& x = d.intersectionData.Get(d);
            seen[t] = &x;
            neighbours[t] = x.shapeNeighbours[200].size();
            for (int s = 0; s < d.GetShapeCount(); ++s) d.shape3dLineCache.Get(d, s);
            d.drawingBoundingSphereData.Get(d);
        });
    }
    for (std::thread& r : readers) r.join();
    for (std::size_t t = 0; t < seen.size(); ++t) {
        EXPECT_EQ(seen[t], seen[0]);
        EXPECT_EQ(neighbours[t], 200u);
    }
    EXPECT_TRUE(d.shape3dLineCache.GetStaleIndices().empty());
}

TEST(DrawingCacheRegions, MeshReferencesFollowCopies)
{
    auto* mesh = new geometry::MeshGeometry();
    {
        DrawingGeometry::Region3dData a;
        a.AddMesh(mesh);
        EXPECT_EQ(mesh->GetReferenceCount(), 1);
        {
            DrawingGeometry::Region3dData b(a);
            DrawingGeometry::Region3dData c;
            c = b;
            EXPECT_EQ(mesh->GetReferenceCount(), 3);
        }
        EXPECT_EQ(mesh->GetReferenceCount(), 1);
        zr::AddReference(mesh);  // keep it past a's end to see the count
    }
    EXPECT_EQ(mesh->GetReferenceCount(), 1);
    zr::ReleaseReference(mesh);
}

TEST(DrawingCacheRegions, UnavailableDetectionRefusesAndKeepsNothing)
{
    DrawingGeometry d;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { geometry::GetRegionCount(d, {}); },
                                          "Region detection of drawings is not available in this build."));
    EXPECT_FALSE(d.region2dData.IsFilled());
}

}  // namespace
