#include "core/Plane3dNX.h"
#include "core/Plane3dNY.h"
#include "core/Plane3dNZ.h"
#include "core/Plane3dPX.h"
#include "core/Plane3dPY.h"
#include "core/Plane3dPZ.h"
#include "core/Tri3d.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(AxisPlanes, SignedDistancesMatchTheGeneralPlane)
{
    const Vec3d through(1.0, -2.0, 3.0);
    const Vec3d probe(4.0, 5.0, -6.0);
    const std::vector<std::pair<std::unique_ptr<Plane3d>, Vec3d>> planes = [&] {
        std::vector<std::pair<std::unique_ptr<Plane3d>, Vec3d>> list;
        list.emplace_back(std::make_unique<Plane3dPX>(through), Vec3d(1, 0, 0));
        list.emplace_back(std::make_unique<Plane3dNX>(through), Vec3d(-1, 0, 0));
        list.emplace_back(std::make_unique<Plane3dPY>(through), Vec3d(0, 1, 0));
        list.emplace_back(std::make_unique<Plane3dNY>(through), Vec3d(0, -1, 0));
        list.emplace_back(std::make_unique<Plane3dPZ>(through), Vec3d(0, 0, 1));
        list.emplace_back(std::make_unique<Plane3dNZ>(through), Vec3d(0, 0, -1));
        return list;
    }();
    for (const auto& [plane, normal] : planes) {
        const Plane3d general(normal, through);
        EXPECT_EQ(plane->GetNormal(), normal);
        EXPECT_DOUBLE_EQ(plane->GetSignedDistance(probe), general.GetSignedDistance(probe));
        EXPECT_DOUBLE_EQ(plane->GetSignedDistance(through), 0.0);
    }
    EXPECT_DOUBLE_EQ(planes[0].first->GetSignedDistance(probe), 3.0);
    EXPECT_DOUBLE_EQ(planes[5].first->GetSignedDistance(probe), 9.0);
}

TEST(AxisPlanes, ClippingUsesTheOverride)
{
    // Half of the triangle lies at x >= 1.
    const Plane3dPX plane(Vec3d(1.0, 0.0, 0.0));
    std::vector<Tri3d> pieces;
    plane.ClipTriangle(Tri3d(Vec3d(0, 0, 0), Vec3d(2, 0, 0), Vec3d(0, 0, 2)), pieces, false);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].GetArea(), 0.5, 1e-12);
}
