#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "geometry/MeshGeometry.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "geometry/grids/ObstacleMap.h"
#include "geometry/grids/SurfaceSource.h"
#include "tests/geometry/grids/GridText.h"
#include "tests/geometry/grids/PngReadBack.h"
#include "tests/support/ExpectMessage.h"
#include "tests/support/GlobalLogCapture.h"
#include "tests/support/TempFolder.h"

using namespace geometry;
using gridtext::Render;
using gridtext::Table;

namespace {

MeshGeometry* Rectangle(double x0, double z0, double x1, double z1, double y = 0.0)
{
    return new MeshGeometry({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {{0, 1, 2}, {0, 2, 3}});
}

/// A walkable object whose body holds one surface geometry (or none).
class Floor final : public SurfaceSource {
public:
    explicit Floor(MeshGeometry* surface, std::string name = "Floor 1") : surface_(surface), name_(std::move(name)) {}
    void PrepareSurface() override {}
    const geometry::Geometry* GetSurfaceGeometry() const override { return surface_.get(); }
    bool HasAnySurfaceGeometry() const override { return surface_ != nullptr; }
    BoundingBox3f GetSurfaceBounds() const override { return surface_ ? surface_->GetBoundingBoxf() : BoundingBox3f(); }
    bool IsWalkableSurface() const override { return true; }
    std::string GetSurfaceName() const override { return name_; }
    std::vector<SurfaceConnection> GetSurfaceConnections() const override { return {}; }

private:
    std::unique_ptr<MeshGeometry> surface_;
    std::string name_;
};

std::string RenderMap(const ObstacleMap& map)
{
    if (const auto* small = dynamic_cast<const ObstacleImageGridAccessImpl<unsigned short>*>(&map.GetAccess())) {
        return Render(*small);
    }
    return Render(dynamic_cast<const ObstacleImageGridAccessImpl<unsigned int>&>(map.GetAccess()));
}

ObstacleImageGridAccessImpl<unsigned short>& SmallAccess(ObstacleMap& map)
{
    return dynamic_cast<ObstacleImageGridAccessImpl<unsigned short>&>(map.GetMutableAccess());
}


// A 6 x 6 floor with a small pillar over cell (4, 4), cell size 1.
struct PillarFloor {
    Floor floor{Rectangle(0, 0, 6, 6)};
    std::unique_ptr<MeshGeometry> pillar{Rectangle(2.2, 2.2, 2.8, 2.8, 0.2)};
};

TEST(ObstacleMap, FinalizeTurnsTheBuiltSurfaceIntoClearances)
{
    PillarFloor scene;
    ObstacleMap map;
    ASSERT_TRUE(map.Build(&scene.floor, {scene.pillar.get()}, 1.0, 0.0));
    EXPECT_EQ(RenderMap(map), Table(R"(
        . . . . . . . . . .
        . . . . . . . . . .
        . . # # # # # # # .
        . . # M # M M M # .
        . . # # # # M M # .
        . . # M # M M M # .
        . . # M M M M M # .
        . . # M M M M M # .
        . . # # # # # # # .
        . . . . . . . . . .)"));

    map.Finalize();
    EXPECT_EQ(map.GetBuildState(), SurfaceMap::S_Padded);
    // Orthogonal steps cost 10, diagonal ones 14.
    EXPECT_EQ(RenderMap(map), Table(R"(
        # # # # # # # # # #
        # # # # # # # # # #
        # # # # # # # # # #
        # # # 10 # 10 10 10 # #
        # # # # # # 10 10 # #
        # # # 10 # 10 14 10 # #
        # # # 10 10 14 20 10 # #
        # # # 10 10 10 10 10 # #
        # # # # # # # # # #
        # # # # # # # # # #)"));
    EXPECT_GE(map.GetMaxClearance(), 2.0);
    // One-cell clearances everywhere near obstacles: every corner stands
    // within a cell of free space and none is kept.
    EXPECT_TRUE(map.GetCorners().empty());

    // The outline is that of the blocked cells before padding and clearance.
    const GridOutline& outline = map.GetOutline();
    EXPECT_EQ(outline.width, 10);
    EXPECT_EQ(outline.height, 10);
    EXPECT_EQ(outline.rows[3], (std::vector<CellRun>{{0, 1}, {2, 3}, {4, 5}, {8, 10}}));
    EXPECT_EQ(outline.rows[4], (std::vector<CellRun>{{0, 1}, {3, 4}, {5, 6}, {8, 10}}));
}

TEST(ObstacleMap, PaddingBlocksTheCellsWithinItBeforeTheClearanceIsMeasured)
{
    PillarFloor scene;
    ObstacleMap map;
    // Padding 2 with cells of 1: the limit is one cell, so every free cell
    // beside a blocked one is blocked too. The box grows by 1 + 2 + 2 on each
    // side: 16 x 16 cells with the floor in columns and rows 5 to 11.
    ASSERT_TRUE(map.Build(&scene.floor, {scene.pillar.get()}, 1.0, 2.0));
    map.Finalize();
    std::string expected;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            const bool free = (column == 9 && row == 8) || (column == 8 && row == 9) || (column == 9 && row == 9);
            expected += std::string(column > 0 ? " " : "") + (free ? "10" : "#");
        }
        expected += "\n";
    }
    EXPECT_EQ(RenderMap(map), expected);
}

TEST(ObstacleMap, LargeSurfacesSwitchToThirtyTwoBitCells)
{
    qxtest::GlobalLogCapture log(zr::kLogVerbose);
    Floor large(Rectangle(0, 0, 12000, 12000));
    ObstacleMap map;
    ASSERT_TRUE(map.Build(&large, {}, 1000.0, 0.0));
    EXPECT_DOUBLE_EQ(map.GetAccess().GetMaxDistance(), 429496725.5);
    EXPECT_NE(log.Text().find("[VERBOSE] Floor 1 is too large for a small surface map... switching to a larger one."),
              std::string::npos)
        << log.Text();

    // 5950 x 1.1 = 6545 stays below 6549.5.
    Floor smaller(Rectangle(0, 0, 11900, 11900), "Floor 2");
    ObstacleMap small;
    ASSERT_TRUE(small.Build(&smaller, {}, 1000.0, 0.0));
    EXPECT_DOUBLE_EQ(small.GetAccess().GetMaxDistance(), 6549.5);
    EXPECT_EQ(log.Text().find("Floor 2"), std::string::npos);
}

TEST(ObstacleMap, TheMarginCountsBeforeTheFactorWhenBuildingFromAMap)
{
    qxtest::GlobalLogCapture log(zr::kLogVerbose);
    ObstacleMap source;
    source.GetMutableAccess().Allocate(Vec3f(0, 0, 0), Vec3f(11800.0f, 1.0f, 11800.0f), 100.0f, 1.0);
    source.ConvertMarkers();

    ObstacleMap map;
    ASSERT_TRUE(map.BuildFromMap(source, {}, 1000.0, 0.0, 100.0));  // (5900 + 100) x 1.1 = 6600
    EXPECT_DOUBLE_EQ(map.GetAccess().GetMaxDistance(), 429496725.5);
    EXPECT_NE(log.Text().find("Size is too large for a small surface map... switching to a larger one."),
              std::string::npos);

    ObstacleMap near;
    ASSERT_TRUE(near.BuildFromMap(source, {}, 1000.0, 0.0, 50.0));  // 5950 x 1.1 = 6545
    EXPECT_DOUBLE_EQ(near.GetAccess().GetMaxDistance(), 6549.5);
}

TEST(ObstacleMap, FailedBuildsAreLoggedWithTheObjectsName)
{
    qxtest::GlobalLogCapture log(zr::kLogError);
    Floor empty(nullptr, "Mezzanine");
    ObstacleMap map;
    EXPECT_FALSE(map.Build(&empty, {}, 0.5, 0.2));
    EXPECT_NE(log.Text().find("[ERROR] Unable to create obstacle map on Mezzanine: bad geometry."), std::string::npos)
        << log.Text();
    EXPECT_FALSE(map.BuildLike(&empty, map));
    EXPECT_FALSE(map.BuildCompound({}, 5.0f, &map, nullptr, nullptr, 0.5, 0.2));
    EXPECT_NE(log.Text().find("[ERROR] Unable to create obstacle map: bad geometry."), std::string::npos);

    // A map whose build failed before it had a grid cannot be drawn.
    qxtest::TempFolder folder;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { map.WriteImage(folder.File("map.png"), true); },
                                          "has no grid to write"));
}

TEST(ObstacleMap, BuildLikeTakesOverTheSourcesBlockedAndUnsetCells)
{
    PillarFloor scene;
    ObstacleMap floorMap;
    ASSERT_TRUE(floorMap.Build(&scene.floor, {scene.pillar.get()}, 1.0, 0.0));

    // A wait space over part of the floor, built while the floor's map is
    // still in its built coding (the floors are finished later).
    Floor waitSpace(Rectangle(1, 1, 3, 3), "Wait space");
    ObstacleMap map;
    ASSERT_TRUE(map.BuildLike(&waitSpace, floorMap));
    EXPECT_FLOAT_EQ(map.GetAccess().GetCellSize(), 1.0f);
    // Alone, the wait space has a rim around one free cell, (3, 3), with
    // unset cells outside. The floor's off-surface cells unset it, its rim and
    // pillar cells block it; where the floor is free the wait space's own
    // cells stay.
    EXPECT_EQ(RenderMap(map), Table(R"(
        . . . . . .
        . # # # # #
        . # # # # .
        . # # # # .
        . # # # # .
        . # . . . .)"));
}

TEST(ObstacleMap, FindObstacleNearNeverSearchesBelowOneAndAHalfCells)
{
    ObstacleMap map;
    auto& access = SmallAccess(map);
    access.Allocate(Vec3f(0, 0, 0), Vec3f(2.0f, 1.0f, 0.25f), 0.25f, 0.0);
    gridtext::Load(access, "30 20 10 # 40 40 40 40");
    const Vec3f start(0.1f, 0.0f, 0.1f);
    GridProbe probe;
    probe.direction = Vec3f(1, 0, 0);
    // Distance 0.1 is raised to 0.375 (15 tenths of a cell): the cell of
    // clearance 10 already counts as an obstacle.
    ASSERT_TRUE(map.FindObstacleNear(start, 2.0f, 0.25f, 0.1f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 0.5f);
    probe = GridProbe();
    probe.direction = Vec3f(1, 0, 0);
    ASSERT_TRUE(map.FindObstacleNearAnyDistance(start, 2.0f, 0.25f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 0.75f);
}

TEST(ObstacleMap, AvailableSpaceIsClippedByTheOutlineOnlyWhereTheClearanceFallsShort)
{
    PillarFloor scene;
    ObstacleMap map;
    ASSERT_TRUE(map.Build(&scene.floor, {scene.pillar.get()}, 1.0, 0.0));
    map.Finalize();

    // Cell (6, 6) has clearance 20: 2 cells of size 1.
    const AvailableSpaceRecord open = map.GetAvailableSpace(Vec3f(4.5f, 0.0f, 4.5f), 2.0f);
    for (float r : open.GetRadii()) {
        EXPECT_FLOAT_EQ(r, 2.0f);
    }

    // Cell (3, 3) has blocked cells on all four sides, half a cell away.
    const AvailableSpaceRecord boxed = map.GetAvailableSpace(Vec3f(1.5f, 0.0f, 1.5f), 1.5f);
    for (int k : {0, 8, 16, 24}) {
        EXPECT_NEAR(boxed.GetRadius(k), 0.5f, 1e-3) << k;
    }
    EXPECT_NEAR(boxed.GetMinRadius(), 0.5f, 1e-3);

    // Outside the grid there is no clearance, and no outline run near.
    const AvailableSpaceRecord far = map.GetAvailableSpace(Vec3f(100.0f, 0.0f, 100.0f), 1.0f);
    EXPECT_FLOAT_EQ(far.GetMinRadius(), 1.0f);
}

TEST(ObstacleMap, CornersOfAPillarInAWideRoomAreKept)
{
    // Cell size 0.25: the corner test looks four cells out from each corner.
    Floor floor(Rectangle(0, 0, 8, 8));
    std::unique_ptr<MeshGeometry> pillar(Rectangle(3.1, 3.1, 4.9, 4.9, 0.2));
    ObstacleMap map;
    ASSERT_TRUE(map.Build(&floor, {pillar.get()}, 0.25, 0.2));
    map.Finalize();
    ASSERT_EQ(map.GetCorners().size(), 4u);
    for (const GridCorner& corner : map.GetCorners()) {
        // Each lies by a corner of the pillar and points away from it.
        const float dx = corner.position.x - 4.0f;
        const float dz = corner.position.z - 4.0f;
        EXPECT_GT(std::abs(dx), 0.8f);
        EXPECT_LT(std::abs(dx), 1.6f);
        EXPECT_GT(std::abs(dz), 0.8f);
        EXPECT_LT(std::abs(dz), 1.6f);
        EXPECT_GT(dx * corner.direction.x + dz * corner.direction.z, 0.0f);
        EXPECT_GT(corner.angle, 0.0);
        EXPECT_LT(corner.angle, 2.792526803190927);
    }

    // The image: floor of the range black, corners white, outline magenta.
    qxtest::TempFolder folder;
    map.WriteImage(folder.File("map.png"), true);
    const grid_test::RgbImage image = grid_test::ReadPng(folder.File("map.png"));
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, map.GetAccess().GetWidth());
    EXPECT_EQ(image.height, map.GetAccess().GetHeight());
    const GridCorner& corner = map.GetCorners()[0];
    EXPECT_EQ(image.Pixel(static_cast<int>(corner.column), static_cast<int>(corner.row)),
              (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(image.Pixel(0, 0), (std::vector<int>{255, 0, 255}));
}

TEST(ObstacleMap, CornersFacingAnObstacleWithinOneUnitAreDropped)
{
    // The pillar stands 1.4 from the floor's edge at x = 0: its corner at
    // (0.875, 3.125) looks at that edge from less than one unit away.
    Floor floor(Rectangle(0, 0, 8, 8));
    std::unique_ptr<MeshGeometry> pillar(Rectangle(1.4, 3.1, 3.2, 4.9, 0.2));
    ObstacleMap map;
    ASSERT_TRUE(map.Build(&floor, {pillar.get()}, 0.25, 0.2));
    map.Finalize();
    std::vector<GridCorner> all;
    map.GetAccess().FindCorners(all);
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(map.GetCorners().size(), 3u);
    for (const GridCorner& corner : map.GetCorners()) {
        EXPECT_GT(corner.position.x, 1.0f);
    }
}

TEST(ObstacleMap, CopiesAreIndependent)
{
    PillarFloor scene;
    ObstacleMap map;
    ASSERT_TRUE(map.Build(&scene.floor, {scene.pillar.get()}, 1.0, 0.0));
    map.Finalize();
    std::unique_ptr<ObstacleMap> copy(map.Clone());
    EXPECT_EQ(RenderMap(*copy), RenderMap(map));
    EXPECT_EQ(copy->GetOutline().rows, map.GetOutline().rows);
    EXPECT_EQ(copy->GetMaxClearance(), map.GetMaxClearance());
    copy->GetMutableAccess().Fill(1.0);
    EXPECT_NE(RenderMap(*copy), RenderMap(map));
}

}  // namespace
