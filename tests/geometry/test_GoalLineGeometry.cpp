#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/Tri3d.h"
#include "geometry/GoalLineGeometry.h"
#include "geometry/MeshGeometry.h"

using geometry::MeshGeometry;
namespace goal = geometry::goal;

namespace {

// A flat rectangle at height y, x in [x0, x1], z in [z0, z1].
MeshGeometry Rectangle(double x0, double x1, double z0, double z1, double y = 0.0)
{
    const Vec3d a(x0, y, z0), b(x1, y, z0), c(x1, y, z1), d(x0, y, z1);
    return MeshGeometry({Tri3d(a, d, c), Tri3d(a, c, b)}, 1e-6);
}

// A straight ramp 1.5 m wide with 0.5 m landings, rising 0.5 m over 6 m.
MeshGeometry Ramp()
{
    const Vec3d a1(-0.75, 0.02, -3.5), a2(-0.75, 0.02, -3), a3(0.75, 0.02, -3), a4(0.75, 0.02, -3.5);
    const Vec3d c1(-0.75, 0.52, 3), c2(-0.75, 0.52, 3.5), c3(0.75, 0.52, 3.5), c4(0.75, 0.52, 3);
    return MeshGeometry({Tri3d(a1, a2, a3), Tri3d(a1, a3, a4), Tri3d(a2, c1, c4), Tri3d(a2, c4, a3),
                         Tri3d(c1, c2, c3), Tri3d(c1, c3, c4)},
                        1e-6);
}

Vec3d Vertex(const MeshGeometry& mesh, int index)
{
    return mesh.GetVertices().at(static_cast<size_t>(index));
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

}  // namespace

TEST(GoalLineGeometry, RectangularCornerInsetsAlongAndIntoTheSurface)
{
    const MeshGeometry mesh = Rectangle(-2.0, 2.0, -0.5, 0.5);
    const int a = mesh.GetNearestVertexIndex(Vec3d(2.0, 0.0, -0.5));
    const int b = mesh.GetNearestVertexIndex(Vec3d(-2.0, 0.0, -0.5));
    // Walking from a to b (towards -x) the surface lies on the +z side, the
    // side of up x d.
    const LineSeg3d line = goal::BuildGoalLine(mesh, a, b);
    ExpectNear(line.start, Vec3d(1.8, 0.01, -0.3));
    ExpectNear(line.end, Vec3d(-1.8, 0.01, -0.3));
    EXPECT_NEAR(line.GetLength() + 0.4, 4.0, 1e-9);

    const LineSeg3d none = goal::BuildGoalLine(mesh, a, 17);
    EXPECT_EQ(none.start, Vec3d());
    EXPECT_EQ(none.end, Vec3d());
}

TEST(GoalLineGeometry, FlatElementWithoutStoredPointsUsesItsLongEdges)
{
    const MeshGeometry mesh = Rectangle(-2.0, 2.0, -0.5, 0.5);
    const auto corners = goal::ComputeGoalCorners(mesh, {}, true);
    ASSERT_TRUE(corners.has_value());
    std::vector<int> indices(corners->begin(), corners->end());
    // Ball and box lines run along x on opposite long edges.
    const Vec3d p0 = Vertex(mesh, indices[0]), p1 = Vertex(mesh, indices[1]);
    const Vec3d p2 = Vertex(mesh, indices[2]), p3 = Vertex(mesh, indices[3]);
    EXPECT_DOUBLE_EQ(std::fabs(p1.x - p0.x), 4.0);
    EXPECT_DOUBLE_EQ(p0.z, p1.z);
    EXPECT_DOUBLE_EQ(p2.z, p3.z);
    EXPECT_DOUBLE_EQ(std::fabs(p2.z - p0.z), 1.0);
    // Already in normal form: nothing to exchange.
    EXPECT_FALSE(goal::NormaliseGoalWinding(mesh, indices, false));
    const LineSeg3d ball = goal::BuildGoalLine(mesh, indices[0], indices[1]);
    const LineSeg3d box = goal::BuildGoalLine(mesh, indices[2], indices[3]);
    EXPECT_NEAR(ball.GetLength() + 0.4, 4.0, 1e-9);
    EXPECT_NEAR(box.GetLength() + 0.4, 4.0, 1e-9);
}

TEST(GoalLineGeometry, WindingIsNormalisedSoTheSurfaceLiesLeftOfEachLine)
{
    const MeshGeometry mesh = Rectangle(0.0, 1.0, 0.0, 3.0);
    const int c00 = mesh.GetNearestVertexIndex(Vec3d(0, 0, 0));
    const int c10 = mesh.GetNearestVertexIndex(Vec3d(1, 0, 0));
    const int c13 = mesh.GetNearestVertexIndex(Vec3d(1, 0, 3));
    const int c03 = mesh.GetNearestVertexIndex(Vec3d(0, 0, 3));
    // Both lines wound the wrong way round.
    std::vector<int> indices = {c00, c10, c13, c03};
    EXPECT_TRUE(goal::NormaliseGoalWinding(mesh, indices, false));
    EXPECT_EQ(indices, (std::vector<int>{c10, c00, c03, c13}));
    EXPECT_FALSE(goal::NormaliseGoalWinding(mesh, indices, false));

    const Vec3d up(0, 1, 0);
    for (auto [i, j] : {std::pair<int, int>{0, 1}, std::pair<int, int>{2, 3}}) {
        const LineSeg3d line = goal::BuildGoalLine(mesh, indices[static_cast<size_t>(i)],
                                                   indices[static_cast<size_t>(j)]);
        const Vec3d centre(0.5, 0.0, 1.5);
        EXPECT_GT((centre - line.Midpoint()).Dot(up.Cross(line.end - line.start)), 0.0);
    }

    std::vector<int> three = {c00, c10, c13};
    EXPECT_FALSE(goal::NormaliseGoalWinding(mesh, three, false));
}

TEST(GoalLineGeometry, RampCornersLieAtTheOuterEdgesOfItsLandings)
{
    const MeshGeometry mesh = Ramp();
    const std::array<Vec3d, 4> expected = {Vec3d(0.75, 0.02, -3.5), Vec3d(-0.75, 0.02, -3.5),
                                           Vec3d(-0.75, 0.52, 3.5), Vec3d(0.75, 0.52, 3.5)};
    const auto corners = goal::ComputeGoalCorners(mesh, {}, false);
    ASSERT_TRUE(corners.has_value());
    for (size_t k = 0; k < 4; ++k)
        ExpectNear(Vertex(mesh, (*corners)[k]), expected[k]);

    // Stored points that put the ball end at the top keep it there.
    const std::vector<Vec3d> upperBall = {Vec3d(-0.55, 0.53, 3.3), Vec3d(0.55, 0.53, 3.3), Vec3d(0.55, 0.03, -3.3),
                                          Vec3d(-0.55, 0.03, -3.3)};
    const auto flipped = goal::ComputeGoalCorners(mesh, upperBall, false);
    ASSERT_TRUE(flipped.has_value());
    EXPECT_DOUBLE_EQ(Vertex(mesh, (*flipped)[0]).y, 0.52);
    EXPECT_DOUBLE_EQ(Vertex(mesh, (*flipped)[1]).y, 0.52);
    EXPECT_DOUBLE_EQ(Vertex(mesh, (*flipped)[2]).y, 0.02);
    EXPECT_DOUBLE_EQ(Vertex(mesh, (*flipped)[3]).y, 0.02);
}

TEST(GoalLineGeometry, SlopeWithoutLandingHasNoLandingCorners)
{
    // A plain incline: no face at its lowest vertex is within half the slope
    // of level.
    const Vec3d a(-0.5, 0.0, 0.0), b(0.5, 0.0, 0.0), c(0.5, 2.0, 4.0), d(-0.5, 2.0, 4.0);
    const MeshGeometry mesh({Tri3d(a, d, c), Tri3d(a, c, b)}, 1e-6);
    const double slope = std::asin(2.0 / std::sqrt(1.0 + 4.0 + 16.0));
    EXPECT_EQ(goal::LandingCorners(mesh, slope, Vec3d(0, -1, 0)), (std::pair<int, int>{-1, -1}));

    // It falls back to the flat corners: the goal lines span its width.
    const auto corners = goal::ComputeGoalCorners(mesh, {}, false);
    ASSERT_TRUE(corners.has_value());
    for (int index : *corners)
        EXPECT_GE(index, 0);
}

TEST(GoalLineGeometry, RecoveredCornersUndoTheInsets)
{
    const MeshGeometry mesh = Rectangle(-2.0, 2.0, -0.5, 0.5);
    const std::vector<Vec3d> points = {Vec3d(1.8, 0.01, -0.3), Vec3d(-1.8, 0.01, -0.3), Vec3d(-1.8, 0.01, 0.3),
                                       Vec3d(1.8, 0.01, 0.3)};
    const std::array<int, 4> corners = goal::RecoverCorners(mesh, points, 0.2, 0.2);
    ExpectNear(Vertex(mesh, corners[0]), Vec3d(2.0, 0.0, -0.5));
    ExpectNear(Vertex(mesh, corners[1]), Vec3d(-2.0, 0.0, -0.5));
    ExpectNear(Vertex(mesh, corners[2]), Vec3d(-2.0, 0.0, 0.5));
    ExpectNear(Vertex(mesh, corners[3]), Vec3d(2.0, 0.0, 0.5));
}

TEST(GoalLineGeometry, TopSurfaceLeavesCoveredAndSteepFacesOut)
{
    // A slab 0.2 m thick: top faces up, bottom faces down, sides vertical.
    const Vec3d l0(0, 0, 0), l1(1, 0, 0), l2(1, 0, 1), l3(0, 0, 1);
    const Vec3d h0(0, 0.2, 0), h1(1, 0.2, 0), h2(1, 0.2, 1), h3(0, 0.2, 1);
    const MeshGeometry slab({Tri3d(h0, h3, h2), Tri3d(h0, h2, h1), Tri3d(l0, l1, l2), Tri3d(l0, l2, l3),
                             Tri3d(l0, h0, h1), Tri3d(l0, h1, l1)},
                            1e-6);
    const auto top = goal::ExtractTopSurface(slab);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetFaceCount(), 2);
    for (const Vec3d& v : top->GetVertices())
        EXPECT_DOUBLE_EQ(v.y, 0.2);

    const MeshGeometry wall({Tri3d(l0, h0, h1), Tri3d(l0, h1, l1)}, 1e-6);
    EXPECT_EQ(goal::ExtractTopSurface(wall), nullptr);
}

TEST(GoalLineGeometry, SegmentHitsMeetBothSidesOfAFace)
{
    const MeshGeometry mesh = Rectangle(0.0, 1.0, 0.0, 1.0, 0.5);
    const auto down = goal::NearestSegmentHit(mesh, Vec3d(0.5, 1.0, 0.5), Vec3d(0.5, 0.0, 0.5));
    ASSERT_TRUE(down.has_value());
    EXPECT_NEAR(*down, 0.5, 1e-12);
    EXPECT_TRUE(goal::NearestSegmentHit(mesh, Vec3d(0.5, 0.0, 0.5), Vec3d(0.5, 1.0, 0.5)).has_value());
    EXPECT_FALSE(goal::NearestSegmentHit(mesh, Vec3d(0.5, 1.0, 0.5), Vec3d(0.5, 0.6, 0.5)).has_value());
    EXPECT_FALSE(goal::NearestSegmentHit(mesh, Vec3d(1.5, 1.0, 0.5), Vec3d(1.5, 0.0, 0.5)).has_value());
}
