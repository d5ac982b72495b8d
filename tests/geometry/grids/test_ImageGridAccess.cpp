#include "geometry/grids/ApproachImageGridAccessImpl.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "tests/geometry/grids/GridText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

using namespace geometry;

namespace {

template <class Access>
class ImageGridAccessTest : public ::testing::Test {
protected:
    using Value = typename Access::Value;
    static constexpr bool kWide = sizeof(Value) == 4;
    Access access;
};

using AccessTypes = ::testing::Types<ObstacleImageGridAccessImpl<unsigned short>,
                                     ObstacleImageGridAccessImpl<unsigned int>,
                                     ApproachImageGridAccessImpl<unsigned short>,
                                     ApproachImageGridAccessImpl<unsigned int>>;
TYPED_TEST_SUITE(ImageGridAccessTest, AccessTypes);

TYPED_TEST(ImageGridAccessTest, MarkersAndScaleOfEachCellWidth)
{
    auto& a = this->access;
    if (this->kWide) {
        EXPECT_EQ(a.GetMaxValue(), 4294967255u);
        EXPECT_EQ(a.GetBlockedValue(), 4294967265u);
        EXPECT_EQ(a.GetUnsetValue(), 4294967275u);
        EXPECT_DOUBLE_EQ(a.GetMaxDistance(), 429496725.5);
    } else {
        EXPECT_EQ(a.GetMaxValue(), 65495u);
        EXPECT_EQ(a.GetBlockedValue(), 65505u);
        EXPECT_EQ(a.GetUnsetValue(), 65515u);
        EXPECT_DOUBLE_EQ(a.GetMaxDistance(), 6549.5);
    }
    EXPECT_EQ(a.GetMinValue(), 0u);
    EXPECT_EQ(a.GetMinDistance(), 0.0);
    EXPECT_EQ(a.GetValueScale(), 10.0);
    // The distances of the markers give back exactly the markers.
    EXPECT_EQ(a.ToCellValue(a.GetBlockedDistance()), a.GetBlockedValue());
    EXPECT_EQ(a.ToCellValue(a.GetUnsetDistance()), a.GetUnsetValue());
    EXPECT_EQ(a.ToCellValue(a.GetMaxDistance()), a.GetMaxValue());
}

TYPED_TEST(ImageGridAccessTest, DistancesTruncateAndWrapWithoutClamping)
{
    auto& a = this->access;
    EXPECT_EQ(a.ToCellValue(1.29), 12u);
    EXPECT_EQ(a.ToCellValue(-0.05), 0u);  // truncation toward zero
    const uint64_t top = this->kWide ? 4294967295ull : 65535ull;
    EXPECT_EQ(a.ToCellValue(-1.0), top - 9);
    if (!this->kWide) {
        EXPECT_EQ(a.ToCellValue(6549.5), 65495u);
        EXPECT_EQ(a.ToCellValue(6550.5), a.GetBlockedValue());
        EXPECT_EQ(a.ToCellValue(6551.5), a.GetUnsetValue());
        EXPECT_EQ(a.ToCellValue(6553.6), 0u);  // 65536 keeps its low 16 bits
    }
    // Far out of range gives 0 instead of undefined behaviour.
    EXPECT_EQ(a.ToCellValue(1e300), 0u);
    EXPECT_EQ(a.ToCellValue(std::nan("")), 0u);
    EXPECT_DOUBLE_EQ(a.ToDistance(125), 12.5);
}

TYPED_TEST(ImageGridAccessTest, AllocateCentresTheGridOnTheBox)
{
    auto& a = this->access;
    EXPECT_EQ(a.GetGrid(), nullptr);
    EXPECT_EQ(a.GetWidth(), 0);
    a.Allocate(Vec3f(1.0f, 2.0f, 3.0f), Vec3f(10.0f, 4.0f, 10.0f), 0.5f, 1.0);
    // The 0.0001 keeps an exact multiple from gaining a column.
    EXPECT_EQ(a.GetWidth(), 20);
    EXPECT_EQ(a.GetHeight(), 20);
    EXPECT_NEAR(a.GetOrigin().x, 1.0f - 0.00005f, 1e-6);
    EXPECT_EQ(a.GetOrigin().y, 2.0f);
    EXPECT_EQ(a.GetExtent().x, 10.0f);
    EXPECT_EQ(a.GetExtent().y, 4.0f);
    EXPECT_EQ(a.GetCellSize(), 0.5f);
    EXPECT_EQ(a.GetGrid()->GetCells()[0], 10u);

    TypeParam wider;
    wider.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(10.01f, 1.0f, 5.0f), 0.5f, 0.0);
    EXPECT_EQ(wider.GetWidth(), 21);
    EXPECT_EQ(wider.GetHeight(), 10);
    EXPECT_NEAR(wider.GetOrigin().x, -0.245f, 1e-4);
    EXPECT_EQ(wider.GetExtent().x, 10.5f);
}

TYPED_TEST(ImageGridAccessTest, AllocatingTheSameCellCountAgainChangesNothing)
{
    auto& a = this->access;
    a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(4.0f, 1.0f, 3.0f), 1.0f, 2.0);
    a.SetDistanceAt(gridtext::Centre(1, 1), 7.0);
    a.Allocate(Vec3f(50.0f, 9.0f, 50.0f), Vec3f(3.5f, 1.0f, 2.5f), 1.0f, 0.0);
    EXPECT_NEAR(a.GetOrigin().x, 0.0f, 1e-4);
    EXPECT_EQ(a.GetOrigin().y, 0.0f);
    EXPECT_EQ(a.GetDistanceAt(gridtext::Centre(1, 1)), 7.0);
    EXPECT_EQ(a.GetDistanceAt(gridtext::Centre(0, 0)), 2.0);
    // Another size reallocates and fills.
    a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(5.0f, 1.0f, 3.0f), 1.0f, 0.0);
    EXPECT_EQ(a.GetWidth(), 5);
    EXPECT_EQ(a.GetDistanceAt(gridtext::Centre(1, 1)), 0.0);
}

TYPED_TEST(ImageGridAccessTest, DegenerateBoxesGiveAnEmptyGrid)
{
    auto& a = this->access;
    a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(-3.0f, 1.0f, 2.0f), 1.0f, 0.0);
    EXPECT_EQ(a.GetWidth(), 0);
    EXPECT_EQ(a.GetByteSize(), 0);
    EXPECT_FALSE(a.Contains(Vec3f(0.0f, 0.0f, 0.0f)));
    a.Fill(3.0);
    a.ReplaceRange(0.0, 10.0, 1.0);
    EXPECT_EQ(a.PropagateFromValue(0.0, 0.0, 100.0, nullptr, false), 0.0);
}

TYPED_TEST(ImageGridAccessTest, AllocateFilledUsesTheLargestCellValue)
{
    auto& a = this->access;
    a.AllocateFilled(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(2.0f, 1.0f, 2.0f), 1.0f);
    const uint64_t top = this->kWide ? 4294967295ull : 65535ull;
    EXPECT_EQ(a.GetGrid()->GetCells()[3], top);
    EXPECT_FALSE(a.HasDistanceAt(gridtext::Centre(1, 1)));
}

TYPED_TEST(ImageGridAccessTest, PointsJustBeforeTheLowEdgeReadTheFirstCell)
{
    auto& a = this->access;
    a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(8.0f, 1.0f, 4.0f), 2.0f, 0.0);
    const float x0 = a.GetOrigin().x;
    const Vec3f justBefore(x0 - 0.3f * 2.0f, 0.0f, 1.0f);
    EXPECT_TRUE(a.Contains(justBefore));
    EXPECT_EQ(a.WorldToCell(justBefore).x, -1.0f);
    a.SetDistanceAt(justBefore, 4.0);
    EXPECT_EQ(a.GetDistanceAt(Vec3f(x0 + 1.0f, 0.0f, 1.0f)), 4.0);
    EXPECT_FALSE(a.Contains(Vec3f(x0 - 1.2f * 2.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(a.Contains(Vec3f(x0 + 8.01f, 0.0f, 1.0f)));
    EXPECT_TRUE(a.Contains(Vec3f(x0 + 7.99f, 0.0f, 3.99f)));
    EXPECT_FALSE(a.Contains(Vec3f(std::nan(""), 0.0f, 1.0f)));
    EXPECT_FALSE(a.Contains(Vec3f(1e30f, 0.0f, 1.0f)));
}

TYPED_TEST(ImageGridAccessTest, CellsAndWorldPointsConvertBothWays)
{
    auto& a = this->access;
    a.Allocate(Vec3f(10.0f, 3.0f, 20.0f), Vec3f(4.0f, 1.0f, 4.0f), 0.5f, 0.0);
    const Vec3f centre = a.CellToWorld(Vec2f(2.7f, 5.2f));
    EXPECT_NEAR(centre.x, a.GetOrigin().x + 1.25f, 1e-5);
    EXPECT_EQ(centre.y, 3.0f);
    EXPECT_NEAR(centre.z, a.GetOrigin().z + 2.75f, 1e-5);
    EXPECT_EQ(a.WorldToCell(centre), Vec2f(2.0f, 5.0f));
    EXPECT_EQ(a.WorldToCellCenter(centre), Vec2f(2.5f, 5.5f));
}

TYPED_TEST(ImageGridAccessTest, PointReadsAndWritesOutsideTheGrid)
{
    auto& a = this->access;
    gridtext::AllocateUnset(a, 3, 3);
    const Vec3f outside(-5.0f, 0.0f, 1.0f);
    a.SetDistanceAt(outside, 1.0);  // nothing written anywhere
    EXPECT_EQ(gridtext::Render(a), gridtext::Table(". . .\n. . .\n. . .\n"));
    EXPECT_FALSE(a.HasDistanceAt(outside));
    EXPECT_FALSE(a.IsUnsetAt(outside));
    EXPECT_EQ(a.GetDistanceAt(outside), a.GetBlockedDistance());
    a.SetCell(-0.5f, 2.0f, 5);  // truncates to column 0
    a.SetCell(3.0f, 0.0f, 5);   // outside: nothing
    EXPECT_EQ(gridtext::Render(a), gridtext::Table(". . .\n. . .\n5 . .\n"));
}

TYPED_TEST(ImageGridAccessTest, FillUnsetAndDistanceQueries)
{
    auto& a = this->access;
    a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(3.0f, 1.0f, 2.0f), 1.0f, 0.0);
    a.FillUnset();
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            EXPECT_TRUE(a.IsUnsetAt(gridtext::Centre(column, row)));
            EXPECT_FALSE(a.HasDistanceAt(gridtext::Centre(column, row)));
        }
    }
    a.DrawPoint(gridtext::Centre(1, 1), a.GetMaxDistance());
    EXPECT_TRUE(a.HasDistanceAt(gridtext::Centre(1, 1)));
    a.DrawPoint(gridtext::Centre(1, 1), a.GetBlockedDistance());
    EXPECT_FALSE(a.HasDistanceAt(gridtext::Centre(1, 1)));
    a.Fill(2.5);
    EXPECT_EQ(gridtext::Render(a), gridtext::Table("25 25 25\n25 25 25\n"));
}

TYPED_TEST(ImageGridAccessTest, ReplaceRangeNeverTouchesMarkers)
{
    auto& a = this->access;
    gridtext::AllocateUnset(a, 4, 2);
    gridtext::Load(a, "0 17 # .\nM 30 5 #\n");
    // The high end is lowered to the maximum value, so the markers stay.
    a.ReplaceRange(0.0, a.GetUnsetDistance(), 9.9);
    EXPECT_EQ(gridtext::Render(a), gridtext::Table("99 99 # .\n99 99 99 #\n"));

    gridtext::Load(a, "0 17 # .\nM 30 5 #\n");
    a.ReplaceRange(1.0, 3.0, 0.0);  // values 10 to 30
    EXPECT_EQ(gridtext::Render(a), gridtext::Table("0 0 # .\nM 0 5 #\n"));

    EXPECT_EQ(a.ReplaceUnset(4.0), 40.0);
    EXPECT_EQ(gridtext::Render(a), gridtext::Table("0 0 # 40\nM 0 5 #\n"));
}

TYPED_TEST(ImageGridAccessTest, StepDirectionWalksTheEightNeighbours)
{
    const int expected[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int direction = 0; direction < 8; ++direction) {
        int column = 0;
        int row = 0;
        EXPECT_TRUE(TypeParam::StepDirection(direction, column, row));
        EXPECT_EQ(column, expected[direction][0]) << direction;
        EXPECT_EQ(row, expected[direction][1]) << direction;
    }
    int column = 19;  // the last column of a 20-wide grid: no grid test
    int row = 3;
    EXPECT_TRUE(TypeParam::StepDirection(0, column, row));
    EXPECT_EQ(column, 20);
    EXPECT_FALSE(TypeParam::StepDirection(8, column, row));
    EXPECT_FALSE(TypeParam::StepDirection(-1, column, row));
    EXPECT_EQ(column, 20);
    EXPECT_EQ(row, 3);
}

TYPED_TEST(ImageGridAccessTest, ByteSizeCountsTheCellWidth)
{
    auto& a = this->access;
    a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(20.0f, 1.0f, 30.0f), 1.0f, 0.0);
    EXPECT_EQ(a.GetByteSize(), this->kWide ? 2400 : 1200);
}

TYPED_TEST(ImageGridAccessTest, CloneCopiesPlacementAndCells)
{
    auto& a = this->access;
    std::unique_ptr<TypeParam> empty(a.Clone());
    EXPECT_EQ(empty->GetGrid(), nullptr);

    a.Allocate(Vec3f(1.0f, 2.0f, 3.0f), Vec3f(3.0f, 1.0f, 2.0f), 1.0f, 0.0);
    a.SetDistanceAt(Vec3f(2.5f, 2.0f, 3.5f), 4.0);
    std::unique_ptr<TypeParam> copy(a.Clone());
    EXPECT_EQ(copy->GetOrigin(), a.GetOrigin());
    EXPECT_EQ(copy->GetExtent(), a.GetExtent());
    EXPECT_EQ(copy->GetCellSize(), a.GetCellSize());
    EXPECT_EQ(gridtext::Render(*copy), gridtext::Render(a));
    a.Fill(1.0);  // the copy has its own cells
    EXPECT_EQ(gridtext::Render(*copy), gridtext::Table("0 40 0\n0 0 0\n"));
    // Through the interface, the clone keeps the final class.
    std::unique_ptr<ImageGridAccess> viaBase(static_cast<const ImageGridAccess&>(a).Clone());
    EXPECT_NE(dynamic_cast<TypeParam*>(viaBase.get()), nullptr);
}

TYPED_TEST(ImageGridAccessTest, ProbesWithoutDistanceConvertToEmptyProbes)
{
    auto& a = this->access;
    a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(4.0f, 1.0f, 4.0f), 0.5f, 0.0);
    GridProbe world;
    world.direction = Vec3f(0.0f, 5.0f, 2.0f);
    world.position = Vec3f(1.0f, 0.0f, 1.0f);
    world.value = 3.0f;
    world.distance = -1.0f;
    const CellProbe cell = a.ProbeToGrid(world);
    EXPECT_EQ(cell.direction, Vec2f(0.0f, 1.0f));
    EXPECT_EQ(cell.distance, -1.0f);
    EXPECT_EQ(cell.cell, Vec2f());
    EXPECT_EQ(cell.value, 0u);
    const GridProbe back = a.ProbeFromGrid(cell);
    EXPECT_EQ(back.direction, Vec3f(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(back.distance, -1.0f);
    EXPECT_EQ(back.position, Vec3f());
}

}  // namespace

// The probe value's unit is what tells obstacle grids from approach grids.
TEST(ImageGridProbes, ApproachProbesCarryValueScaleUnitsObstacleProbesCells)
{
    GridProbe world;
    world.direction = Vec3f(3.0f, 0.0f, 4.0f);
    world.position = Vec3f(1.3f, 0.0f, 0.6f);
    world.value = 2.0f;
    world.distance = 1.0f;

    ApproachImageGridAccessImpl<unsigned short> approach;
    approach.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(4.0f, 1.0f, 4.0f), 0.5f, 0.0);
    const CellProbe approachCell = approach.ProbeToGrid(world);
    EXPECT_FLOAT_EQ(approachCell.direction.x, 0.6f);
    EXPECT_FLOAT_EQ(approachCell.direction.y, 0.8f);
    EXPECT_EQ(approachCell.cell, Vec2f(2.5f, 1.5f));
    EXPECT_EQ(approachCell.distance, 2.0f);
    EXPECT_EQ(approachCell.value, 20u);
    const GridProbe approachBack = approach.ProbeFromGrid(approachCell);
    EXPECT_FLOAT_EQ(approachBack.position.x, approach.GetOrigin().x + 1.25f);
    EXPECT_FLOAT_EQ(approachBack.position.z, approach.GetOrigin().z + 0.75f);
    EXPECT_EQ(approachBack.distance, 1.0f);
    EXPECT_EQ(approachBack.value, 2.0f);

    ObstacleImageGridAccessImpl<unsigned int> obstacle;
    obstacle.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(4.0f, 1.0f, 4.0f), 0.5f, 0.0);
    world.value = 1.3f;  // 2.6 cells, truncated to 2
    const CellProbe obstacleCell = obstacle.ProbeToGrid(world);
    EXPECT_EQ(obstacleCell.value, 2u);
    EXPECT_EQ(obstacle.ProbeFromGrid(obstacleCell).value, 1.0f);
}

TEST(ImageGridProbes, SnapToCellCentreAnswersInsideAndOutside)
{
    ObstacleImageGridAccessImpl<unsigned short> obstacle;
    obstacle.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(4.0f, 1.0f, 4.0f), 1.0f, 0.0);
    Vec3f snapped;
    EXPECT_TRUE(obstacle.SnapToCellCentre(Vec3f(2.2f, 7.0f, 1.9f), Vec3f(), snapped));
    EXPECT_NEAR(snapped.x, 2.5f, 1e-4);
    EXPECT_EQ(snapped.y, 0.0f);
    EXPECT_NEAR(snapped.z, 1.5f, 1e-4);
    EXPECT_TRUE(obstacle.SnapToCellCentre(Vec3f(6.2f, 0.0f, 1.9f), Vec3f(), snapped));
    EXPECT_NEAR(snapped.x, 6.5f, 1e-4);
}
