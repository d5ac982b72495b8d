#include "core/PlaneClusterer.h"

#include "core/Plane3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A plane through the coordinate origin whose normal has the given polar
// angle (from +z) and azimuth.
Plane3d PlaneFromAngles(double polar, double azimuth, double distance = 0.0)
{
    const Vec3d n(std::sin(polar) * std::cos(azimuth), std::sin(polar) * std::sin(azimuth), std::cos(polar));
    return Plane3d(n, n * distance);
}

TEST(PlaneClusterer, KeyIsNegatedOffsetThenNormalAngles)
{
    struct Case {
        const char* name;
        Plane3d plane;
        PlaneClusterer::Key key;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {"+z through z = 2", Plane3d(Vec3d(0, 0, 1), Vec3d(5, 5, 2)), {2.0, 0.0, 0.0}},
        {"-z through z = 2", Plane3d(Vec3d(0, 0, -1), Vec3d(5, 5, 2)), {-2.0, pi, 0.0}},
        {"+y through y = -3", Plane3d(Vec3d(0, 3, 0), Vec3d(0, -3, 0)), {-3.0, pi / 2, pi / 2}},
        {"-x through x = 1", Plane3d(Vec3d(-1, 0, 0), Vec3d(1, 0, 0)), {-1.0, pi / 2, pi}},
        {"zero normal", Plane3d(Vec3d(0, 0, 0), Vec3d(1, 2, 3)), {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        const PlaneClusterer::Key key = PlaneClusterer::GetPlaneKey(c.plane);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(key[i], c.key[i], 1e-12) << c.name << " component " << i;
        }
    }
}

TEST(PlaneClusterer, SearchBoxIsKeyPlusMinusHalfTolerances)
{
    const PlaneClusterer clusterer(0.5, 0.002);
    double min[3];
    double max[3];
    clusterer.GetSearchBox(Plane3d(Vec3d(0, 0, 1), Vec3d(0, 0, 2)), min, max);
    EXPECT_DOUBLE_EQ(min[0], 1.75);
    EXPECT_DOUBLE_EQ(max[0], 2.25);
    EXPECT_DOUBLE_EQ(min[1], -0.001);
    EXPECT_DOUBLE_EQ(max[1], 0.001);
    EXPECT_DOUBLE_EQ(min[2], -0.001);
    EXPECT_DOUBLE_EQ(max[2], 0.001);
}

TEST(PlaneClusterer, FirstPlaneFoundsClusterZeroAndRepeatsJoinIt)
{
    PlaneClusterer clusterer(1e-6, 0.001);
    const double lo[3] = {-1e9, -1e9, -1e9};
    const double hi[3] = {1e9, 1e9, 1e9};
    EXPECT_EQ(clusterer.FindCluster(lo, hi), -1);

    const Plane3d plane(Vec3d(1, 2, 3), Vec3d(4, 5, 6));
    EXPECT_EQ(clusterer.FindOrAddCluster(plane), 0);
    EXPECT_EQ(clusterer.FindOrAddCluster(plane), 0);
    EXPECT_EQ(clusterer.FindCluster(lo, hi), 0);

    // Indices are dense and in founding order.
    EXPECT_EQ(clusterer.FindOrAddCluster(Plane3d(Vec3d(0, 1, 0), Vec3d(0, 10, 0))), 1);
    EXPECT_EQ(clusterer.FindOrAddCluster(Plane3d(Vec3d(0, 1, 0), Vec3d(0, 20, 0))), 2);
    EXPECT_EQ(clusterer.FindOrAddCluster(Plane3d(Vec3d(0, 1, 0), Vec3d(3, 10, 7))), 1);
}

TEST(PlaneClusterer, MembershipFollowsTolerancesInclusively)
{
    struct Case {
        const char* name;
        double distanceTolerance;
        double angleTolerance;
        Plane3d first;
        Plane3d second;
        bool shared;
    };
    const Case cases[] = {
        // Offsets 0 and −0.5 with tolerance 0.5: the boxes touch.
        {"offset at tolerance", 0.5, 0.001, Plane3d(Vec3d(0, 0, 1), Vec3d(0, 0, 0)),
         Plane3d(Vec3d(0, 0, 1), Vec3d(0, 0, 0.5)), true},
        {"offset beyond tolerance", 0.5, 0.001, Plane3d(Vec3d(0, 0, 1), Vec3d(0, 0, 0)),
         Plane3d(Vec3d(0, 0, 1), Vec3d(0, 0, 0.51)), false},
        {"polar angle within tolerance", 1e-6, 0.001, PlaneFromAngles(1.0, 0.5), PlaneFromAngles(1.0005, 0.5), true},
        {"polar angle beyond tolerance", 1e-6, 0.001, PlaneFromAngles(1.0, 0.5), PlaneFromAngles(1.0015, 0.5),
         false},
        {"azimuth beyond tolerance", 1e-6, 0.001, PlaneFromAngles(1.0, 0.5), PlaneFromAngles(1.0, 0.502), false},
        {"normal and offset negated", 1e-6, 0.001, Plane3d(Vec3d(0, 1, 0), Vec3d(0, 3, 0)),
         Plane3d(Vec3d(0, -1, 0), Vec3d(0, 3, 0)), false},
        // The azimuth does not wrap around at ±π.
        {"azimuth across the seam", 1e-6, 0.001, PlaneFromAngles(1.0, std::numbers::pi - 1e-4),
         PlaneFromAngles(1.0, -std::numbers::pi + 1e-4), false},
    };
    for (const Case& c : cases) {
        PlaneClusterer clusterer(c.distanceTolerance, c.angleTolerance);
        EXPECT_EQ(clusterer.FindOrAddCluster(c.first), 0) << c.name;
        EXPECT_EQ(clusterer.FindOrAddCluster(c.second), c.shared ? 0 : 1) << c.name;
    }
}

TEST(PlaneClusterer, ClusterBoxesStayWhereTheyWereFounded)
{
    // A chain of planes each 0.4 from the next, tolerance 0.5: membership is
    // not transitive, so the third plane founds a new cluster.
    PlaneClusterer clusterer(0.5, 0.001);
    const Vec3d up(0, 0, 1);
    EXPECT_EQ(clusterer.FindOrAddCluster(Plane3d(up, Vec3d(0, 0, 0.0))), 0);
    EXPECT_EQ(clusterer.FindOrAddCluster(Plane3d(up, Vec3d(0, 0, 0.4))), 0);
    EXPECT_EQ(clusterer.FindOrAddCluster(Plane3d(up, Vec3d(0, 0, 0.8))), 1);
    EXPECT_EQ(clusterer.FindOrAddCluster(Plane3d(up, Vec3d(0, 0, 0.45))), 0);
}

TEST(PlaneClusterer, ManyDistinctPlanesKeepTheirOwnClusters)
{
    // Enough clusters to make the tree several levels deep.
    PlaneClusterer clusterer(0.01, 0.001);
    for (int i = 0; i < 200; ++i) {
        const Plane3d plane = PlaneFromAngles(0.3 + (i % 20) * 0.01, -1.0 + (i / 20) * 0.01, i * 0.1);
        EXPECT_EQ(clusterer.FindOrAddCluster(plane), i);
    }
    for (int i = 0; i < 200; ++i) {
        const Plane3d plane = PlaneFromAngles(0.3 + (i % 20) * 0.01, -1.0 + (i / 20) * 0.01, i * 0.1 + 0.004);
        EXPECT_EQ(clusterer.FindOrAddCluster(plane), i);
    }
}

}  // namespace
