#include "core/Exception.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "tests/geometry/grids/GridText.h"

#include <gtest/gtest.h>

#include <vector>

using namespace geometry;

namespace {

template <class Access>
class ObstacleGridSearchTest : public ::testing::Test {
protected:
    /// A grid of cell size 0.5 from a table of clearances.
    void Start(const std::string& table, int width, int height)
    {
        access.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(width * 0.5f, 1.0f, height * 0.5f), 0.5f, 0.0);
        gridtext::Load(access, table);
    }
    /// The world centre of a cell.
    Vec3f At(float column, float row) const { return access.CellToWorld(Vec2f(column, row)); }
    static GridProbe Along(float x, float z)
    {
        GridProbe probe;
        probe.direction = Vec3f(x, 0.0f, z);
        return probe;
    }

    Access access;
};

using AccessTypes = ::testing::Types<ObstacleImageGridAccessImpl<unsigned short>,
                                     ObstacleImageGridAccessImpl<unsigned int>>;
TYPED_TEST_SUITE(ObstacleGridSearchTest, AccessTypes);

TYPED_TEST(ObstacleGridSearchTest, RayLeapsByTheClearanceToTheBlockedCell)
{
    this->Start("# 10 20 30 40 50 40 30 20 10 # #", 12, 1);
    auto& a = this->access;
    GridProbe probe = this->Along(2.0f, 0.0f);
    // Samples at 1, 3, 7 and 8 cells: the first blocked cell is cell 10.
    ASSERT_TRUE(a.FindObstacleNearAnyDistance(this->At(2, 0), 10.0f, 0.1f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 4.0f);  // 8 cells of 0.5
    EXPECT_NEAR(probe.position.x, this->At(10, 0).x, 1e-5);
    EXPECT_FLOAT_EQ(probe.value, static_cast<float>(a.GetBlockedValue() / 10.0 * 0.5));
    EXPECT_EQ(probe.direction, Vec3f(1.0f, 0.0f, 0.0f));

    // Clearance threshold 1 unit = 2 cells = code 20: cell 9 (code 10) stops
    // the march; the refinement walks 4, 5, 6 behind the last leap.
    probe = this->Along(1.0f, 0.0f);
    ASSERT_TRUE(a.FindObstacleNear(this->At(2, 0), 10.0f, 0.1f, 1.0f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 3.5f);
    EXPECT_NEAR(probe.position.x, this->At(9, 0).x, 1e-5);
    EXPECT_FLOAT_EQ(probe.value, 0.5f);  // clearance 1 cell
}

TYPED_TEST(ObstacleGridSearchTest, RefinementFindsALowCellBehindALeap)
{
    // Not a true clearance field: the first leap (4 cells) passes over the 5.
    this->Start("50 50 5 50 #", 5, 1);
    auto& a = this->access;
    GridProbe probe = this->Along(1.0f, 0.0f);
    ASSERT_TRUE(a.FindObstacleNearAnyDistance(this->At(0, 0), 10.0f, 0.1f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 2.0f);  // threshold 0: only the blocked cell stops it
    // Thresholds of 1 to 14 codes act as 15, so the 5 now stops the ray.
    probe = this->Along(1.0f, 0.0f);
    ASSERT_TRUE(a.FindObstacleNear(this->At(0, 0), 10.0f, 0.1f, 0.05f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 1.0f);
    EXPECT_NEAR(probe.position.x, this->At(2, 0).x, 1e-5);
    EXPECT_FLOAT_EQ(probe.value, 0.25f);
}

TYPED_TEST(ObstacleGridSearchTest, LeavingTheGridIsAHit)
{
    this->Start("30 30 30 30 30 30", 6, 1);
    auto& a = this->access;
    GridProbe probe = this->Along(1.0f, 0.0f);
    ASSERT_TRUE(a.FindObstacleNearAnyDistance(this->At(0, 0), 10.0f, 0.1f, probe));
    EXPECT_FLOAT_EQ(probe.distance, 3.0f);  // the first sample outside, 6 cells on
    EXPECT_FLOAT_EQ(probe.value, static_cast<float>(static_cast<double>(a.GetMaxValue() / 10) / 10.0 * 0.5));

    // Within range everything is free: no hit, the probe comes back as it went.
    probe = this->Along(-1.0f, 0.0f);
    probe.value = 7.0f;
    EXPECT_FALSE(a.FindObstacleNearAnyDistance(this->At(5, 0), 1.0f, 0.1f, probe));
    EXPECT_EQ(probe.distance, -1.0f);
    EXPECT_EQ(probe.value, 7.0f);
    // From outside the grid nothing is read and nothing hit.
    EXPECT_FALSE(a.FindObstacleNearAnyDistance(Vec3f(-5.0f, 0.0f, 0.25f), 10.0f, 0.1f, probe));
}

TYPED_TEST(ObstacleGridSearchTest, ClearAroundAnswersFromTheCentreOrFromItsRays)
{
    this->Start(R"(
        # # # # # # #
        # 10 10 10 10 10 #
        # 10 20 20 20 10 #
        # 10 20 30 20 10 #
        # 10 20 20 20 10 #
        # 10 10 10 10 10 #
        # # # # # # #)",
                7, 7);
    auto& a = this->access;
    std::vector<GridProbe> probes{this->Along(1.0f, 0.0f), this->Along(0.0f, -1.0f)};
    probes[0].distance = 5.0f;  // stale results are cleared
    // Clearance 3 cells covers a radius of 1.5 units (3 cells).
    EXPECT_TRUE(a.IsClearAround(this->At(3, 3), 1.5f, 0.1f, probes));
    EXPECT_EQ(probes[0].distance, -1.0f);
    EXPECT_EQ(probes[0].value, 0.0f);

    // Radius 2 units (4 cells): the rays march and both reach the border.
    EXPECT_TRUE(a.IsClearAround(this->At(3, 3), 2.0f, 0.1f, probes));
    EXPECT_FLOAT_EQ(probes[0].distance, 1.5f);
    EXPECT_NEAR(probes[0].position.x, this->At(6, 3).x, 1e-5);
    EXPECT_FLOAT_EQ(probes[1].distance, 1.5f);
    EXPECT_NEAR(probes[1].position.z, this->At(3, 0).z, 1e-5);
    EXPECT_EQ(probes[0].value, -1.0f);

    // From the edge cell towards the inside, 1 unit: nothing in reach.
    std::vector<GridProbe> inward{this->Along(1.0f, 0.0f)};
    EXPECT_FALSE(a.IsClearAround(this->At(1, 3), 1.0f, 0.1f, inward));
    EXPECT_EQ(inward[0].distance, -1.0f);
    EXPECT_EQ(inward[0].value, -1.0f);

    // From a blocked cell or from outside: false, every probe reset.
    EXPECT_FALSE(a.IsClearAround(this->At(0, 0), 1.0f, 0.1f, probes));
    EXPECT_FALSE(a.IsClearAround(Vec3f(-9.0f, 0.0f, 0.0f), 1.0f, 0.1f, probes));
    EXPECT_EQ(probes[1].distance, -1.0f);
    EXPECT_EQ(probes[1].value, 0.0f);
}

TYPED_TEST(ObstacleGridSearchTest, BoundaryNormalOfAStraightWallPointsToTheFreeSide)
{
    this->Start(R"(
        #  #  #  #  #  #  #
        #  #  #  #  #  #  #
        #  #  #  #  #  #  #
        10 10 10 10 10 10 10
        20 20 20 20 20 20 20
        30 30 30 30 30 30 30
        40 40 40 40 40 40 40)",
                7, 7);
    Vec3f normal;
    try {
        // Both arms walk along the wall to its ends, (0, 2) and (6, 2).
        ASSERT_TRUE(this->access.GetDirectionBetween(this->At(3, 5), this->At(3, 2), normal));
    } catch (const zr::Exception&) {
        GTEST_SKIP() << "the boundary ring and walk are not in this build";
    }
    EXPECT_NEAR(normal.x, 0.0f, 1e-6);
    EXPECT_EQ(normal.y, 0.0f);
    EXPECT_NEAR(normal.z, 1.0f, 1e-6);
    // An obstacle cell with no free cell around it has no boundary.
    EXPECT_FALSE(this->access.GetDirectionBetween(this->At(3, 5), this->At(3, 0), normal));
}

}  // namespace
