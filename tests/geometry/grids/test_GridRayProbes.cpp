#include <gtest/gtest.h>

#include <vector>

#include "geometry/grids/GridRayProbes.h"
#include "tests/geometry/grids/GridTestText.h"

using namespace geometry::grid;
using grid_test::ParseGridText;
using grid_test::TextGrid;

namespace {

template <typename T>
class GridRayProbesTest : public ::testing::Test {};

using CellTypes = ::testing::Types<unsigned short, unsigned int>;
TYPED_TEST_SUITE(GridRayProbesTest, CellTypes);

template <typename T>
CellRay<T> Ray(float dx, float dy)
{
    CellRay<T> ray;
    ray.direction = Vec2f(dx, dy);
    return ray;
}

TYPED_TEST(GridRayProbesTest, CellLookupTruncatesTowardZero)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("1 2 #\n4 U 6\n");
    EXPECT_TRUE(IsCellInGrid(g.View(), Vec2f(-0.5f, -0.9f)));
    EXPECT_FALSE(IsCellInGrid(g.View(), Vec2f(-1.0f, 0.0f)));
    EXPECT_FALSE(IsCellInGrid(g.View(), Vec2f(3.0f, 0.0f)));
    EXPECT_FALSE(IsCellInGrid(g.View(), Vec2f(0.0f, 2.0f)));
    EXPECT_EQ(GetCell(g.View(), Vec2f(-0.5f, 1.9f)), 4u);
    EXPECT_TRUE(IsFreeCell(g.View(), Vec2f(1.2f, 0.1f)));
    EXPECT_FALSE(IsFreeCell(g.View(), Vec2f(2.2f, 0.1f)));  // blocked
    EXPECT_FALSE(IsFreeCell(g.View(), Vec2f(1.2f, 1.1f)));  // unset
}

TEST(GridRayProbes, RingProbeWalksTheEightNeighboursInOrder)
{
    int c = 0;
    int r = 0;
    const int expected[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(AdvanceRingProbe(k, c, r));
        EXPECT_EQ(c, expected[k][0]);
        EXPECT_EQ(r, expected[k][1]);
    }
    EXPECT_FALSE(AdvanceRingProbe(8, c, r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, -1);
}

TYPED_TEST(GridRayProbesTest, FreeAlongRayFromAFreeOrBlockedStart)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("# # # 5 6 7 8 9\n");
    CellRay<TypeParam> ray = Ray<TypeParam>(1.0f, 0.0f);

    ASSERT_TRUE(FindFreeAlongRay(g.View(), Vec2f(4.5f, 0.5f), 8.0f, 1.0f, ray));
    EXPECT_EQ(ray.cell, Vec2f(4.5f, 0.5f));
    EXPECT_EQ(ray.distance, 0.0f);
    EXPECT_EQ(ray.value, 6u);

    // Unit steps: the first free sample.
    ASSERT_TRUE(FindFreeAlongRay(g.View(), Vec2f(0.5f, 0.5f), 8.0f, 1.0f, ray));
    EXPECT_EQ(ray.distance, 3.0f);
    EXPECT_EQ(ray.value, 5u);

    // Coarse steps of 2.5 hit at 2.5 (column 3); the unit pass from the last
    // blocked coarse sample reports distance 3 instead.
    ASSERT_TRUE(FindFreeAlongRay(g.View(), Vec2f(0.5f, 0.5f), 8.0f, 2.5f, ray));
    EXPECT_EQ(ray.distance, 3.0f);
    EXPECT_EQ(ray.cell, Vec2f(3.5f, 0.5f));

    // A step of at most 1.1 runs no unit pass: the coarse hit stands.
    ASSERT_TRUE(FindFreeAlongRay(g.View(), Vec2f(0.5f, 0.5f), 8.0f, 1.1f, ray));
    EXPECT_FLOAT_EQ(ray.distance, 3.3f);

    // Out of range, and a direction of length 0, find nothing.
    EXPECT_FALSE(FindFreeAlongRay(g.View(), Vec2f(0.5f, 0.5f), 2.0f, 1.0f, ray));
    EXPECT_EQ(ray.distance, -1.0f);
    CellRay<TypeParam> still = Ray<TypeParam>(0.0f, 0.0f);
    EXPECT_FALSE(FindFreeAlongRay(g.View(), Vec2f(0.5f, 0.5f), 8.0f, 1.0f, still));
}

TYPED_TEST(GridRayProbesTest, FreeAlongProbesFillsOnlyTheProbesOfTheFirstSuccessfulRadius)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("3 # # # 9\n");
    std::vector<CellRay<TypeParam>> probes{Ray<TypeParam>(1.0f, 0.0f), Ray<TypeParam>(-1.0f, 0.0f)};
    ASSERT_TRUE(FindFreeAlongProbes(g.View(), Vec2f(1.5f, 0.5f), 3.0f, 1.0f, probes));
    EXPECT_EQ(probes[0].distance, -1.0f);
    EXPECT_EQ(probes[1].distance, 1.0f);
    EXPECT_EQ(probes[1].value, 3u);
    EXPECT_EQ(probes[1].cell, Vec2f(0.5f, 0.5f));

    // A coarse step is refined backwards from the radius that hit.
    const TextGrid<TypeParam> far = ParseGridText<TypeParam>("# # # 8 9\n");
    std::vector<CellRay<TypeParam>> one{Ray<TypeParam>(1.0f, 0.0f)};
    ASSERT_TRUE(FindFreeAlongProbes(far.View(), Vec2f(0.5f, 0.5f), 4.0f, 2.0f, one));
    EXPECT_EQ(one[0].distance, 3.0f);
    EXPECT_EQ(one[0].value, 8u);

    // A range below the step searches nothing.
    std::vector<CellRay<TypeParam>> none{Ray<TypeParam>(1.0f, 0.0f)};
    EXPECT_FALSE(FindFreeAlongProbes(far.View(), Vec2f(0.5f, 0.5f), 1.5f, 2.0f, none));
    EXPECT_EQ(none[0].distance, -1.0f);
}

TYPED_TEST(GridRayProbesTest, BestAlongRayStrictAndLoose)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("50 40 30 30 20 25 10\n");
    CellRay<TypeParam> ray = Ray<TypeParam>(1.0f, 0.0f);
    // Strict: equal values are crossed, 25 (worse, different) ends the search.
    ASSERT_TRUE(FindBestAlongRay(g.View(), Vec2f(0.5f, 0.5f), 6.0f, 1.0f, false, true, ray));
    EXPECT_EQ(ray.distance, 4.0f);
    EXPECT_EQ(ray.value, 20u);
    // Loose: the search goes on to 10.
    ASSERT_TRUE(FindBestAlongRay(g.View(), Vec2f(0.5f, 0.5f), 6.0f, 1.0f, false, false, ray));
    EXPECT_EQ(ray.distance, 6.0f);
    EXPECT_EQ(ray.value, 10u);
    // Seeking higher from the best cell finds nothing better.
    EXPECT_FALSE(FindBestAlongRay(g.View(), Vec2f(0.5f, 0.5f), 6.0f, 1.0f, true, true, ray));
    EXPECT_EQ(ray.distance, -1.0f);
}

TYPED_TEST(GridRayProbesTest, BestAlongRayMeasuresFromTheFirstFreeCell)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("# # 50 40 45 30\n");
    CellRay<TypeParam> ray = Ray<TypeParam>(1.0f, 0.0f);
    ASSERT_TRUE(FindBestAlongRay(g.View(), Vec2f(0.5f, 0.5f), 6.0f, 1.0f, false, false, ray));
    // First free cell: column 2 at 2; the range left is 4, so column 5 counts.
    EXPECT_EQ(ray.distance, 3.0f);
    EXPECT_EQ(ray.value, 30u);
    EXPECT_EQ(ray.cell, Vec2f(5.5f, 0.5f));
}

TYPED_TEST(GridRayProbesTest, MonotoneRuns)
{
    float out = -1.0f;
    EXPECT_TRUE(MeasureRun(ParseGridText<TypeParam>("10 20 30 25\n").View(), Vec2f(0.5f, 0.5f), Vec2f(1, 0), 5.0f, &out));
    EXPECT_EQ(out, 15.0f);  // rises to 30 in 2 steps
    EXPECT_TRUE(MeasureRun(ParseGridText<TypeParam>("30 30 30 #\n").View(), Vec2f(0.5f, 0.5f), Vec2f(1, 0), 5.0f, &out));
    EXPECT_EQ(out, 15.0f);  // flat: 30 over 2 steps
    EXPECT_TRUE(MeasureRun(ParseGridText<TypeParam>("40 30 20 10 12\n").View(), Vec2f(0.5f, 0.5f), Vec2f(2, 0), 2.0f, &out));
    EXPECT_EQ(out, 10.0f);  // at most 2 steps: 20 / 2
    EXPECT_FALSE(MeasureRun(ParseGridText<TypeParam>("30 #\n").View(), Vec2f(0.5f, 0.5f), Vec2f(1, 0), 5.0f, &out));
    EXPECT_FALSE(MeasureRun(ParseGridText<TypeParam>("# 30\n").View(), Vec2f(0.5f, 0.5f), Vec2f(1, 0), 5.0f, &out));
    EXPECT_FALSE(MeasureRun(ParseGridText<TypeParam>("30 30\n").View(), Vec2f(0.5f, 0.5f), Vec2f(1, 0), 0.5f, &out));
}

TYPED_TEST(GridRayProbesTest, CrossingFromFreeToBlocked)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>("5 5 5 # #\n");
    Vec2f lastFree;
    Vec2f firstBlocked;
    ASSERT_TRUE(FindCrossing(g.View(), Vec2f(0.5f, 0.5f), Vec2f(4.5f, 0.5f), &lastFree, &firstBlocked));
    EXPECT_EQ(lastFree, Vec2f(2.5f, 0.5f));
    EXPECT_EQ(firstBlocked, Vec2f(3.5f, 0.5f));
    // Neighbouring cells: the two points themselves.
    ASSERT_TRUE(FindCrossing(g.View(), Vec2f(2.5f, 0.5f), Vec2f(3.5f, 0.5f), &lastFree, &firstBlocked));
    EXPECT_EQ(lastFree, Vec2f(2.5f, 0.5f));
    EXPECT_EQ(firstBlocked, Vec2f(3.5f, 0.5f));
    // The end must not be free, the start must be.
    EXPECT_FALSE(FindCrossing(g.View(), Vec2f(0.5f, 0.5f), Vec2f(0.7f, 0.5f), &lastFree, &firstBlocked));
    EXPECT_FALSE(FindCrossing(g.View(), Vec2f(3.5f, 0.5f), Vec2f(4.5f, 0.5f), &lastFree, &firstBlocked));
    EXPECT_FALSE(FindCrossing(g.View(), Vec2f(0.5f, 0.5f), Vec2f(4.5f, 0.5f), nullptr, &firstBlocked));
}

}  // namespace
