#include "core/Exception.h"
#include "core/xml/Group.h"
#include "geometry/LineGeometryParameters.h"
#include "geometry/PipeGeometry.h"
#include "geometry/SnakeGeometryParameters.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct PipeDeleter {
    void operator()(geometry::PipeGeometry* pipe) const { delete pipe; }
};
using PipePtr = std::unique_ptr<geometry::PipeGeometry, PipeDeleter>;

void ExpectPoints(const geometry::PipeGeometry& pipe, const std::vector<Vec3d>& expected)
{
    const auto& points = pipe.GetVertices();
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-12) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-12) << i;
        EXPECT_NEAR(points[i].z, expected[i].z, 1e-12) << i;
    }
}

TEST(LineGenerator, DefaultLineIsAPipeAlongZ)
{
    PipePtr line(LineGeometryParameters::S_GetDefault().CreateGeometry());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetReferenceCount(), 0);
    ExpectPoints(*line, {{0, 0.02, -1}, {0, 0.02, 1}});
    EXPECT_EQ(line->GetEdgeRadius(), 0.05);
    EXPECT_EQ(line->GetVertexRadius(), 0.1);
    EXPECT_DOUBLE_EQ(line->GetTotalLength(), 2.0);
    // Bounds are padded by the larger radius.
    const BoundingBox3d box = line->GetBoundingBoxd();
    EXPECT_DOUBLE_EQ(box.min.z, -1.1);
    EXPECT_DOUBLE_EQ(box.max.x, 0.1);
    EXPECT_EQ(line->GetTypeName(), "PipeGeometry");
}

TEST(LineGenerator, SnakeZigzagsAcrossTheWidth)
{
    PipePtr snake(SnakeGeometryParameters::S_GetDefault().CreateGeometry());
    ExpectPoints(*snake, {{0, 0.02, -3}, {0, 0.02, 3}, {1, 0.02, 3}, {1, 0.02, -3},
                          {2, 0.02, -3}, {2, 0.02, 3}, {3, 0.02, 3}, {3, 0.02, -3}});
    // Four full-width strokes and three 1 m steps.
    EXPECT_DOUBLE_EQ(snake->GetTotalLength(), 4 * 6 + 3 * 1);

    PipePtr straight(SnakeGeometryParameters(3, 6, 0).CreateGeometry());
    ExpectPoints(*straight, {{0, 0.02, -3}, {0, 0.02, 3}});

    PipePtr five(SnakeGeometryParameters(10, 2, 5).CreateGeometry());
    EXPECT_EQ(five->GetVertices().size(), 12u);
    EXPECT_DOUBLE_EQ(five->GetVertices().back().x, 10.0);
}

TEST(LineGenerator, SnakeRefusesAnUnbuildableTurnCount)
{
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { SnakeGeometryParameters(3, 6, 2000000000).CreateGeometry(); },
        "Unable to generate a line of 2000000000 turns: at most 100000 are allowed."));
}

TEST(LineGenerator, PipeReachIncludesItsRadii)
{
    // Thin vertex spheres, so the cylinder decides the reach from its middle.
    const geometry::PipeGeometry pipe({{0, 0, 0}, {4, 0, 0}}, 0.5, 0.01);
    // From the middle, the far rims of the end discs: sqrt(2^2 + 0.5^2).
    EXPECT_NEAR(pipe.GetFurthestDistanceFromPoint(Vec3d(2, 0, 0)), std::sqrt(4.25), 1e-12);
    EXPECT_NEAR(pipe.GetFurthestSignedDistanceInDirection(Vec3d(0, 1, 0)), 0.5, 1e-12);
    EXPECT_NEAR(pipe.GetFurthestSignedDistanceInDirection(Vec3d(1, 0, 0)), 4.01, 1e-12);
    const geometry::ComponentList firstVertex{geometry::ComponentID(-1, 2, -1, 0)};
    EXPECT_NEAR(pipe.GetFurthestDistanceFromPoint(Vec3d(2, 0, 0), firstVertex), 2.01, 1e-12);
    EXPECT_EQ(geometry::PipeGeometry().GetFurthestDistanceFromPoint(Vec3d()),
              -std::numeric_limits<double>::infinity());
}

TEST(LineGenerator, PipeXmlRoundTrip)
{
    const geometry::PipeGeometry pipe({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}, 0.25, 0.75);
    xml::Group group("Geometry");
    ASSERT_TRUE(pipe.WriteXml(&group));
    geometry::PipeGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.IsEqual(&pipe, 1e-12));
    EXPECT_TRUE(read.HasSameStructure(&pipe));
    EXPECT_EQ(read.GetEdgeRadius(), 0.25);
    EXPECT_EQ(read.GetVertexRadius(), 0.75);
}

}  // namespace
