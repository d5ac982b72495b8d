// Sloped circulation elements: rise angles, the factor table, ramps and stairs.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/Log.h"
#include "attributes/Attribute.h"
#include "core/Tri3d.h"
#include "model/scene/Body.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/CEActorAttr.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/actors/VerticalCEActorAttr.h"
#include "model/actors/WalkableActorAttr.h"
#include "tests/support/GlobalLogCapture.h"

namespace {

constexpr double kPi = 3.141592653589793;

float Radians(double degrees)
{
    return static_cast<float>(degrees * kPi / 180.0);
}

void UseCustomAngle(VerticalCEActor& element, double degrees)
{
    element.FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleUseCustom::TypeId())->SetValue<bool>(true);
    element.FindAttributeForUpdate(VerticalCEActorAttr::RiseAngleDegree::TypeId())->SetValue<double>(degrees);
}

Vec3d Vertex(const CEActor& element, int index)
{
    return element.GetBody()->GetFirstGeometry()->AsMeshGeometry()->GetVertices().at(static_cast<size_t>(index));
}

}  // namespace

TEST(VerticalCEActor, NewRampHasItsLandingsAsGoalEnds)
{
    RampActor ramp;
    EXPECT_EQ(ramp.GetActorType(), 5);
    EXPECT_TRUE(ramp.GetAttributeData(WalkableActorAttr::IsIgnoreBarriers::TypeId()).GetBool());
    EXPECT_EQ(ramp.GetDirection(), static_cast<int>(qx::CEDirection::Bidirectional));
    EXPECT_DOUBLE_EQ(ramp.GetAttributeData(WalkableActorAttr::LocalMaxSpeedUp::TypeId()).GetDouble(), 1.0);
    EXPECT_DOUBLE_EQ(ramp.GetAttributeData(WalkableActorAttr::LocalMaxSpeedDown::TypeId()).GetDouble(), 1.0);
    EXPECT_FALSE(ramp.GetBody()->HasAttribute(CEActorAttr::GoalLineTransposed::TypeId()));
    const geometry::MeshGeometry* mesh = ramp.GetBody()->GetFirstGeometry()->AsMeshGeometry();
    EXPECT_EQ(mesh->GetFaceCount(), 6);
    const BoundingBox3d box = mesh->GetBoundingBoxd();
    EXPECT_DOUBLE_EQ(box.max.y - box.min.y, 0.5);

    const std::vector<int> goal =
        ramp.GetBody()->GetAttributeOrDefault(CEActorAttr::GoalVertexIndices::TypeId()).GetVectorIntCopy();
    ASSERT_EQ(goal.size(), 4u);
    const Vec3d corners[] = {Vec3d(0.75, 0.02, -3.5), Vec3d(-0.75, 0.02, -3.5), Vec3d(-0.75, 0.52, 3.5),
                             Vec3d(0.75, 0.52, 3.5)};
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(Vertex(ramp, goal[k]), corners[k]) << k;
}

TEST(VerticalCEActor, NewStairRisesFromItsLowProbesToItsHighOnes)
{
    StairActor stair;
    EXPECT_EQ(stair.GetActorType(), 6);
    EXPECT_EQ(stair.GetLevelOfServiceKind(), 1);
    EXPECT_TRUE(stair.GetAttributeData(WalkableActorAttr::IsIgnoreBarriers::TypeId()).GetBool());
    EXPECT_EQ(stair.GetDirection(), static_cast<int>(qx::CEDirection::Bidirectional));
    const LineSeg3d ball = stair.GetBallGoalLine();
    const LineSeg3d box = stair.GetBoxGoalLine();
    EXPECT_LT(ball.start.y, 0.1);
    EXPECT_GT(box.start.y, 2.5);
    // Rise 2.598 over a run of 4.5 between the landings, less the insets.
    const double expected = std::atan((box.start.y - ball.start.y) / (std::fabs(box.start.z - ball.start.z) - 0.4));
    EXPECT_NEAR(stair.GetRiseAngle(), expected, 1e-5);
    EXPECT_TRUE(stair.IsInclined());
}

TEST(VerticalCEActor, RiseAngleFromGoalLinesOrUserDegrees)
{
    // Landings 0.5 m long around a slope rising 1 m: the goal lines lie 3 m
    // apart horizontally and 1 m in height, so the run is 3 - 0.4.
    RampActor ramp;
    const Vec3d l0(-0.5, 0, -0.5), l1(-0.5, 0, 0), l2(0.5, 0, 0), l3(0.5, 0, -0.5);
    const Vec3d u0(-0.5, 1, 2.4), u1(-0.5, 1, 2.9), u2(0.5, 1, 2.9), u3(0.5, 1, 2.4);
    ramp.ResetGeometry(new geometry::MeshGeometry({Tri3d(l0, l1, l2), Tri3d(l0, l2, l3), Tri3d(l1, u0, u3),
                                                   Tri3d(l1, u3, l2), Tri3d(u0, u1, u2), Tri3d(u0, u2, u3)},
                                                  1e-6));
    EXPECT_NEAR(ramp.GetRiseAngle(), std::atan(1.0 / 2.6), 1e-5);
    EXPECT_NEAR(ramp.GetRiseAngle() * 180.0 / kPi, 21.04, 0.01);

    // Level goal lines give a level element.
    RampActor flat;
    flat.ResetGeometry(new geometry::MeshGeometry({Tri3d(l0, l1, l2), Tri3d(l0, l2, l3)}, 1e-6));
    EXPECT_NEAR(flat.GetRiseAngle(), 0.0f, 1e-6);
    EXPECT_FALSE(flat.IsInclined());

    RampActor custom;
    EXPECT_FALSE(custom.GetAttributeData(VerticalCEActorAttr::RiseAngleUseCustom::TypeId()).GetBool());
    EXPECT_DOUBLE_EQ(custom.GetAttributeData(VerticalCEActorAttr::RiseAngleDegree::TypeId()).GetDouble(), 36.8);
    UseCustomAngle(custom, 36.8);
    EXPECT_NEAR(custom.GetRiseAngle(), 0.642281f, 1e-6);
    UseCustomAngle(custom, 5.0);
    EXPECT_FALSE(custom.IsInclined());
    UseCustomAngle(custom, 5.01);
    EXPECT_TRUE(custom.IsInclined());
    UseCustomAngle(custom, -6.0);
    EXPECT_TRUE(custom.IsInclined());
}

TEST(VerticalCEActor, ElementWithoutGoalLinesIsLevelAndSaysSo)
{
    RampActor ramp;
    ramp.GetBody()->SetAttributeDataValue<std::vector<int>>(CEActorAttr::GoalVertexIndices::TypeId(), {1, 2, 3});
    qxtest::GlobalLogCapture log(zr::kLogError);
    ramp.SetName("Ramp 7");
    EXPECT_EQ(ramp.GetRiseAngle(), 0.0f);
    EXPECT_NE(log.Text().find("Ramp 7 does not have valid goal lines."), std::string::npos);
}

TEST(VerticalCEActor, SlopeKindsSeparationAndInterpolation)
{
    EXPECT_EQ(VerticalCEActor::ClassifySlopeKinds(Radians(4.99), 2.0, 0.0), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(VerticalCEActor::ClassifySlopeKinds(Radians(-20.0), 2.0, 0.0), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(VerticalCEActor::ClassifySlopeKinds(Radians(5.01), 2.0, 0.0), (std::pair<int, int>{3, 4}));
    EXPECT_EQ(VerticalCEActor::ClassifySlopeKinds(Radians(5.01), 0.0, 2.0), (std::pair<int, int>{4, 3}));

    RampActor ramp;
    EXPECT_FLOAT_EQ(ramp.ComputeSeparationDistance(0.0f), 5.0f);
    EXPECT_NEAR(ramp.ComputeSeparationDistance(0.642281f), 1.67091f, 1e-4);
    EXPECT_FLOAT_EQ(ramp.GetEchoRange(), 5.0f);

    const float cases[][2] = {{-1, 1.0f}, {5, 0.75f}, {15, 0.375f}, {30, 0.25f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ramp.Interpolate3(c[0], 0, 10, 20, 1, 0.5f, 0.25f), c[1]) << c[0];
}

TEST(VerticalCEActor, RampSpeedFactorsFallWithTheSlope)
{
    RampActor ramp;
    const struct {
        int standard;
        double degrees;
        float factor;
    } cases[] = {
        {0, 3, 1.0f}, {0, 7, 0.885f}, {1, 10, 0.885f}, {0, 15, 0.8175f}, {1, 25, 0.75f}, {2, 7, 1.0f}, {2, 25, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ramp.ComputeFactorA(c.standard, Radians(c.degrees)), c.factor, 1e-4)
            << c.standard << " " << c.degrees;
    // The breakpoint itself (5 degrees as the ramp stores it) is still level.
    EXPECT_FLOAT_EQ(ramp.ComputeFactorA(1, 0.0872660f), 1.0f);
    // The ramp keeps the base answers for move state 4 and the constants.
    EXPECT_FLOAT_EQ(ramp.ComputeFactorB(0, Radians(15)), 1.0f);
    EXPECT_FLOAT_EQ(ramp.ComputeLimit(2, Radians(15)), 1.4f);
    EXPECT_FLOAT_EQ(ramp.ComputeLimit(1, Radians(15)), 1.0f);
}

TEST(VerticalCEActor, StairFactorsFollowEmpiricalAndPd7974Values)
{
    StairActor stair;
    for (int standard : {0, 1}) {
        EXPECT_NEAR(stair.ComputeFactorA(standard, Radians(20)), 0.426415f, 1e-6);
        EXPECT_NEAR(stair.ComputeFactorB(standard, Radians(20)), 0.573585f, 1e-6);
        EXPECT_NEAR(stair.ComputeFactorA(standard, Radians(40)), 0.377358f, 1e-6);
        EXPECT_NEAR(stair.ComputeFactorB(standard, Radians(40)), 0.498113f, 1e-6);
        EXPECT_NEAR(stair.ComputeFactorA(standard, Radians(29.5)), (0.426415f + 0.377358f) / 2, 1e-4);
        EXPECT_NEAR(stair.ComputeFactorB(standard, Radians(29.5)), (0.573585f + 0.498113f) / 2, 1e-4);
        EXPECT_FLOAT_EQ(stair.ComputeLimit(standard, Radians(35)), 1.0f);
    }
    for (double degrees : {20.0, 26.57}) {
        const float c = std::fabs(std::cos(Radians(degrees)));
        EXPECT_NEAR(stair.ComputeFactorA(2, Radians(degrees)), 1.05f * c / 1.19f, 1e-4);
        EXPECT_NEAR(stair.ComputeFactorB(2, Radians(degrees)), 1.05f * c / 1.19f, 1e-4);
        EXPECT_NEAR(stair.ComputeLimit(2, Radians(degrees)), 1.23f * c, 1e-4);
    }
    for (double degrees : {36.87, 45.0}) {
        const float c = std::fabs(std::cos(Radians(degrees)));
        EXPECT_NEAR(stair.ComputeFactorA(2, Radians(degrees)), 0.85f * c / 1.19f, 1e-4);
        EXPECT_NEAR(stair.ComputeLimit(2, Radians(degrees)), 1.0f * c, 1e-4);
    }
}

TEST(VerticalCEActor, ReportEndsWithTheRiseAngleInWholeDegrees)
{
    RampActor ramp;
    ramp.SetName("Ramp");
    UseCustomAngle(ramp, 29.9);
    std::ostringstream out;
    zr::Log log(&out);
    ramp.Describe(log);
    log.Flush();
    const std::string text = out.str();
    EXPECT_NE(text.find("Rise Angle : 29 degrees\n\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - std::string("Rise Angle : 29 degrees\n\n").size()),
              "Rise Angle : 29 degrees\n\n");
}
