// The surface record: the horizontal-area test, the box and the cell size
// rule, cloning, and the answers without an obstacle map.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Exception.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/WalkableSurface.h"

namespace {

// A flat rectangle at height y, x and z from the given corners.
std::unique_ptr<geometry::MeshGeometry> Rectangle(double x0, double z0, double x1, double z1, double y = 0.0)
{
    return std::make_unique<geometry::MeshGeometry>(
        std::vector<Vec3d>{{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}},
        std::vector<std::array<int32_t, 3>>{{0, 1, 2}, {0, 2, 3}});
}

std::unique_ptr<geometry::MeshGeometry> Triangle(const Vec3d& a, const Vec3d& b, const Vec3d& c)
{
    return std::make_unique<geometry::MeshGeometry>(std::vector<Vec3d>{a, b, c},
                                                    std::vector<std::array<int32_t, 3>>{{0, 1, 2}});
}

TEST(WalkableSurface, ANewRecordIsEmptyWithTenCentimetreCells)
{
    WalkableSurface surface;
    EXPECT_TRUE(surface.IsBoxEmpty());
    EXPECT_FLOAT_EQ(surface.GetCellSize(), 0.1f);
    EXPECT_FLOAT_EQ(surface.GetMaxCellSize(), 0.1f);
    EXPECT_EQ(surface.GetObstacleMap(), nullptr);
    // Without an obstacle map nothing is walkable and nothing has clearance.
    EXPECT_FALSE(surface.IsWalkableAt(Vec3f(0.0f, 0.0f, 0.0f)));
    EXPECT_FLOAT_EQ(surface.GetClearanceAt(Vec3f(0.0f, 0.0f, 0.0f)), 0.0f);
}

TEST(WalkableSurface, HorizontalAreaNeedsAProperTriangleInPlan)
{
    struct Case {
        const char* what;
        Vec3d a, b, c;
        bool expected;
    };
    const Case cases[] = {
        {"flat triangle", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, true},
        {"sloped triangle", {0, 0, 0}, {1, 1, 0}, {0, 0.5, 1}, true},
        {"vertical triangle", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, false},
        {"two corners on one plumb line", {0, 0, 0}, {0, 1, 0}, {1, 0, 1}, false},
        {"three corners on one line in plan", {0, 0, 0}, {1, 0, 1}, {2, 1, 2}, false},
    };
    for (const Case& c : cases) {
        auto mesh = Triangle(c.a, c.b, c.c);
        EXPECT_EQ(WalkableSurface::HasHorizontalArea(mesh.get()), c.expected) << c.what;
    }
    EXPECT_FALSE(WalkableSurface::HasHorizontalArea(nullptr));
    geometry::MeshGeometry empty;
    EXPECT_FALSE(WalkableSurface::HasHorizontalArea(&empty));
}

TEST(WalkableSurface, CellsKeepFortyAcrossTheNarrowerSideButNoLessThanFiveMillimetres)
{
    struct Case {
        const char* what;
        double width, length;
        float expected;
    };
    const Case cases[] = {
        {"3 m by 50 m", 3.0, 50.0, 0.075f},
        {"50 m by 3 m", 50.0, 3.0, 0.075f},
        {"strip 0.1 m wide", 0.1, 10.0, 0.005f},
        {"large floor", 100.0, 100.0, 0.1f},
    };
    for (const Case& c : cases) {
        auto mesh = Rectangle(0.0, 0.0, c.width, c.length);
        WalkableSurface surface;
        ASSERT_TRUE(surface.UpdateFromGeometry(mesh.get())) << c.what;
        EXPECT_FLOAT_EQ(surface.GetCellSize(), c.expected) << c.what;
    }
}

TEST(WalkableSurface, RequestsAreBoundedByTheMaximumCellSize)
{
    auto mesh = Rectangle(0.0, 0.0, 100.0, 100.0);
    WalkableSurface surface(mesh.get());
    EXPECT_FLOAT_EQ(surface.GetBoundsMin().x, 0.0f);
    EXPECT_FLOAT_EQ(surface.GetBoundsMax().z, 100.0f);
    surface.SetCellSize(0.5f);
    EXPECT_FLOAT_EQ(surface.GetCellSize(), 0.1f);
    surface.SetMaxCellSize(0.5f);
    surface.SetCellSize(0.5f);
    EXPECT_FLOAT_EQ(surface.GetCellSize(), 0.5f);
    surface.SetCellSize(0.001f);
    EXPECT_FLOAT_EQ(surface.GetCellSize(), 0.005f);
}

TEST(WalkableSurface, AGeometryWithoutHorizontalAreaEmptiesTheBoxAndKeepsTheCellSize)
{
    auto narrow = Rectangle(0.0, 0.0, 2.0, 10.0);
    WalkableSurface surface(narrow.get());
    EXPECT_FLOAT_EQ(surface.GetCellSize(), 0.05f);
    auto wall = Triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    EXPECT_FALSE(surface.UpdateFromGeometry(wall.get()));
    EXPECT_TRUE(surface.IsBoxEmpty());
    EXPECT_FLOAT_EQ(surface.GetCellSize(), 0.05f);
    // With the box empty the request is taken as bounded.
    surface.SetCellSize(0.08f);
    EXPECT_FLOAT_EQ(surface.GetCellSize(), 0.08f);
}

TEST(WalkableSurface, AClonedRecordHasTheCellSizesButAnEmptyBox)
{
    auto mesh = Rectangle(0.0, 0.0, 3.0, 50.0);
    WalkableSurface surface(mesh.get());
    surface.SetMaxCellSize(0.2f);
    std::unique_ptr<WalkableSurface> clone(surface.Clone());
    EXPECT_FLOAT_EQ(clone->GetCellSize(), 0.075f);
    EXPECT_FLOAT_EQ(clone->GetMaxCellSize(), 0.2f);
    EXPECT_TRUE(clone->IsBoxEmpty());
    EXPECT_EQ(clone->GetObstacleMap(), nullptr);
}

}  // namespace
