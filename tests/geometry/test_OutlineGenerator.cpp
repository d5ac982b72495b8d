#include "GeneratorTestMeasures.h"

#include "core/Exception.h"
#include "geometry/BlockGeometryParameters.h"
#include "geometry/ColumnGeometryParameters.h"
#include "geometry/LShapeGeometryParameters.h"
#include "geometry/MeshExtrusion.h"
#include "geometry/OShapeGeometryParameters.h"
#include "geometry/RectangleGeometryParameters.h"
#include "geometry/TShapeGeometryParameters.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using generator_test::MeshPtr;

constexpr double kPi = 3.141592653589793;

// One row per drawn outline: the generator, the counts, the area seen from
// above and the extent in x and z. All lie at y = 0 and face up.
struct OutlineCase {
    const char* name;
    std::function<geometry::MeshGeometry*()> create;
    int vertices;
    int faces;
    double area;
    double minX, maxX, minZ, maxZ;
};

class OutlineGenerator : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineGenerator, CoversTheOutlineFacingUp)
{
    const OutlineCase& c = GetParam();
    MeshPtr mesh(c.create());
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetReferenceCount(), 0);
    EXPECT_EQ(mesh->GetVertexCount(), c.vertices);
    EXPECT_EQ(mesh->GetFaceCount(), c.faces);
    EXPECT_TRUE(generator_test::AllFacesUp(*mesh));
    EXPECT_NEAR(generator_test::UpwardArea(*mesh), c.area, 1e-9);
    const BoundingBox3d box = mesh->GetBoundingBoxd();
    EXPECT_NEAR(box.min.x, c.minX, 1e-9);
    EXPECT_NEAR(box.max.x, c.maxX, 1e-9);
    EXPECT_NEAR(box.min.z, c.minZ, 1e-9);
    EXPECT_NEAR(box.max.z, c.maxZ, 1e-9);
    EXPECT_EQ(box.min.y, 0.0);
    EXPECT_EQ(box.max.y, 0.0);
}

const double kOctagonArea = 8 * 0.5 * 100 * std::sin(2 * kPi / 8);
const double kRingArea = 8 * 0.5 * (100 - 4) * std::sin(2 * kPi / 8);
const double kOctagonReach = 10;  // corners lie on the axes

const OutlineCase kOutlineCases[] = {
    {"DefaultRectangle", [] { return RectangleGeometryParameters::S_GetDefault().CreateGeometry(); }, 4, 2, 100,
     -5, 5, -5, 5},
    {"LongRectangle", [] { return RectangleGeometryParameters(6, 2).CreateGeometry(); }, 4, 2, 12, -1, 1, -3, 3},
    // L: two arms of 10 x 4 sharing a 4 x 4 corner square
    {"DefaultL", [] { return LShapeGeometryParameters::S_GetDefault().CreateGeometry(); }, 6, 4, 64, -2, 8, -2, 8},
    {"ThinL", [] { return LShapeGeometryParameters(5, 3, 1).CreateGeometry(); }, 6, 4, 7, -0.5, 2.5, -0.5, 4.5},
    // T: a 10 x 4 bar and a 4 x 6 stem
    {"DefaultT", [] { return TShapeGeometryParameters::S_GetDefault().CreateGeometry(); }, 8, 6, 64, -5, 5, -6, 4},
    {"NarrowT", [] { return TShapeGeometryParameters(8, 6, 2, 1).CreateGeometry(); }, 8, 6, 20, -3, 3, -7, 1},
    // O: the disc shares its centre, the ring has two rings of corners
    {"DefaultDisc", [] { return OShapeGeometryParameters::S_GetDefault().CreateGeometry(); }, 9, 8, kOctagonArea,
     -kOctagonReach, kOctagonReach, -kOctagonReach, kOctagonReach},
    {"Ring", [] { return OShapeGeometryParameters(10, 2, 8).CreateGeometry(); }, 16, 16, kRingArea, -10, 10, -10,
     10},
};

INSTANTIATE_TEST_SUITE_P(Shapes, OutlineGenerator, ::testing::ValuesIn(kOutlineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutlineGeneratorO, FineDiscApproachesTheCircle)
{
    MeshPtr disc(OShapeGeometryParameters(2, 0, 720).CreateGeometry());
    EXPECT_EQ(disc->GetFaceCount(), 720);
    EXPECT_NEAR(generator_test::UpwardArea(*disc), kPi * 4, 1e-3);
}

TEST(OutlineGeneratorO, NoSegmentsGiveAnEmptyMesh)
{
    for (int32_t n : {0, -5}) {
        MeshPtr mesh(OShapeGeometryParameters(3, 1, n).CreateGeometry());
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->GetFaceCount(), 0) << n;
    }
}

TEST(OutlineGeneratorO, RefusesAnUnbuildableSegmentCount)
{
    // A count read from anywhere must not turn into billions of triangles.
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { OShapeGeometryParameters(3, 1, 1000000000).CreateGeometry(); },
        "Unable to generate a shape of 1000000000 segments: at most 100000 are allowed."));
    EXPECT_TRUE(qxtest::ThrowsWithMessage(
        [&] { ColumnGeometryParameters(3, 1, 0, 1000000000).CreateGeometry(); },
        "Unable to generate a shape of 1000000000 segments: at most 100000 are allowed."));
    MeshPtr largest(OShapeGeometryParameters(3, 0, BaseGeometryParameters::S_MaxGeneratedCount).CreateGeometry());
    EXPECT_EQ(largest->GetFaceCount(), BaseGeometryParameters::S_MaxGeneratedCount);
}

TEST(OutlineGeneratorBlock, DefaultBlockIsAClosedLiftedBox)
{
    MeshPtr block(BlockGeometryParameters::S_GetDefault().CreateGeometry());
    EXPECT_EQ(block->GetVertexCount(), 8);
    EXPECT_EQ(block->GetFaceCount(), 12);
    EXPECT_TRUE(generator_test::IsClosedAndConsistent(*block));
    EXPECT_NEAR(generator_test::SignedVolume(*block), 1.0, 1e-12);  // positive: faces point out
    const BoundingBox3d box = block->GetBoundingBoxd();
    EXPECT_DOUBLE_EQ(box.min.y, 0.02);
    EXPECT_DOUBLE_EQ(box.max.y, 1.02);
    EXPECT_DOUBLE_EQ(box.min.x, -0.5);
    EXPECT_DOUBLE_EQ(box.max.z, 0.5);
}

TEST(OutlineGeneratorBlock, WidthRunsAlongXAndLengthAlongZ)
{
    MeshPtr block(BlockGeometryParameters(2, 6, 3).CreateGeometry());
    const BoundingBox3d box = block->GetBoundingBoxd();
    EXPECT_DOUBLE_EQ(box.max.x - box.min.x, 2);
    EXPECT_DOUBLE_EQ(box.max.z - box.min.z, 6);
    EXPECT_DOUBLE_EQ(box.max.y, 3.02);
    EXPECT_NEAR(generator_test::SignedVolume(*block), 36.0, 1e-9);
}

TEST(OutlineGeneratorColumn, SolidAndHollowColumnsAreClosed)
{
    struct Case {
        ColumnGeometryParameters params;
        double volume;
    };
    const double solidArea = 16 * 0.5 * 0.25 * std::sin(2 * kPi / 16);
    const double ringArea = 16 * 0.5 * (1.0 - 0.25) * std::sin(2 * kPi / 16);
    const std::vector<Case> cases{
        {ColumnGeometryParameters::S_GetDefault(), 5 * solidArea},
        {ColumnGeometryParameters(2, 1, 0.5, 16), 2 * ringArea},
    };
    for (const Case& c : cases) {
        MeshPtr column(c.params.CreateGeometry());
        EXPECT_TRUE(generator_test::IsClosedAndConsistent(*column));
        EXPECT_NEAR(generator_test::SignedVolume(*column), c.volume, 1e-9);
        const BoundingBox3d box = column->GetBoundingBoxd();
        EXPECT_DOUBLE_EQ(box.min.y, 0.0);
        EXPECT_DOUBLE_EQ(box.max.y, c.params.height);
    }
}

TEST(OutlineGeneratorColumn, WithoutSegmentsTheFlatEmptyMeshComesBack)
{
    MeshPtr column(ColumnGeometryParameters(2, 1, 0, 0).CreateGeometry());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->GetFaceCount(), 0);
}

TEST(MeshExtrusion, OneClosedSolidPerConnectedGroup)
{
    // Two unit squares far apart, one facing down: both become closed boxes
    // along the offset.
    const std::vector<Tri3d> triangles{
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}}, {{0, 0, 0}, {1, 0, 1}, {1, 0, 0}},  // up
        {{5, 0, 0}, {6, 0, 1}, {5, 0, 1}}, {{5, 0, 0}, {6, 0, 0}, {6, 0, 1}},  // down
    };
    const geometry::MeshGeometry flat(triangles, 1e-6);
    auto solids = geometry::ExtrudeFaces(flat, {0, 1, 2, 3, 3, 99, -1}, Vec3d(0, 2, 0));
    ASSERT_EQ(solids.size(), 2u);
    for (const auto& solid : solids) {
        EXPECT_EQ(solid->GetFaceCount(), 12);
        EXPECT_TRUE(generator_test::IsClosedAndConsistent(*solid));
        EXPECT_NEAR(generator_test::SignedVolume(*solid), 2.0, 1e-12);
    }
    EXPECT_TRUE(geometry::ExtrudeFaces(flat, {}, Vec3d(0, 1, 0)).empty());
}

}  // namespace
