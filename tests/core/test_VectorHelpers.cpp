#include "core/VectorHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectRing(const std::vector<Vec2d>& got, const std::vector<Vec2d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].x, want[i].x) << "entry " << i;
        EXPECT_EQ(got[i].y, want[i].y) << "entry " << i;
    }
}

void ExpectCircle(const Vec3d& got, double x, double y, double r, double tol = 1e-12) {
    EXPECT_NEAR(got.x, x, tol);
    EXPECT_NEAR(got.y, y, tol);
    EXPECT_NEAR(got.z, r, tol);
}

}  // namespace

TEST(VectorHelpers, CrossDotAndRotate) {
    EXPECT_EQ(Cross2d({2, 3}, {5, 7}), 2 * 7 - 3 * 5);
    EXPECT_EQ(Dot2d({2, 3}, {5, 7}), 2 * 5 + 3 * 7);
    const Vec2d r = Rotate2d({1, 0}, kPi / 2);
    EXPECT_NEAR(r.x, 0, 1e-15);
    EXPECT_NEAR(r.y, 1, 1e-15);
}

TEST(VectorHelpers, AngleBetween2d) {
    struct Case {
        Vec2d a, b;
        double signedAngle, unsignedAngle;
    };
    const Case cases[] = {
        {{1, 0}, {0, -1}, -kPi / 2, 3 * kPi / 2},
        {{1, 0}, {-1, 0}, kPi, kPi},
        {{1, 0}, {0, 2}, kPi / 2, kPi / 2},
        {{1, 1}, {2, 2}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleBetween2d(c.a, c.b, true), c.signedAngle, 1e-15);
        EXPECT_NEAR(AngleBetween2d(c.a, c.b, false), c.unsignedAngle, 1e-15);
    }
}

TEST(VectorHelpers, OrientationSign2dIsExact) {
    EXPECT_EQ(OrientationSign2d({0, 0}, {1, 0}, {0, 1}), 1);
    EXPECT_EQ(OrientationSign2d({0, 0}, {0, 1}, {1, 0}), -1);
    EXPECT_EQ(OrientationSign2d({0, 0}, {1, 1}, {3, 3}), 0);
    // Collinear in exact arithmetic although the naive products round apart.
    EXPECT_EQ(OrientationSign2d({0.1, 0.1}, {0.3, 0.3}, {0.7, 0.7}), 0);
}

TEST(VectorHelpers, ConvexHull2d) {
    // Square corners, its centre and the midpoint of one side, shuffled.
    const std::vector<Vec2d> square = {{1, 1}, {0, 1}, {0.5, 0.5}, {1, 0}, {0.5, 0}, {0, 0}};
    ExpectRing(ConvexHull2d(square), {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});

    ExpectRing(ConvexHull2d({{2, 1}, {1, 5}}), {{1, 5}, {2, 1}, {1, 5}});
    ExpectRing(ConvexHull2d({{3, 3}, {3, 3}, {3, 3}, {3, 3}}), {{3, 3}, {3, 3}, {3, 3}});
    ExpectRing(ConvexHull2d({{3, 3}, {3, 3}}), {{3, 3}, {3, 3}, {3, 3}});
    EXPECT_TRUE(ConvexHull2d({{3, 3}}).empty());
    EXPECT_TRUE(ConvexHull2d({}).empty());
    // NaN coordinates make no hull, but must not break the sort.
    std::vector<Vec2d> withNaN;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 40; ++i) withNaN.push_back(i % 3 ? Vec2d(i, 40 - i) : Vec2d(nan, i));
    EXPECT_FALSE(ConvexHull2d(withNaN).empty());
    // Collinear points keep only the ends.
    ExpectRing(ConvexHull2d({{0, 0}, {2, 2}, {1, 1}, {3, 3}}), {{0, 0}, {3, 3}, {0, 0}});
}

TEST(VectorHelpers, SmallestEnclosingCircleSmallInputs) {
    ExpectCircle(SmallestEnclosingCircle2d({{2, 3}}), 2, 3, 0);
    ExpectCircle(SmallestEnclosingCircle2d({{0, 0}, {4, 0}}), 2, 0, 2);
    ExpectCircle(SmallestEnclosingCircle2d({{1, 1}, {1, 1}}), 1, 1, 0);
    ExpectCircle(SmallestEnclosingCircle2d({{1, 1}, {1, 1}, {1, 1}}), 1, 1, 0);
    ExpectCircle(SmallestEnclosingCircle2d({}), 0, 0, 0);
    // Collinear: the circle on the outer points.
    ExpectCircle(SmallestEnclosingCircle2d({{1, 0}, {0, 0}, {5, 0}, {2, 0}}), 2.5, 0, 2.5);
}

TEST(VectorHelpers, SmallestEnclosingCircleTriangles) {
    // Obtuse: the circle on the longest side.
    ExpectCircle(SmallestEnclosingCircle2d({{0, 0}, {10, 0}, {4, 1}}), 5, 0, 5);
    // Equilateral of side 1: the circumcircle, radius 1/sqrt(3).
    const double h = std::sqrt(3.0) / 2;
    ExpectCircle(SmallestEnclosingCircle2d({{0, 0}, {1, 0}, {0.5, h}}), 0.5, h / 3,
                 1 / std::sqrt(3.0));
    // Right triangle: the hypotenuse is a diameter.
    ExpectCircle(SmallestEnclosingCircle2d({{0, 0}, {4, 0}, {0, 3}}), 2, 1.5, 2.5);
}

TEST(VectorHelpers, SmallestEnclosingCircleHoldsEveryPoint) {
    // Random clouds and regular polygons (all hull points on one circle).
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> coord(-10, 10);
    std::vector<std::vector<Vec2d>> clouds;
    for (int k = 0; k < 200; ++k) {
        std::vector<Vec2d> pts(3 + k % 20);
        for (Vec2d& p : pts) p = {coord(rng), coord(rng)};
        clouds.push_back(pts);
    }
    for (int n = 3; n <= 24; ++n) {
        std::vector<Vec2d> poly;
        for (int i = 0; i < n; ++i)
            poly.push_back(Rotate2d({2, 0}, 2 * kPi * i / n + 0.1 * n) + Vec2d(1, -1));
        clouds.push_back(poly);
    }
    for (const auto& pts : clouds) {
        const Vec3d c = SmallestEnclosingCircle2d(pts);
        double farthest = 0;
        int onCircle = 0;
        for (const Vec2d& p : pts) {
            const double d = (p - Vec2d(c.x, c.y)).Length();
            farthest = std::max(farthest, d);
            if (std::fabs(d - c.z) < 1e-9) ++onCircle;
        }
        EXPECT_LE(farthest, c.z + 1e-9);
        // A smallest circle touches at least two points.
        EXPECT_GE(onCircle, 2);
    }
}

TEST(VectorHelpers, CartesianToSpherical) {
    struct Case {
        double x, y, z;
        double radius, polar, azimuth;
    };
    const double big = 1e300;
    const Case cases[] = {
        {0, 0, -2, 2, kPi, 0},
        {0, 0, 3, 3, 0, 0},
        {1, 1, 0, std::sqrt(2.0), kPi / 2, kPi / 4},
        {0, -2, 0, 2, kPi / 2, -kPi / 2},
        // Squares would overflow; the radius must not.
        {big, big, 0, big * std::sqrt(2.0), kPi / 2, kPi / 4},
    };
    for (const Case& c : cases) {
        double r, polar, azimuth;
        CartesianToSpherical(c.x, c.y, c.z, r, polar, azimuth);
        EXPECT_NEAR(r / c.radius, 1.0, 1e-15);
        EXPECT_NEAR(polar, c.polar, 1e-15);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-15);
    }
    double r, polar, azimuth;
    CartesianToSpherical(1e-300, 1e-300, 1e-300, r, polar, azimuth);
    EXPECT_NEAR(r / (1e-300 * std::sqrt(3.0)), 1.0, 1e-15);
}
