// Whole-grid rules, map merging, ray probes, corners, outlines and images as
// the grid accessors of both cell widths run them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/grids/ApproachImageGridAccessImpl.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "geometry/grids/SurfaceMap.h"
#include "tests/geometry/grids/GridText.h"
#include "tests/geometry/grids/PngReadBack.h"
#include "tests/support/ExpectMessage.h"
#include "tests/support/TempFolder.h"

using namespace geometry;
using gridtext::AllocateUnset;
using gridtext::Centre;
using gridtext::Load;
using gridtext::Render;
using gridtext::Table;

namespace {

/// A surface map over an accessor of the test's cell width.
template <class Access>
class TestMap final : public SurfaceMap {
public:
    TestMap() = default;
    TestMap(const TestMap& other) : SurfaceMap(other), access(other.access) {}
    TestMap* Clone() const override { return new TestMap(*this); }
    const Access& GetAccess() const override { return access; }
    Access& GetMutableAccess() override { return access; }

    Access access;
};

template <class Access>
class ImageGridFeaturesTest : public ::testing::Test {
protected:
    using Value = typename Access::Value;
};

using Accesses = ::testing::Types<ObstacleImageGridAccessImpl<unsigned short>,
                                  ObstacleImageGridAccessImpl<unsigned int>>;
TYPED_TEST_SUITE(ImageGridFeaturesTest, Accesses);

// ---- whole-grid rules and merging

TYPED_TEST(ImageGridFeaturesTest, ReplaceAnyRangeReachesMarkersToo)
{
    TypeParam access;
    AllocateUnset(access, 5, 1);
    Load(access, "0 12 # . M");
    access.ReplaceAnyRange(access.GetUnsetDistance(), access.GetUnsetDistance(), 3.0);
    EXPECT_EQ(Render(access), Table("0 12 # 30 M"));

    Load(access, "0 12 # . M");
    access.ReplaceAnyRange(access.GetMinDistance(), access.GetMaxDistance(), 2.0);
    EXPECT_EQ(Render(access), Table("20 20 # . 20"));

    Load(access, "0 12 # . M");
    access.UnsetRange(1.0, access.GetBlockedDistance());
    EXPECT_EQ(Render(access), Table("0 . . . ."));
}

TEST(ImageGridRules, OnSixteenBitCellsAnyRangeUpToTheTopReplacesEveryCell)
{
    ObstacleImageGridAccessImpl<unsigned short> access;
    AllocateUnset(access, 4, 1);
    Load(access, "7 # . M");
    access.ReplaceAnyRange(0.0, 6553.5, 1.0);
    EXPECT_EQ(Render(access), Table("10 10 10 10"));
    Load(access, "7 # . M");
    access.ReplaceRange(0.0, 6553.5, 1.0);
    EXPECT_EQ(Render(access), Table("10 # . 10"));
}

TYPED_TEST(ImageGridFeaturesTest, MergeCountsTheSecondMapOnlyWhereTheMainMapHasNoSurface)
{
    TestMap<TypeParam> main;
    AllocateUnset(main.access, 5, 1);
    Load(main.access, "5 # . M .");
    TestMap<TypeParam> second;
    AllocateUnset(second.access, 4, 1);  // nothing under column 4
    Load(second.access, "7 7 7 7");

    TypeParam target;
    AllocateUnset(target, 5, 1);
    target.MergeFromMaps(main, nullptr, &second, target.GetMaxDistance(), target.GetUnsetDistance());
    // Column 1: blocked in the main map, which counts as its surface.
    EXPECT_EQ(Render(target), Table("M . M M ."));

    // Without further maps, exactly where the main map has a distance.
    target.MergeFromMaps(main, nullptr, nullptr, 1.0, 0.0);
    EXPECT_EQ(Render(target), Table("10 0 0 10 0"));

    // A first map counts wherever it has a distance.
    TestMap<TypeParam> first;
    AllocateUnset(first.access, 5, 1);
    Load(first.access, "# 3 # # 3");
    target.MergeFromMaps(main, &first, nullptr, 1.0, 0.0);
    EXPECT_EQ(Render(target), Table("10 10 0 10 10"));

    // The list form: an empty list is the main map alone; null entries count
    // for nothing.
    target.MergeFromMapList(main, {}, 1.0, 0.0);
    EXPECT_EQ(Render(target), Table("10 0 0 10 0"));
    target.MergeFromMapList(main, {nullptr, &first, &second}, 1.0, 0.0);
    EXPECT_EQ(Render(target), Table("10 10 10 10 10"));
}

TYPED_TEST(ImageGridFeaturesTest, CopyFromMapTakesOverBlockedAndUnsetCells)
{
    TestMap<ObstacleImageGridAccessImpl<unsigned short>> source;
    AllocateUnset(source.access, 4, 1);
    Load(source.access, "# . 40 M");

    TypeParam target;
    AllocateUnset(target, 6, 1);
    Load(target, "1 2 3 4 5 6");
    target.CopyFromMap(source);
    // Distances of the source leave the cells alone; beyond it, unset.
    EXPECT_EQ(Render(target), Table("# . 3 4 . ."));

    // A source wholly beside this grid unsets everything.
    TypeParam beside;
    beside.Allocate(Vec3f(10.0f, 0.0f, 0.0f), Vec3f(3.0f, 1.0f, 1.0f), 1.0f, 0.0);
    beside.CopyFromMap(source);
    EXPECT_EQ(Render(beside), Table(". . ."));
}

// ---- ray probes in world space (cell size 0.5, origin (10, 2, 20))

template <class Access>
void PlaceRow(Access& access, const char* row, int columns)
{
    access.Allocate(Vec3f(10.0f, 2.0f, 20.0f), Vec3f(0.5f * columns, 1.0f, 1.0f), 0.5f,
                    access.GetUnsetDistance());
    Load(access, row);
}

// Placements are centred on their box with a margin of 0.00005.
void ExpectNear(const Vec3f& actual, const Vec3f& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

Vec3f RowPoint(float column)
{
    return Vec3f(10.0f + 0.5f * column, 2.5f, 20.25f);
}

GridProbe Probe(float x, float z)
{
    GridProbe probe;
    probe.direction = Vec3f(x, 0.0f, z);
    return probe;
}

TYPED_TEST(ImageGridFeaturesTest, FindNearestFromAFreeAndFromABlockedStart)
{
    TypeParam access;
    PlaceRow(access, "# # # 50 60 70 70 70 70 70", 10);
    GridProbe probe = Probe(1.0f, 0.0f);
    ASSERT_TRUE(access.FindNearest(RowPoint(4.2f), 4.0f, 0.5f, probe));
    EXPECT_EQ(probe.distance, 0.0f);
    EXPECT_NEAR(probe.position.x, 12.25f, 1e-3);  // the cell's centre
    EXPECT_FLOAT_EQ(probe.position.y, 2.0f);
    EXPECT_FLOAT_EQ(probe.value, 60.0f * 0.5f);  // obstacle probes: cells x cell size

    ASSERT_TRUE(access.FindNearest(RowPoint(0.2f), 4.0f, 0.5f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 1.5f);  // three cells of 0.5
    EXPECT_NEAR(probe.position.x, 11.75f, 1e-3);
    EXPECT_FLOAT_EQ(probe.direction.x, 1.0f);

    // Out of range: nothing, and the probe is reset.
    probe.distance = 3.0f;
    EXPECT_FALSE(access.FindNearest(RowPoint(0.2f), 1.0f, 0.5f, probe));
    EXPECT_EQ(probe.distance, -1.0f);
    EXPECT_EQ(probe.position, Vec3f());
}

TYPED_TEST(ImageGridFeaturesTest, FindNearestListFromAFreeStartAnswersWithTheQueryPoint)
{
    TypeParam access;
    PlaceRow(access, "# 50 # #", 4);
    std::vector<GridProbe> probes{Probe(1, 0), Probe(-1, 0)};
    const Vec3f query = RowPoint(1.3f);
    ASSERT_TRUE(access.FindNearestList(query, 2.0f, 0.5f, probes));
    for (const GridProbe& p : probes) {
        EXPECT_EQ(p.position, query);
        EXPECT_EQ(p.value, 0.0f);
        EXPECT_EQ(p.distance, 0.0f);
    }

    // From a blocked cell: only the probe that reaches the free cell first.
    ASSERT_TRUE(access.FindNearestList(RowPoint(2.5f), 2.0f, 0.5f, probes));
    EXPECT_EQ(probes[0].distance, -1.0f);
    EXPECT_FLOAT_EQ(probes[1].distance, 0.5f);
    EXPECT_NEAR(probes[1].position.x, 10.75f, 1e-3);

    // A range below the step (in cells) finds nothing and leaves every probe reset.
    probes[1].distance = 7.0f;
    EXPECT_FALSE(access.FindNearestList(RowPoint(2.5f), 0.4f, 1.0f, probes));
    EXPECT_EQ(probes[0].distance, -1.0f);
    EXPECT_EQ(probes[1].distance, -1.0f);
}

TYPED_TEST(ImageGridFeaturesTest, FindBestAlongAndItsListForm)
{
    TypeParam access;
    PlaceRow(access, "# 50 40 40 30 35 10", 7);
    GridProbe probe = Probe(1, 0);
    // From the blocked first cell: moves to column 1 and finds 30 three cells on.
    ASSERT_TRUE(access.FindBestAlong(RowPoint(0.5f), 3.0f, 0.5f, false, true, probe));
    EXPECT_FLOAT_EQ(probe.distance, 1.5f);
    EXPECT_NEAR(probe.position.x, 12.25f, 1e-3);

    // The list form refuses a blocked start without probing.
    std::vector<GridProbe> probes{Probe(1, 0)};
    probes[0].distance = 5.0f;
    EXPECT_FALSE(access.FindBestAlongList(RowPoint(0.5f), 3.0f, 0.5f, false, true, probes));
    EXPECT_EQ(probes[0].distance, -1.0f);

    // From column 1: a probe without result comes back reset, the other found 30.
    probes = {Probe(1, 0), Probe(-1, 0)};
    ASSERT_TRUE(access.FindBestAlongList(RowPoint(1.5f), 3.0f, 0.5f, false, true, probes));
    EXPECT_FLOAT_EQ(probes[0].distance, 1.5f);
    EXPECT_EQ(probes[1].distance, -1.0f);
    EXPECT_FLOAT_EQ(probes[1].direction.x, -1.0f);
}

TYPED_TEST(ImageGridFeaturesTest, MonotoneRunAndBlockedCrossing)
{
    TypeParam access;
    PlaceRow(access, "30 30 30 # 40", 5);
    float out = 0.0f;
    ASSERT_TRUE(access.MeasureMonotoneRun(RowPoint(0.5f), Vec3f(1, 0, 0), 2.0f, &out));
    EXPECT_FLOAT_EQ(out, 1.5f);  // 30 / 10 over 2 cells
    EXPECT_FALSE(access.MeasureMonotoneRun(RowPoint(2.5f), Vec3f(1, 0, 0), 2.0f, &out));
    EXPECT_FALSE(access.MeasureMonotoneRun(RowPoint(0.5f), Vec3f(1, 0, 0), 2.0f, nullptr));

    Vec3f lastFree;
    Vec3f firstBlocked;
    ASSERT_TRUE(access.FindBlockedCrossing(RowPoint(2.2f), RowPoint(3.7f), &lastFree, &firstBlocked));
    ExpectNear(lastFree, Vec3f(11.25f, 2.0f, 20.25f));
    ExpectNear(firstBlocked, Vec3f(11.75f, 2.0f, 20.25f));
    ASSERT_TRUE(access.FindBlockedCrossing(RowPoint(0.5f), RowPoint(3.5f), &lastFree, &firstBlocked));
    ExpectNear(lastFree, Vec3f(11.25f, 2.0f, 20.25f));
    ExpectNear(firstBlocked, Vec3f(11.75f, 2.0f, 20.25f));
    // Both points in one free cell: the end is free.
    EXPECT_FALSE(access.FindBlockedCrossing(RowPoint(0.2f), RowPoint(0.8f), &lastFree, &firstBlocked));
}

TEST(ImageGridRayProbes, ApproachProbesCarryValuesInValueScaleUnits)
{
    ApproachImageGridAccessImpl<unsigned short> access;
    PlaceRow(access, "# 125 40", 3);
    GridProbe probe = Probe(1, 0);
    ASSERT_TRUE(access.FindNearest(RowPoint(0.5f), 1.0f, 0.5f, probe));
    EXPECT_FLOAT_EQ(probe.value, 12.5f);
}

// ---- corners and outline

TYPED_TEST(ImageGridFeaturesTest, CornersCarryTheirWorldPositionAndAreAppended)
{
    TypeParam access;
    AllocateUnset(access, 14, 4);
    Load(access, R"(
        M M M M M M M M M M M M M M
        M M M M M M M M M M M M M M
        M M M M M M M M M M M M M M
        # # # # # # M M M # # # # #)");
    std::vector<GridCorner> corners(1);
    corners[0].angle = 7.0;
    access.FindCorners(corners);
    ASSERT_EQ(corners.size(), 5u);
    EXPECT_EQ(corners[0].angle, 7.0);
    EXPECT_EQ(corners[1].column, 1.0f);
    EXPECT_EQ(corners[1].row, 2.0f);
    EXPECT_NEAR(corners[1].position.x, 1.5f, 1e-4);
    EXPECT_NEAR(corners[1].position.z, 2.5f, 1e-4);
    EXPECT_EQ(corners[1].position.y, access.GetOrigin().y);
    EXPECT_EQ(corners[4].column, 12.0f);
}

TYPED_TEST(ImageGridFeaturesTest, OutlineOfAFullyBlockedGridIsItsBorder)
{
    TypeParam access;
    access.Allocate(Vec3f(1.0f, 2.0f, 3.0f), Vec3f(2.0f, 1.0f, 1.5f), 0.5f, access.GetBlockedDistance());
    const GridOutline outline = access.GetOutline();
    EXPECT_EQ(outline.width, 4);
    EXPECT_EQ(outline.height, 3);
    EXPECT_DOUBLE_EQ(outline.cellSize, 0.5);
    EXPECT_NEAR(outline.origin.x, 1.0, 1e-4);
    EXPECT_NEAR(outline.origin.y, 2.0, 1e-9);
    EXPECT_NEAR(outline.origin.z, 3.0, 1e-4);
    EXPECT_EQ(outline.rows, (std::vector<std::vector<CellRun>>{{{0, 4}}, {{0, 1}, {3, 4}}, {{0, 4}}}));

    access.Fill(1.0);
    EXPECT_EQ(access.GetOutline().rows, (std::vector<std::vector<CellRun>>(3)));
}

// ---- images

TYPED_TEST(ImageGridFeaturesTest, ImageWithCornersAndOutlineReadsBack)
{
    qxtest::TempFolder folder;
    TypeParam access;
    AllocateUnset(access, 4, 3);
    Load(access, R"(
        0 50 100 #
        . 0 0 #
        0 0 0 #)");
    std::vector<GridCorner> corners(2);
    corners[0].position = Centre(1, 2);
    corners[1].position = Centre(3, 0);       // under the outline
    GridCorner outside;
    outside.position = Centre(9, 9);
    corners.push_back(outside);
    const GridOutline outline = access.GetOutline();
    const std::string path = folder.File("overlays.png");
    access.WriteImageWithOverlays(path, {false, true, false, false}, corners, outline);

    const grid_test::RgbImage image = grid_test::ReadPng(path);
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    using Rgb = std::vector<int>;
    EXPECT_EQ(image.Pixel(0, 0), (Rgb{0, 0, 0}));          // range bottom, dark floor
    EXPECT_EQ(image.Pixel(1, 0), (Rgb{127, 127, 127}));
    EXPECT_EQ(image.Pixel(2, 0), (Rgb{255, 255, 255}));
    EXPECT_EQ(image.Pixel(0, 1), (Rgb{0, 0, 255}));        // unset
    EXPECT_EQ(image.Pixel(1, 2), (Rgb{255, 255, 255}));    // corner
    EXPECT_EQ(image.Pixel(3, 0), (Rgb{255, 0, 255}));      // outline over a corner
    EXPECT_EQ(image.Pixel(3, 1), (Rgb{255, 0, 255}));

    // The plain form: no overlays, the range fitted or fixed.
    access.WriteImage(folder.File("plain.png"), true);
    const grid_test::RgbImage plain = grid_test::ReadPng(folder.File("plain.png"));
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.Pixel(0, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(plain.Pixel(3, 0), (Rgb{255, 0, 0}));
    EXPECT_EQ(plain.Pixel(1, 2), (Rgb{0, 255, 0}));
    access.WriteImage(folder.File("fixed.png"), false);
    EXPECT_EQ(grid_test::ReadPng(folder.File("fixed.png")).Pixel(2, 0), (Rgb{0, 0, 0}));
}

TYPED_TEST(ImageGridFeaturesTest, AnAccessorWithoutAGridWritesNoImage)
{
    qxtest::TempFolder folder;
    TypeParam access;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { access.WriteImage(folder.File("none.png"), true); },
                                          "png format cannot handle empty views."));
}

}  // namespace
