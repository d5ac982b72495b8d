#include "GeneratorTestMeasures.h"

#include "core/Exception.h"
#include "geometry/SpiralGeometryParameters.h"
#include "geometry/SpiralSegmentGeometryParameters.h"
#include "geometry/StraightRunGeometryParameters.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using generator_test::MeshPtr;

constexpr double kPi = 3.141592653589793;
constexpr double kDeg = kPi / 180.0;

TEST(StairRunGeneratorStraight, DefaultRunIsARampBetweenLandings)
{
    const StraightRunGeometryParameters run = StraightRunGeometryParameters::S_GetDefault();
    EXPECT_DOUBLE_EQ(run.GetSlopeRadians(), 30 * kDeg);
    MeshPtr mesh(run.CreateGeometry());
    EXPECT_EQ(mesh->GetVertexCount(), 8);
    EXPECT_EQ(mesh->GetFaceCount(), 6);
    EXPECT_TRUE(generator_test::AllFacesUp(*mesh));
    const BoundingBox3d box = mesh->GetBoundingBoxd();
    EXPECT_DOUBLE_EQ(box.min.z, -2.75);
    EXPECT_DOUBLE_EQ(box.max.z, 2.75);
    EXPECT_DOUBLE_EQ(box.min.x, -0.75);
    EXPECT_DOUBLE_EQ(box.max.x, 0.75);
    EXPECT_DOUBLE_EQ(box.min.y, 0.02);
    EXPECT_NEAR(box.max.y, std::tan(30 * kDeg) * 4.5 + 0.02, 1e-12);
    EXPECT_NEAR(box.max.y, 2.618, 1e-3);
    // Seen from above it covers the run and both landings.
    EXPECT_NEAR(generator_test::UpwardArea(*mesh), 1.5 * 5.5, 1e-9);
}

TEST(StairRunGeneratorStraight, SlopesUpAndDownStayFacingUp)
{
    for (double slope : {0.0, 10.0, -45.0, 89.0}) {
        MeshPtr mesh(StraightRunGeometryParameters(6, 2, 1, slope).CreateGeometry());
        EXPECT_TRUE(generator_test::AllFacesUp(*mesh)) << slope;
        const BoundingBox3d box = mesh->GetBoundingBoxd();
        EXPECT_DOUBLE_EQ(box.max.z - box.min.z, 7.0) << slope;
        if (slope == 0.0) {
            EXPECT_DOUBLE_EQ(box.min.y, 0.02);
            EXPECT_DOUBLE_EQ(box.max.y, 0.02);
        }
    }
}

// Spiral segmentation: the sweep decides the segments (at most 270 degrees)
// and each segment's steps (at most 15 degrees).
struct SpiralCase {
    double sweepDegrees;
    int segments;
    int steps;  // per segment
};

class StairRunGeneratorSpiral : public ::testing::TestWithParam<SpiralCase> {};

TEST_P(StairRunGeneratorSpiral, SegmentsAndStepsFollowTheSweep)
{
    const SpiralCase& c = GetParam();
    const SpiralGeometryParameters spiral(3, 0.5, 3, c.sweepDegrees);
    ASSERT_EQ(spiral.GetSegmentCount(), c.segments);
    EXPECT_NEAR(spiral.GetSegmentSweep(), c.sweepDegrees * kDeg / c.segments, 1e-12);
    EXPECT_NEAR(spiral.GetSegmentRise(), 3.0 / c.segments, 1e-12);
    double coveredSweep = 0.0;
    for (int k = 0; k < c.segments; ++k) {
        const SpiralSegmentGeometryParameters segment(k, spiral);
        EXPECT_EQ(segment.stepCount, c.steps);
        EXPECT_DOUBLE_EQ(segment.startLanding, k == 0 ? 0.5 : 0.2);
        EXPECT_DOUBLE_EQ(segment.endLanding, k + 1 == c.segments ? 0.5 : 0.2);
        coveredSweep += segment.stepSweep * segment.stepCount;
        MeshPtr mesh(spiral.CreateSegmentGeometry(k));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->GetVertexCount(), 2 * c.steps + 6);
        EXPECT_EQ(mesh->GetFaceCount(), 2 * c.steps + 4);
        EXPECT_TRUE(generator_test::AllFacesUp(*mesh));
        const BoundingBox3d box = mesh->GetBoundingBoxd();
        EXPECT_NEAR(box.min.y, k * 3.0 / c.segments, 1e-12);
        EXPECT_NEAR(box.max.y, (k + 1) * 3.0 / c.segments, 1e-12);
    }
    EXPECT_NEAR(coveredSweep, c.sweepDegrees * kDeg, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, StairRunGeneratorSpiral,
                         ::testing::Values(SpiralCase{360, 2, 12}, SpiralCase{90, 1, 6}, SpiralCase{270, 1, 18},
                                           SpiralCase{271, 2, 10}, SpiralCase{1080, 4, 18}),
                         [](const ::testing::TestParamInfo<SpiralCase>& info) {
                             return "Sweep" + std::to_string(static_cast<int>(info.param.sweepDegrees));
                         });

TEST(StairRunGeneratorSpiralMesh, DefaultSpiralSegmentZero)
{
    SpiralGeometryParameters spiral = SpiralGeometryParameters::S_GetDefault();
    ASSERT_EQ(spiral.GetSegmentCount(), 2);
    const SpiralSegmentGeometryParameters segment(0, spiral);
    EXPECT_EQ(segment.stepCount, 12);
    EXPECT_NEAR(segment.stepSweep, 15 * kDeg, 1e-12);
    EXPECT_NEAR(segment.stepRise, 0.125, 1e-12);
    MeshPtr mesh(spiral.CreateSegmentGeometry(0));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetVertexCount(), 30);
    EXPECT_EQ(mesh->GetFaceCount(), 28);
    // The start landing runs back from angle 0 (on +z) along -x, flat.
    const auto& v = mesh->GetVertices();
    EXPECT_NEAR(v[0].x, -0.5, 1e-12);
    EXPECT_NEAR(v[0].z, 0.5, 1e-12);
    EXPECT_NEAR(v[1].x, -0.5, 1e-12);
    EXPECT_NEAR(v[1].z, 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(v[0].y, 0.0);
    // Half a turn: the end lies on -z at the segment's rise.
    EXPECT_NEAR(v[26].z, -0.5, 1e-12);
    EXPECT_NEAR(v[27].z, -3.0, 1e-12);
    EXPECT_NEAR(v[27].y, 1.5, 1e-12);
    // The end landing (0.2) continues along the travel direction, -x at angle pi.
    EXPECT_NEAR(v[29].x, -0.2, 1e-12);
    EXPECT_NEAR(v[29].y, 1.5, 1e-12);
    // Seen from above: half an annulus of the helix plus two landing strips.
    const double helixArea = 0.5 * kPi * (9.0 - 0.25) * std::sin(15 * kDeg) / (15 * kDeg);
    EXPECT_NEAR(generator_test::UpwardArea(*mesh), helixArea + 2.5 * 0.7, 1e-9);
}

TEST(StairRunGeneratorSpiralMesh, NoMeshBeforeTheCountIsCachedOrOutOfRange)
{
    const SpiralGeometryParameters spiral(3, 0.5, 3, 360);
    EXPECT_EQ(spiral.CreateSegmentGeometry(0), nullptr);
    ASSERT_EQ(spiral.GetSegmentCount(), 2);
    MeshPtr first(spiral.CreateSegmentGeometry(0));
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(spiral.CreateSegmentGeometry(2), nullptr);
    EXPECT_EQ(spiral.CreateSegmentGeometry(-1), nullptr);
    const SpiralSegmentGeometryParameters beyond(2, spiral);
    EXPECT_EQ(beyond.stepCount, 0);
    EXPECT_EQ(beyond.endAngle, 0.0);
}

TEST(StairRunGeneratorSpiralMesh, NegativeSweepTravelsTheOtherWay)
{
    const SpiralGeometryParameters spiral(2, 1, 2, -180);
    ASSERT_EQ(spiral.GetSegmentCount(), 1);
    const SpiralSegmentGeometryParameters segment(0, spiral);
    EXPECT_EQ(segment.stepCount, 12);
    EXPECT_LT(segment.stepSweep, 0.0);
    MeshPtr mesh(spiral.CreateSegmentGeometry(0));
    const auto& v = mesh->GetVertices();
    // Travel at angle 0 is -x: the start landing lies behind, at +x.
    EXPECT_NEAR(v[0].x, 0.5, 1e-12);
    EXPECT_NEAR(v[0].z, 1.0, 1e-12);
    // Angle -pi/2 after 6 steps lies on -x.
    EXPECT_NEAR(v[2 + 2 * 6].x, -1.0, 1e-12);
    // At the end (angle -pi, on -z) travel is +x: the landing lies beyond, at +x.
    const size_t last = v.size() - 2;
    EXPECT_NEAR(v[last].x, 0.5, 1e-12);
    EXPECT_NEAR(v[last].z, -1.0, 1e-12);
}

TEST(StairRunGeneratorSpiralMesh, CachesKeepTheirFirstValues)
{
    SpiralGeometryParameters spiral(3, 0.5, 3, 90);
    EXPECT_EQ(spiral.GetSegmentCount(), 1);
    spiral.sweepAngle = 720;
    EXPECT_EQ(spiral.GetSegmentCount(), 1);
    EXPECT_NEAR(spiral.GetSegmentSweep(), 720 * kDeg, 1e-12);  // sweep computed late, from the new value
}

TEST(StairRunGeneratorSpiralMesh, ZeroOrNaNSweepGivesNoSegment)
{
    for (double sweep : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        const SpiralGeometryParameters spiral(3, 0.5, 3, sweep);
        EXPECT_EQ(spiral.GetSegmentCount(), 0);
        EXPECT_EQ(spiral.CreateSegmentGeometry(0), nullptr);
        const SpiralSegmentGeometryParameters segment(0, spiral);
        EXPECT_EQ(segment.stepCount, 0);
    }
}

TEST(StairRunGeneratorSpiralMesh, RefusesUnbuildableCounts)
{
    // Billions of turns would be billions of segments.
    const SpiralGeometryParameters huge(3, 0.5, 3, 1e12);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { huge.GetSegmentCount(); },
                                          "that many segments: at most 100000 are allowed"));
    const SpiralGeometryParameters infinite(3, 0.5, 3, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { infinite.GetSegmentCount(); },
                                          "that many segments: at most 100000 are allowed"));

    // A count cached for 90 degrees and a sweep changed to 1e9 degrees before
    // the segment sweep was read: one segment would need ~7e7 steps.
    SpiralGeometryParameters stale(3, 0.5, 3, 90);
    ASSERT_EQ(stale.GetSegmentCount(), 1);
    stale.sweepAngle = 1e9;
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { SpiralSegmentGeometryParameters(0, stale); },
                                          "that many steps: at most 100000 are allowed"));
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { stale.CreateSegmentGeometry(0); },
                                          "that many steps: at most 100000 are allowed"));
}

}  // namespace
