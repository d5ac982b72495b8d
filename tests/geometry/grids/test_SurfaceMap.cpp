#include "geometry/MeshGeometry.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "geometry/grids/SurfaceMap.h"
#include "geometry/grids/SurfaceSource.h"
#include "tests/geometry/grids/GridText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace geometry;
using gridtext::Render;
using gridtext::Table;

namespace {

/// A surface map over a 16-bit obstacle accessor, as the obstacle map will be.
class TestSurfaceMap final : public SurfaceMap {
public:
    TestSurfaceMap() = default;
    TestSurfaceMap(const TestSurfaceMap& other) : SurfaceMap(other), access_(other.access_) {}
    TestSurfaceMap* Clone() const override { return new TestSurfaceMap(*this); }
    const ObstacleImageGridAccessImpl<unsigned short>& GetAccess() const override { return access_; }
    ObstacleImageGridAccessImpl<unsigned short>& GetMutableAccess() override { return access_; }

private:
    ObstacleImageGridAccessImpl<unsigned short> access_;
};

/// A horizontal rectangle [x0, x1] x [z0, z1] at height y, as two triangles.
MeshGeometry* Rectangle(double x0, double z0, double x1, double z1, double y = 0.0)
{
    return new MeshGeometry({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {{0, 1, 2}, {0, 2, 3}});
}

/// A scene object whose body holds one surface geometry (or none).
class TestSource final : public SurfaceSource {
public:
    explicit TestSource(MeshGeometry* surface, bool walkable = true) : surface_(surface), walkable_(walkable) {}
    void PrepareSurface() override { ++prepared; }
    const geometry::Geometry* GetSurfaceGeometry() const override { return surface_.get(); }
    bool HasAnySurfaceGeometry() const override { return surface_ != nullptr; }
    BoundingBox3f GetSurfaceBounds() const override
    {
        return surface_ ? surface_->GetBoundingBoxf() : BoundingBox3f();
    }
    bool IsWalkableSurface() const override { return walkable_; }
    std::string GetSurfaceName() const override { return "Floor"; }
    std::vector<SurfaceConnection> GetSurfaceConnections() const override { return connections; }

    std::vector<SurfaceConnection> connections;
    int prepared = 0;

private:
    std::unique_ptr<MeshGeometry> surface_;
    bool walkable_;
};

TEST(SurfaceMap, FloorIsFreeInsideABlockedRim)
{
    TestSource floor(Rectangle(0, 0, 4, 4));
    TestSurfaceMap map;
    ASSERT_TRUE(map.RasteriseSurface(&floor, {}, 1.0f, 0.0f));
    EXPECT_EQ(floor.prepared, 1);
    EXPECT_EQ(map.GetBuildState(), SurfaceMap::S_Unpadded);
    // Box -2 .. 6 in x and z (margin 1 + 1 + 0); the floor's far edges fall
    // on the next cell, so 4 units cover 5 cells.
    EXPECT_EQ(Render(map.GetAccess()), Table(R"(
        . . . . . . . .
        . . . . . . . .
        . . # # # # # .
        . . # M M M # .
        . . # M M M # .
        . . # M M M # .
        . . # # # # # .
        . . . . . . . .)"));
    EXPECT_NEAR(map.GetAccess().GetOrigin().x, -2.0f, 1e-4);
    EXPECT_NEAR(map.GetAccess().GetOrigin().y, -0.001f, 1e-6);
}

TEST(SurfaceMap, ObstaclesBlockTheirCellsAndGrowARimOfTheirOwn)
{
    TestSource floor(Rectangle(0, 0, 4, 4));
    std::unique_ptr<MeshGeometry> obstacle(Rectangle(1.5, 1.5, 2.5, 2.5, 0.2));
    std::unique_ptr<MeshGeometry> farAway(Rectangle(40, 40, 41, 41));
    TestSurfaceMap map;
    ASSERT_TRUE(map.RasteriseSurface(&floor, {nullptr, obstacle.get(), farAway.get()}, 1.0f, 0.0f));
    // The obstacle's two thin triangles cover (3, 3), (3, 4) and (4, 4).
    EXPECT_EQ(Render(map.GetAccess()), Table(R"(
        . . . . . . . .
        . . . . . . . .
        . . # # # # # .
        . . # # # M # .
        . . # # # # # .
        . . # # # M # .
        . . # # # # # .
        . . . . . . . .)"));
}

TEST(SurfaceMap, ConvertMarkersAndPaddingBlockCellsNearTheEdge)
{
    TestSource floor(Rectangle(0, 0, 4, 4));
    TestSurfaceMap map;
    ASSERT_TRUE(map.RasteriseSurface(&floor, {}, 1.0f, 2.0f));
    EXPECT_EQ(map.GetBuildState(), SurfaceMap::S_PaddingPending);
    EXPECT_EQ(map.GetPadding(), 2.0f);
    auto& access = map.GetMutableAccess();
    ASSERT_EQ(access.GetWidth(), 14);  // margin 1 + 2 + 2

    auto countUnset = [&access]() {
        int count = 0;
        for (int i = 0; i < access.GetWidth() * access.GetHeight(); ++i) {
            count += access.GetGrid()->GetCells()[i] == access.GetUnsetValue() ? 1 : 0;
        }
        return count;
    };
    map.ConvertMarkers();
    EXPECT_EQ(countUnset(), 9);  // the free 3 x 3 cells, waiting for distances
    EXPECT_TRUE(access.IsUnsetAt(Vec3f(1.5f, 0.0f, 1.5f)));
    EXPECT_FALSE(access.IsUnsetAt(Vec3f(-3.0f, 0.0f, -3.0f)));

    // Limit ceil(2 / 1 - 1) = 1 cell: the ring next to the rim is blocked,
    // the centre (two cells from the rim) stays free.
    map.Finalize();
    EXPECT_EQ(map.GetBuildState(), SurfaceMap::S_Padded);
    EXPECT_EQ(countUnset(), 1);
    EXPECT_TRUE(access.IsUnsetAt(Vec3f(2.5f, 0.0f, 2.5f)));
}

TEST(SurfaceMap, PaddingBelowOneCellRewritesOnlyTheBlockedCells)
{
    TestSource floor(Rectangle(0, 0, 4, 4));
    TestSurfaceMap map;
    ASSERT_TRUE(map.RasteriseSurface(&floor, {}, 1.0f, 0.5f));
    map.ConvertMarkers();
    const std::string before = Render(map.GetAccess());
    map.Finalize();
    EXPECT_EQ(Render(map.GetAccess()), before);
    EXPECT_EQ(map.GetBuildState(), SurfaceMap::S_Padded);

    TestSurfaceMap unpadded;
    ASSERT_TRUE(unpadded.RasteriseSurface(&floor, {}, 1.0f, 0.0f));
    unpadded.ConvertMarkers();
    const std::string converted = Render(unpadded.GetAccess());
    unpadded.Finalize();
    EXPECT_EQ(Render(unpadded.GetAccess()), converted);
    EXPECT_EQ(unpadded.GetBuildState(), SurfaceMap::S_Padded);
}

TEST(SurfaceMap, ConvertingTwiceBlocksTheWholeMap)
{
    TestSource floor(Rectangle(0, 0, 4, 4));
    TestSurfaceMap map;
    ASSERT_TRUE(map.RasteriseSurface(&floor, {}, 1.0f, 0.0f));
    map.ConvertMarkers();
    map.ConvertMarkers();
    const auto& access = map.GetAccess();
    for (int i = 0; i < access.GetWidth() * access.GetHeight(); ++i) {
        ASSERT_EQ(access.GetGrid()->GetCells()[i], access.GetBlockedValue()) << i;
    }
}

TEST(SurfaceMap, ConnectorsDrawTheWalkableTheyJoin)
{
    for (const bool walkable : {true, false}) {
        TestSource floor(Rectangle(0, 0, 4, 4));
        TestSource neighbour(Rectangle(4, 0, 8, 4), walkable);
        floor.connections.push_back({{Vec3f(4.0f, 0.0f, 2.0f), Vec3f(6.0f, 0.0f, 2.0f)}, &floor, &neighbour});
        floor.connections.push_back({{Vec3f(4.0f, 0.0f, 2.0f)}, &floor, &neighbour});  // too short: ignored
        TestSurfaceMap map;
        ASSERT_TRUE(map.RasteriseSurface(&floor, {}, 1.0f, 0.0f));
        // The strip around the connector reaches x 3 to 7 and z 1 to 3; the
        // box ends at x = 6, so the neighbour adds the cells of x 5 to 6.
        const Vec3f stripCell(5.5f, 0.0f, 2.5f);
        if (walkable) {
            EXPECT_EQ(map.GetAccess().GetDistanceAt(stripCell), map.GetAccess().GetMaxDistance());
        } else {
            EXPECT_TRUE(map.GetAccess().IsUnsetAt(stripCell));
        }
        // Outside the strip the neighbour is not drawn.
        EXPECT_TRUE(map.GetAccess().IsUnsetAt(Vec3f(5.5f, 0.0f, 0.5f))) << walkable;
    }
}

TEST(SurfaceMap, NothingToRasteriseGivesFalse)
{
    TestSurfaceMap map;
    EXPECT_FALSE(map.RasteriseSurface(nullptr, {}, 1.0f, 0.0f));
    TestSource empty(nullptr);
    EXPECT_FALSE(map.RasteriseSurface(&empty, {}, 1.0f, 0.2f));
    EXPECT_EQ(empty.prepared, 0);
    EXPECT_EQ(map.GetAccess().GetGrid(), nullptr);
    EXPECT_EQ(map.GetPadding(), 0.0f);

    TestSurfaceMap first;
    TestSource floor(Rectangle(0, 0, 4, 4));
    ASSERT_TRUE(first.RasteriseSurface(&floor, {}, 1.0f, 0.0f));
    const std::vector<Vec3f> points{Vec3f(1.0f, 0.0f, 1.0f)};
    EXPECT_FALSE(map.RasteriseCompound({}, 5.0f, &first, nullptr, nullptr, 1.0f, 0.2f));
    EXPECT_FALSE(map.RasteriseCompound(points, 1.2f, &first, nullptr, nullptr, 1.0f, 0.2f));
    EXPECT_FALSE(map.RasteriseCompound(points, 5.0f, nullptr, nullptr, nullptr, 1.0f, 0.2f));
    // Points far from every map: the box is empty.
    EXPECT_FALSE(map.RasteriseCompound({Vec3f(100.0f, 0.0f, 100.0f)}, 5.0f, &first, nullptr, nullptr, 1.0f, 0.2f));
}

TEST(SurfaceMap, CellSizeOfEachMapResolution)
{
    const float sizes[] = {0.5f, 0.2f, 0.1f, 0.05f, 0.02f, 0.01f};
    for (int resolution = 0; resolution < 6; ++resolution) {
        EXPECT_EQ(SurfaceMap::S_GetCellSize(resolution), sizes[resolution]) << resolution;
    }
    EXPECT_EQ(SurfaceMap::S_GetCellSize(6), 0.1f);
    EXPECT_EQ(SurfaceMap::S_GetCellSize(-1), 0.1f);
}

TEST(SurfaceMap, CloneCopiesStateAndCells)
{
    TestSource floor(Rectangle(0, 0, 4, 4));
    TestSurfaceMap map;
    ASSERT_TRUE(map.RasteriseSurface(&floor, {}, 1.0f, 0.5f));
    std::unique_ptr<SurfaceMap> copy(map.Clone());
    map.ConvertMarkers();
    EXPECT_EQ(copy->GetPadding(), 0.5f);
    EXPECT_EQ(copy->GetBuildState(), SurfaceMap::S_PaddingPending);
    EXPECT_TRUE(copy->GetAccess().IsUnsetAt(Vec3f(-1.5f, 0.0f, -1.5f)));
    EXPECT_FALSE(map.GetAccess().IsUnsetAt(Vec3f(-1.5f, 0.0f, -1.5f)));
}

}  // namespace
