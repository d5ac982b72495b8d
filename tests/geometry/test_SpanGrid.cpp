#include "geometry/SpanGrid.h"

#include "core/Box2d.h"
#include "geometry/PlaneProjection.h"
#include "geometry/MeshGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A horizontal square [x0, x0 + size] × [z0, z0 + size] at height y.
geometry::MeshGeometry Square(double size, double y = 0.0, double x0 = 0.0, double z0 = 0.0)
{
    return geometry::MeshGeometry(
        {{x0, y, z0}, {x0 + size, y, z0}, {x0 + size, y, z0 + size}, {x0, y, z0 + size}}, {{0, 1, 2}, {0, 2, 3}});
}

// The closed box [0, 4] × [0, 3] × [0, 4].
geometry::MeshGeometry Cube()
{
    return geometry::MeshGeometry({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}, {0, 3, 0}, {4, 3, 0}, {4, 3, 4}, {0, 3, 4}},
                                  {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}});
}

TEST(SpanGrid, FlatSquareGridLayout)
{
    const geometry::MeshGeometry mesh = Square(10.0);
    const SpanGrid grid(&mesh);

    const auto& bounds = grid.GetBounds();
    EXPECT_DOUBLE_EQ(bounds.min.y, -0.1);
    EXPECT_DOUBLE_EQ(bounds.max.y, 0.1);
    EXPECT_EQ(bounds.min.x, 0.0);
    EXPECT_EQ(bounds.max.z, 10.0);
    EXPECT_EQ(SpanGrid::GetHeightPadding(), 0.1);

    EXPECT_DOUBLE_EQ(grid.GetCellSize(), 0.2);  // √(100 / 250000) is below the 0.2 floor
    ASSERT_NE(grid.GetCells(), nullptr);
    EXPECT_EQ(grid.GetCells()->columns, 50);
    EXPECT_EQ(grid.GetCells()->rows, 50);

    // u runs along −x from the far x edge, v along +z from the near z edge.
    const PlaneFrame& frame = grid.GetFrame();
    EXPECT_EQ(frame.origin, Vec3d(10, 0, 0));
    EXPECT_EQ(frame.handedness, 1);
    const Vec2d uv = ProjectToFrame(Vec3d(7, 3, 2), frame);
    EXPECT_DOUBLE_EQ(uv.x, 3.0);
    EXPECT_DOUBLE_EQ(uv.y, 2.0);

    // Every cell is filled, those of column 0 and row 0 by the samples of
    // their upper neighbours; each holds [−0.1, 0.1].
    EXPECT_NEAR(grid.GetCoveredArea(), 100.0, 1e-9);
    for (const SpanCells::Interval& cell : grid.GetCells()->intervals) {
        EXPECT_NEAR(cell.low, -0.1, 1e-6);
        EXPECT_NEAR(cell.high, 0.1, 1e-6);
    }
}

TEST(SpanGrid, TouchesSphereOnFlatSquare)
{
    const geometry::MeshGeometry mesh = Square(10.0);
    const SpanGrid grid(&mesh);
    struct Case {
        const char* name;
        Vec3d centre;
        double radius;
        bool touches;
    };
    const Case cases[] = {
        {"on the surface", {5, 0.05, 5}, 0.0, true},
        {"just under the surface", {5, -0.09, 5}, 0.0, true},
        {"above the widened height", {5, 0.5, 5}, 0.0, false},
        {"above, radius does not lift the height test", {5, 0.5, 5}, 0.3, false},
        {"corner of the square", {10, 0, 0}, 0.0, true},
        {"just inside the opposite corner", {0.01, 0, 9.99}, 0.0, true},
        {"far side reached by the radius", {20, 0, 5}, 10.0, true},
        {"far side out of reach", {20, 0, 5}, 9.0, false},
        {"beside the square", {5, 0, -0.5}, 0.0, false},
        {"beside, within the radius", {5, 0, -0.5}, 0.6, true},
        {"NaN centre", {kNaN, 0, 5}, 1.0, false},
        {"NaN radius", {5, 0, 5}, kNaN, false},
        {"infinite radius", {5, 0, 5}, kInf, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.TouchesSphere(c.centre, c.radius), c.touches) << c.name;
    }
}

TEST(SpanGrid, LargeMeshIsCappedNear250000Cells)
{
    const geometry::MeshGeometry mesh = Square(1000.0, 5.0, -500.0, 200.0);
    const SpanGrid grid(&mesh);
    EXPECT_DOUBLE_EQ(grid.GetCellSize(), 2.0);
    ASSERT_NE(grid.GetCells(), nullptr);
    EXPECT_EQ(grid.GetCells()->columns, 500);
    EXPECT_EQ(grid.GetCells()->rows, 500);
    EXPECT_NEAR(grid.GetCoveredArea(), 1e6, 1e-3);
    EXPECT_TRUE(grid.TouchesSphere(Vec3d(0, 5, 700), 0.0));
    EXPECT_FALSE(grid.TouchesSphere(Vec3d(0, 5.2, 700), 0.0));
}

TEST(SpanGrid, InteriorHeightsAreInterpolated)
{
    // A ramp rising from y = 0 at z = 0 to y = 5 at z = 10.
    const geometry::MeshGeometry ramp({{0, 0, 0}, {10, 0, 0}, {10, 5, 10}, {0, 5, 10}}, {{0, 1, 2}, {0, 2, 3}});
    const SpanGrid grid(&ramp);
    EXPECT_NEAR(grid.GetCoveredArea(), 100.0, 1e-9);
    EXPECT_TRUE(grid.TouchesSphere(Vec3d(5, 2.5, 5), 0.0));
    EXPECT_TRUE(grid.TouchesSphere(Vec3d(3, 1.0, 2), 0.0));
    EXPECT_FALSE(grid.TouchesSphere(Vec3d(5, 4.0, 5), 0.0));
    EXPECT_FALSE(grid.TouchesSphere(Vec3d(5, 1.0, 5), 0.0));
}

TEST(SpanGrid, ClosedVolumeSpansFromFloorToRoof)
{
    const geometry::MeshGeometry cube = Cube();
    const SpanGrid grid(&cube);
    EXPECT_TRUE(grid.TouchesSphere(Vec3d(2, 1.5, 2), 0.0));
    EXPECT_TRUE(grid.TouchesSphere(Vec3d(0.5, 2.9, 3.5), 0.0));
    EXPECT_FALSE(grid.TouchesSphere(Vec3d(2, 3.5, 2), 0.0));
    EXPECT_FALSE(grid.TouchesSphere(Vec3d(5, 1.5, 2), 0.0));
    EXPECT_TRUE(grid.TouchesSphere(Vec3d(5, 1.5, 2), 1.5));
    EXPECT_NEAR(grid.GetCoveredArea(), 16.0, 1e-9);
}

TEST(SpanGrid, NearlyFlatTriangleContributesOnlyItsCorners)
{
    // Seen from above the triangle is a needle of area 6e-8 along the
    // diagonal; it passes through cell centres, which must not be sampled.
    const float step = std::nextafter(1.0f, 2.0f);
    const geometry::MeshGeometry needle({{1, 0, 0}, {0, 0, 1}, {0, 0, static_cast<double>(step)}}, {{0, 1, 2}});
    const SpanGrid grid(&needle);
    ASSERT_NE(grid.GetCells(), nullptr);
    EXPECT_EQ(grid.GetCells()->columns, 5);
    EXPECT_EQ(grid.GetCells()->rows, 6);
    // Cell (0, 0) from the first corner, (4, 4) and (4, 5) from the others.
    EXPECT_NEAR(grid.GetCoveredArea(), 3 * 0.04, 1e-12);
    EXPECT_TRUE(grid.TouchesSphere(Vec3d(1, 0, 0), 0.0));
    EXPECT_FALSE(grid.TouchesSphere(Vec3d(0.5, 0, 0.5), 0.0));
}

TEST(SpanGrid, CopiesAreIndependentAndAnswerAlike)
{
    const geometry::MeshGeometry mesh = Cube();
    SpanGrid source(&mesh);
    const SpanGrid copy(source);
    SpanGrid assigned;
    assigned = source;

    ASSERT_NE(copy.GetCells(), nullptr);
    EXPECT_NE(copy.GetCells(), source.GetCells());
    EXPECT_NE(assigned.GetCells(), source.GetCells());
    for (double x = -1.0; x <= 5.0; x += 0.37) {
        for (double y = -1.0; y <= 4.0; y += 0.53) {
            const Vec3d p(x, y, 1.3);
            EXPECT_EQ(copy.TouchesSphere(p, 0.2), source.TouchesSphere(p, 0.2));
            EXPECT_EQ(assigned.TouchesSphere(p, 0.2), source.TouchesSphere(p, 0.2));
        }
    }

    // Rebuilding the source from nothing leaves the copies as they were.
    source.Build(nullptr);
    EXPECT_FALSE(source.TouchesSphere(Vec3d(2, 1.5, 2), 0.0));
    EXPECT_TRUE(copy.TouchesSphere(Vec3d(2, 1.5, 2), 0.0));
    EXPECT_TRUE(assigned.TouchesSphere(Vec3d(2, 1.5, 2), 0.0));
    // A null mesh empties the bounds but keeps the old cells.
    EXPECT_FALSE(IsBoxValid(source.GetBounds()));
    EXPECT_NE(source.GetCells(), nullptr);
}

TEST(SpanGrid, EmptyInputsGiveAnAlwaysFalseGrid)
{
    const SpanGrid unbuilt;
    EXPECT_EQ(unbuilt.GetCells(), nullptr);
    EXPECT_EQ(unbuilt.GetCoveredArea(), 0.0);
    EXPECT_FALSE(unbuilt.TouchesSphere(Vec3d(0, 0, 0), 1e9));

    const SpanGrid fromNull(nullptr);
    EXPECT_FALSE(IsBoxValid(fromNull.GetBounds()));
    EXPECT_FALSE(fromNull.TouchesSphere(Vec3d(0, 0, 0), 1e9));

    // A mesh without vertices has the empty box, whose extent is infinite.
    const geometry::MeshGeometry nothing;
    const SpanGrid fromNothing(&nothing);
    EXPECT_EQ(fromNothing.GetCoveredArea(), 0.0);
    EXPECT_FALSE(fromNothing.TouchesSphere(Vec3d(0, 0, 0), 1e9));

    // Vertices but no faces: a valid box over empty cells.
    const geometry::MeshGeometry pointsOnly({{0, 0, 0}, {3, 1, 3}}, {});
    const SpanGrid fromPoints(&pointsOnly);
    EXPECT_TRUE(IsBoxValid(fromPoints.GetBounds()));
    EXPECT_EQ(fromPoints.GetCoveredArea(), 0.0);
    EXPECT_FALSE(fromPoints.TouchesSphere(Vec3d(1, 0.5, 1), 1.0));
}

TEST(SpanGrid, IsBoxValid)
{
    using Box = geometry::BoundingBoxImpl<Vec3d>;
    EXPECT_FALSE(IsBoxValid(Box()));
    EXPECT_TRUE(IsBoxValid(Box({0, 0, 0}, {0, 0, 0})));
    EXPECT_TRUE(IsBoxValid(Box({-1, -2, -3}, {1, 2, 3})));
    EXPECT_FALSE(IsBoxValid(Box({0, 0, 1}, {1, 1, 0})));
    EXPECT_FALSE(IsBoxValid(Box({0, kNaN, 0}, {1, 1, 1})));
}

TEST(Box2d, FromPointsOrdersEachAxis)
{
    const Box2d box = Box2d::FromPoints(Vec2d(3, -1), Vec2d(1, 4));
    EXPECT_EQ(box.GetLow(), Vec2d(1, -1));
    EXPECT_EQ(box.GetHigh(), Vec2d(3, 4));
    EXPECT_EQ(box.GetSize(), Vec2d(2, 5));
    EXPECT_EQ(Box2d::GetArea(box.GetSize()), 10.0);

    // One comparison decides the order, so a NaN coordinate comes out as (b, a).
    const Box2d withNaN = Box2d::FromPoints(Vec2d(kNaN, 0), Vec2d(2, 0));
    EXPECT_EQ(withNaN.x.low, 2.0);
    EXPECT_TRUE(std::isnan(withNaN.x.high));
}

TEST(Box2d, HullWithPointGrowsFromEmpty)
{
    Box2d box;
    EXPECT_TRUE(box.x.IsEmpty());
    EXPECT_TRUE(box.y.IsEmpty());
    box.HullWithPoint(Vec2d(3, 4));
    EXPECT_EQ(box.GetLow(), Vec2d(3, 4));
    EXPECT_EQ(box.GetHigh(), Vec2d(3, 4));
    box.HullWithPoint(Vec2d(-1, 6));
    box.HullWithPoint(Vec2d(0, 5));
    EXPECT_EQ(box.GetLow(), Vec2d(-1, 4));
    EXPECT_EQ(box.GetHigh(), Vec2d(3, 6));
}

}  // namespace
