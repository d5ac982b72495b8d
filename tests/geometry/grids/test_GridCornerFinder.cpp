#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/grids/GridCornerFinder.h"
#include "tests/geometry/grids/GridTestText.h"

using namespace geometry::grid;
using grid_test::ParseGridText;
using grid_test::TextGrid;

namespace {

template <typename T>
class GridCornerFinderTest : public ::testing::Test {};

using CellTypes = ::testing::Types<unsigned short, unsigned int>;
TYPED_TEST_SUITE(GridCornerFinderTest, CellTypes);

struct Run {
    int begin;
    int end;
    bool operator==(const Run&) const = default;
};

template <typename T>
TextGrid<T> SquareObstacle()
{
    // 16 x 16 cells, blocked columns 4..11 of rows 4..11.
    TextGrid<T> g;
    g.width = 16;
    g.height = 16;
    g.cells.assign(256, grid_test::MaxValue<T>());
    for (int r = 4; r <= 11; ++r) {
        for (int c = 4; c <= 11; ++c) {
            g.At(c, r) = grid_test::BlockedValue<T>();
        }
    }
    return g;
}

TYPED_TEST(GridCornerFinderTest, SquareObstacleGivesOneCornerPerCornerOfTheObstacle)
{
    const TextGrid<TypeParam> g = SquareObstacle<TypeParam>();
    const std::vector<CornerCell> corners = FindCornerCells(g.View());
    ASSERT_EQ(corners.size(), 4u);

    // Arms (0, 4) and (4, -1) around the corner: pi - atan(4), 104 degrees.
    const double angle = 3.141592653589793 - std::atan(4.0);
    struct Expected {
        int column, row;
        float dx, dz;
    };
    const Expected expected[] = {{3, 4, -0.8f, -0.6f}, {12, 4, 0.8f, -0.6f}, {4, 12, -0.6f, 0.8f}, {11, 12, 0.6f, 0.8f}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(corners[i].column, expected[i].column);
        EXPECT_EQ(corners[i].row, expected[i].row);
        EXPECT_NEAR(corners[i].angle, angle, 1e-12);
        EXPECT_FLOAT_EQ(corners[i].direction.x, expected[i].dx);
        EXPECT_FLOAT_EQ(corners[i].direction.y, 0.0f);
        EXPECT_FLOAT_EQ(corners[i].direction.z, expected[i].dz);
    }
}

TYPED_TEST(GridCornerFinderTest, ShapesWithoutCorners)
{
    // A lone blocked cell: its four direct neighbours touch it alone and never
    // find two edge cells around them.
    EXPECT_TRUE(FindCornerCells(ParseGridText<TypeParam>(R"(
. . . . . .
. . . . . .
. . # . . .
. . . . . .
. . . . . .
)").View()).empty());
    // Fewer than three rows.
    EXPECT_TRUE(FindCornerCells(ParseGridText<TypeParam>("# . . #\n. # # .\n").View()).empty());
    // No blocked cell at all.
    EXPECT_TRUE(FindCornerCells(ParseGridText<TypeParam>(". . .\n. . .\n. . .\n").View()).empty());
}

TYPED_TEST(GridCornerFinderTest, StraightWallEndsNextToTheUnexaminedRingAreCornersOfAngleZero)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>(R"(
. . . . . . . .
. . . . . . . .
. . . . . . . .
# # # # # # # #
. . . . . . . .
. . . . . . . .
. . . . . . . .
)");
    const std::vector<CornerCell> corners = FindCornerCells(g.View());
    // The four wall ends (1, 2), (6, 2), (1, 4), (6, 4) all have angle 0; of
    // the pairs two rows apart the later one stays.
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0].column, 1);
    EXPECT_EQ(corners[0].row, 4);
    EXPECT_EQ(corners[1].column, 6);
    EXPECT_EQ(corners[1].row, 4);
    for (const CornerCell& c : corners) {
        EXPECT_EQ(c.angle, 0.0);
        // No corner before them wrote a direction.
        EXPECT_EQ(c.direction.x, 0.0f);
        EXPECT_EQ(c.direction.z, 0.0f);
    }
}

TYPED_TEST(GridCornerFinderTest, ThinningKeepsCandidatesThreeCellsApart)
{
    // Four wall ends of angle 0 in row 2: columns 1 and 5 of the left wall,
    // 9 and 12 of the right one. Those of the right wall lie three cells
    // apart and both stay.
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>(R"(
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
. . . . . . . . . . . . . .
# # # # # # . . . # # # # #
)");
    const std::vector<CornerCell> corners = FindCornerCells(g.View());
    ASSERT_EQ(corners.size(), 4u);
    const int columns[] = {1, 5, 9, 12};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(corners[i].column, columns[i]);
        EXPECT_EQ(corners[i].row, 2);
    }
}

TYPED_TEST(GridCornerFinderTest, RowRunsCoverTheOutlineOfAValue)
{
    using T = TypeParam;
    const T B = grid_test::BlockedValue<T>();
    auto runsOf = [&](const TextGrid<T>& g) {
        std::vector<std::vector<Run>> rows(static_cast<std::size_t>(g.height));
        for (int r = 0; r < g.height; ++r) {
            CollectRowRuns(rows[r], g.View(), B, r);
        }
        return rows;
    };

    const auto open = runsOf(ParseGridText<T>(". . .\n. . .\n"));
    EXPECT_EQ(open, (std::vector<std::vector<Run>>{{}, {}}));

    const auto full = runsOf(ParseGridText<T>("# # # #\n# # # #\n# # # #\n# # # #\n"));
    EXPECT_EQ(full, (std::vector<std::vector<Run>>{
                        {{0, 4}}, {{0, 1}, {3, 4}}, {{0, 1}, {3, 4}}, {{0, 4}}}));

    // The interior cells (1..3, 1) split their row; runs reaching the right
    // edge close at the width.
    const auto mixed = runsOf(ParseGridText<T>(R"(
. # # # . #
# # # # # #
. # # # . .
)"));
    EXPECT_EQ(mixed, (std::vector<std::vector<Run>>{
                         {{1, 4}, {5, 6}}, {{0, 1}, {4, 6}}, {{1, 4}}}));

    // Appends to runs already there.
    std::vector<Run> row{{7, 9}};
    CollectRowRuns(row, ParseGridText<T>(". # .\n").View(), B, 0);
    EXPECT_EQ(row, (std::vector<Run>{{7, 9}, {1, 2}}));
}

}  // namespace
