#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "geometry/grids/GridEdges.h"
#include "tests/geometry/grids/GridTestText.h"

using namespace geometry::grid;
using grid_test::ParseGridText;
using grid_test::TextGrid;

namespace {

constexpr double kPi = 3.141592653589793;

template <typename T>
class GridEdgesTest : public ::testing::Test {};

using CellTypes = ::testing::Types<unsigned short, unsigned int>;
TYPED_TEST_SUITE(GridEdgesTest, CellTypes);

// An L of edge cells around the top-left corner of a block, each arm four
// cells beyond the corner cell (2, 2).
const char* kLongL = R"(
. . . . . . . . . .
. . . . . . . . . .
. . e e e e e e . .
. . e # # # # # . .
. . e # # # # # . .
. . e # . . . . . .
. . e # . . . . . .
. . e # . . . . . .
. . . . . . . . . .
)";

TYPED_TEST(GridEdgesTest, CornerAngleOfAnLIsARightAngleAndPointsOutOfTheCorner)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>(kLongL);
    Vec3f direction(9.0f, 9.0f, 9.0f);
    const double angle = CornerAngleAt(g.View(), g.edges, 2, 2, 3, direction);
    EXPECT_DOUBLE_EQ(angle, kPi / 2.0);
    EXPECT_FLOAT_EQ(direction.x, -std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(direction.y, 0.0f);
    EXPECT_FLOAT_EQ(direction.z, -std::sqrt(0.5f));
}

TYPED_TEST(GridEdgesTest, CornerAngleCases)
{
    struct Case {
        const char* name;
        const char* grid;
        int column;
        int row;
        double expected;
    };
    const Case cases[] = {
        // The vertical arm has only three cells beyond the corner: it ends early.
        {"short arm", R"(
. . . . . . . . .
. . e e e e e e .
. . e # # # # # .
. . e # # # # # .
. . e # . . . . .
. . . . . . . . .
)", 2, 1, kPi},
        {"straight edge", R"(
. . . . . . . . . .
e e e e e e e e e .
# # # # # # # # # #
. . . . . . . . . .
)", 4, 1, kPi},
        // The same L without blocked cells on its inner side.
        {"open inner side", R"(
. . . . . . . . . .
. . . . . . . . . .
. . e e e e e e . .
. . e . . . . . . .
. . e . . . . . . .
. . e . . . . . . .
. . e . . . . . . .
. . e . . . . . . .
. . . . . . . . . .
)", 2, 2, kPi},
        {"isolated edge cell", R"(
. . . . .
. . e . .
. . # . .
. . . . .
)", 2, 1, kPi},
        {"end of an edge line", R"(
. . . . . .
. e e e e .
. # # # # .
. . . . . .
)", 1, 1, 0.0},
        {"three edge neighbours", R"(
. . . . . .
. e e e . .
. # e # . .
. . . . . .
)", 2, 1, kPi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextGrid<TypeParam> g = ParseGridText<TypeParam>(c.grid);
        Vec3f direction;
        EXPECT_DOUBLE_EQ(CornerAngleAt(g.View(), g.edges, c.column, c.row, 3, direction), c.expected);
    }
}

TYPED_TEST(GridEdgesTest, ArmsOpeningWiderThan160DegreesMakeNoCorner)
{
    // Arm length 4: arms of displacement (5, 0) and (-5, 2), about 158 degrees.
    const TextGrid<TypeParam> wide = ParseGridText<TypeParam>(R"(
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . e e e e e e e .
. . . e e . # . . . . . .
. e e . . . . . . . . . .
)");
    Vec3f direction;
    EXPECT_NEAR(CornerAngleAt(wide.View(), wide.edges, 6, 3, 4, direction), kPi - std::atan(0.4), 1e-12);
    EXPECT_EQ(direction, Vec3f(0.0f, 0.0f, -1.0f));

    // (5, 0) and (-5, 1): about 169 degrees.
    const TextGrid<TypeParam> wider = ParseGridText<TypeParam>(R"(
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . . . . . . . . . .
. . . . e e e e e e e e .
. e e e . . # . . . . . .
)");
    EXPECT_DOUBLE_EQ(CornerAngleAt(wider.View(), wider.edges, 6, 3, 4, direction), kPi);
}

TYPED_TEST(GridEdgesTest, FollowEdgeStopsAtAJunctionAndRunsAlongALine)
{
    const TextGrid<TypeParam> cross = ParseGridText<TypeParam>(R"(
. . . . e . . . .
. . . . e . . . .
e e e e e e e e e
. . . . e . . . .
. . . . e . . . .
)");
    VisitedCells visited{CellKey(0, 2)};
    CellPair displacement{1, 0};
    FollowEdge(cross.View(), cross.edges, 1, 2, 5, visited, displacement);
    EXPECT_EQ(displacement, CellPair(0, 0));

    // Two steps along the row leave the displacement at the third cell.
    visited = {CellKey(0, 2)};
    displacement = {1, 0};
    FollowEdge(cross.View(), cross.edges, 1, 2, 2, visited, displacement);
    EXPECT_EQ(displacement, CellPair(3, 0));
    EXPECT_EQ(visited, (VisitedCells{CellKey(0, 2), CellKey(1, 2), CellKey(2, 2)}));
}

TYPED_TEST(GridEdgesTest, BoundaryTransitionsRecordTheNonOpenSideOfEachChange)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>(R"(
. . # .
. . # .
# # . .
. . . .
)");
    BoundaryTransitions t;
    CollectBoundaryTransitions(g.View(), Vec2f(1.5f, 1.5f), t);
    const BoundaryTransitions expected{
        {2, Vec2f(2, 0)}, {6, Vec2f(2, 1)}, {8, Vec2f(0, 2)}, {9, Vec2f(1, 2)}};
    EXPECT_EQ(t, expected);

    // Open cells all around: nothing.
    const TextGrid<TypeParam> open = ParseGridText<TypeParam>(". . .\n. . .\n. . .\n");
    t.clear();
    CollectBoundaryTransitions(open.View(), Vec2f(1.0f, 1.0f), t);
    EXPECT_TRUE(t.empty());
}

TYPED_TEST(GridEdgesTest, BoundaryRingWrapsIntoTheOtherSideAndSkipsPositionsBeforeTheGrid)
{
    // Around (0, 1) the ring's left column is the last column of rows 0 and 1.
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>(R"(
. . . .
. . . #
. . . .
. . . .
)");
    BoundaryTransitions t;
    CollectBoundaryTransitions(g.View(), Vec2f(0.2f, 1.7f), t);
    EXPECT_EQ(t, (BoundaryTransitions{{7, Vec2f(3, 1)}}));

    // Around (0, 0) the positions before index 0 are skipped, and so is the
    // change right after them.
    const TextGrid<TypeParam> corner = ParseGridText<TypeParam>(R"(
. # . .
# . . .
. . . .
)");
    t.clear();
    CollectBoundaryTransitions(corner.View(), Vec2f(0.0f, 0.0f), t);
    // Ring: -5 -4 -3 1 5 4 3 -1 -5; only 1 -> 5 -> 4 -> 3 are compared.
    EXPECT_EQ(t, (BoundaryTransitions{{1, Vec2f(1, 0)}, {4, Vec2f(0, 1)}}));
}

TYPED_TEST(GridEdgesTest, BoundaryWalkFollowsAWallAndRestoresThePath)
{
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>(R"(
. . . . . . . .
. . . . . . . .
# # # # # # # #
# # # # # # # #
)");
    std::set<int> path{40};
    Vec2f end;
    WalkBoundaryToward(g.View(), Vec2f(2, 2), Vec2f(0, 2), Vec2f(2, 2), 4, path, end);
    EXPECT_EQ(end, Vec2f(6, 2));
    EXPECT_EQ(path, (std::set<int>{40}));

    // The start index is taken out even when the caller had put it in.
    path = {18, 40};
    WalkBoundaryToward(g.View(), Vec2f(2, 2), Vec2f(0, 2), Vec2f(2, 2), 2, path, end);
    EXPECT_EQ(end, Vec2f(4, 2));
    EXPECT_EQ(path, (std::set<int>{40}));

    // No steps: the end is the start and the path is untouched.
    path = {18};
    WalkBoundaryToward(g.View(), Vec2f(2, 2), Vec2f(0, 2), Vec2f(2, 2), 0, path, end);
    EXPECT_EQ(end, Vec2f(2, 2));
    EXPECT_EQ(path, (std::set<int>{18}));
}

TYPED_TEST(GridEdgesTest, BoundaryWalkNeverTurnsBeyondNinetyDegrees)
{
    // Heading +x, seen from (4, 1), from the wall's right end: the only way
    // on lies behind.
    const TextGrid<TypeParam> g = ParseGridText<TypeParam>(R"(
. . . . . .
# # # # . .
. . . . . .
)");
    std::set<int> path;
    Vec2f end;
    WalkBoundaryToward(g.View(), Vec2f(3, 1), Vec2f(4, 1), Vec2f(5, 1), 4, path, end);
    EXPECT_EQ(end, Vec2f(3, 1));
}

}  // namespace
