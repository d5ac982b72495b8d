#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "geometry/Ellipse3d.h"
#include "geometry/EllipseArc3d.h"
#include "geometry/EllipseArcLength.h"
#include "geometry/SphereGrowth.h"

namespace {

constexpr double kPi = std::numbers::pi;

void ExpectNear(const Vec3d& a, const Vec3d& b, double tol)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

bool Contains(const BoundingSphere3d& s, const Vec3d& p) { return (p - s.centre).Length() <= s.radius + 1e-12; }

// Ellipses of every shape the type covers: circle, axis-aligned, tilted out
// of every coordinate plane, skewed axes, flat.
struct Named {
    std::string name;
    Ellipse3d ellipse;
};
std::vector<Named> Ellipses()
{
    return {
        {"unit circle", Ellipse3d(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 1, 0))},
        {"ellipse off centre", Ellipse3d(Vec3d(5, -2, 1), Vec3d(3, 0, 0), Vec3d(0, 0, 1))},
        {"tilted", Ellipse3d(Vec3d(1, 2, 3), Vec3d(2, 1, 0.5), Vec3d(-0.2, 0.3, 1.0))},
        {"skewed axes", Ellipse3d(Vec3d(0, 0, 0), Vec3d(2, 0, 0), Vec3d(1, 1, 0))},
        {"flat", Ellipse3d(Vec3d(0, 1, 0), Vec3d(1, 1, 0), Vec3d(0, 0, 0))},
    };
}

}  // namespace

TEST(EllipseArcLength, SimpsonRule)
{
    const auto cube = [](double x) { return x * x * x; };
    EXPECT_DOUBLE_EQ(SimpsonIntegrate(cube, 0.0, 2.0), 4.0);  // exact for cubics
    EXPECT_DOUBLE_EQ(SimpsonIntegrate(cube, 0.0, 2.0, 5), 4.0);
    EXPECT_DOUBLE_EQ(SimpsonIntegrate(cube, 2.0, 0.0, 3), -4.0);
    EXPECT_EQ(SimpsonIntegrate(cube, 0.0, 2.0, 0), 0.0);
    int calls = 0;
    SimpsonIntegrate([&](double) { ++calls; return 1.0; }, 0.0, 1.0, 4);
    EXPECT_EQ(calls, 12);  // shared ends evaluated twice

    const auto speed = GetArcLengthDerivative(Ellipse3d(Vec3d(9, 9, 9), Vec3d(2, 0, 0), Vec3d(0, 0, 1)));
    EXPECT_DOUBLE_EQ(speed(0.0), 1.0);
    EXPECT_DOUBLE_EQ(speed(kPi / 2), 2.0);
}

TEST(Ellipse3d, Length)
{
    const Ellipse3d circle(Vec3d(), Vec3d(1, 0, 0), Vec3d(0, 1, 0));
    EXPECT_NEAR(circle.GetLength(), 2 * kPi, 1e-12);
    // Perimeter of the ellipse with semi-axes 2 and 1.
    EXPECT_NEAR(Ellipse3d(Vec3d(), Vec3d(0, 2, 0), Vec3d(0, 0, -1)).GetLength(), 9.688448220547675, 1e-6);
    // A flat ellipse runs along its segment twice.
    EXPECT_NEAR(Ellipse3d(Vec3d(), Vec3d(1, 0, 0), Vec3d()).GetLength(), 4.0, 1e-3);
    EXPECT_EQ(Ellipse3d().GetLength(), 0.0);
}

TEST(Ellipse3d, ExtremesAgreeWithDenseSampling)
{
    const std::vector<Vec3d> directions = {Vec3d(1, 0, 0), Vec3d(0, 1, 0),   Vec3d(0, 0, 1),
                                           Vec3d(1, 1, 0), Vec3d(-2, 3, 0.5), Vec3d(0.1, -0.2, -4)};
    for (const Named& n : Ellipses()) {
        SCOPED_TRACE(n.name);
        const Ellipse3d& e = n.ellipse;
        BoundingBox3d sampled;
        for (int i = 0; i < 20000; ++i) sampled.Extend(e.GetPointAt(2 * kPi * i / 20000));
        const BoundingBox3d box = e.GetBoundingBox();
        ExpectNear(box.min, sampled.min, 1e-6);
        ExpectNear(box.max, sampled.max, 1e-6);

        for (const Vec3d& d : directions) {
            double best = -1e300;
            for (int i = 0; i < 20000; ++i) best = std::max(best, e.GetPointAt(2 * kPi * i / 20000).Dot(d));
            EXPECT_NEAR(e.GetFurthestPointProjection(d).Dot(d), best, 1e-6 * d.LengthSquared());
        }

        const BoundingSphere3d sphere = e.GetBoundingSphere();
        for (int i = 0; i < 64; ++i) EXPECT_TRUE(Contains(sphere, e.GetPointAt(2 * kPi * i / 64)));
    }
}

TEST(Ellipse3d, DegenerateDirections)
{
    const Ellipse3d e(Vec3d(1, 2, 3), Vec3d(2, 0, 0), Vec3d(0, 1, 0));
    // Along its normal an ellipse has no extent.
    EXPECT_EQ(e.GetExtremeOffset(Vec3d(0, 0, 5)), Vec3d());
    const BoundingBox3d box = e.GetBoundingBox();
    EXPECT_EQ(box.min.z, 3.0);
    EXPECT_EQ(box.max.z, 3.0);
    // A zero direction gives zero, not NaN.
    EXPECT_EQ(e.GetExtremeOffset(Vec3d()), Vec3d());
    EXPECT_EQ(e.GetFurthestPointProjection(Vec3d()), Vec3d());
    // A point ellipse has no extremes either.
    EXPECT_EQ(Ellipse3d().GetExtremeOffset(Vec3d(1, 0, 0)), Vec3d());
    EXPECT_EQ(Ellipse3d().GetOffsetAtAngleOf(Vec3d(1, 0, 0)), Vec3d());
}

TEST(Ellipse3d, OffsetAtTheAngleOfAVector)
{
    const Ellipse3d skewed(Vec3d(7, 7, 7), Vec3d(2, 0, 0), Vec3d(1, 1, 0));
    // w = 3 (cos a, sin a) in the axes' basis, plus a part along the normal
    // that is ignored.
    const double a = 0.7;
    const Vec3d w = (skewed.firstAxis * std::cos(a) + skewed.secondAxis * std::sin(a)) * 3.0 + Vec3d(0, 0, 4);
    ExpectNear(skewed.GetOffsetAtAngleOf(w), skewed.GetOffsetAt(a), 1e-12);
    EXPECT_EQ(skewed.GetOffsetAtAngleOf(Vec3d(0, 0, 1)), Vec3d());
}

TEST(EllipseArc3d, SamplesLengthAndDirection)
{
    const Ellipse3d circle(Vec3d(1, 1, 0), Vec3d(1, 0, 0), Vec3d(0, 1, 0));
    const EllipseArc3d forward(circle, 0.0, kPi / 2);
    const EllipseArc3d backward(circle, kPi / 2, 0.0);
    EXPECT_NEAR(forward.GetLength(), kPi / 2, 1e-12);
    EXPECT_NEAR(backward.GetLength(), -kPi / 2, 1e-12);

    const auto f = forward.GetSampledPoints();
    const auto b = backward.GetSampledPoints();
    ASSERT_EQ(f.size(), 49u);
    EXPECT_EQ(f.front(), circle.GetPointAt(0.0));
    EXPECT_EQ(f.back(), circle.GetPointAt(kPi / 2));
    EXPECT_EQ(b.front(), circle.GetPointAt(kPi / 2));
    EXPECT_EQ(b.back(), circle.GetPointAt(0.0));
    ExpectNear(b[24], f[24], 1e-12);
    EXPECT_GT(b[1].y, b[2].y);  // runs down from the start angle

    const BoundingBox3d box = forward.GetBoundingBox();
    ExpectNear(box.min, Vec3d(1, 1, 0), 1e-12);
    ExpectNear(box.max, Vec3d(2, 2, 0), 1e-12);
    const BoundingSphere3d sphere = backward.GetBoundingSphere();
    for (const Vec3d& p : b) EXPECT_TRUE(Contains(sphere, p));
}

TEST(EllipseArc3d, Centroid)
{
    // Half of the unit circle: centre of mass at 2/pi above the centre (the
    // 48 pieces are valued at their arc midpoints, which puts it a little high).
    const EllipseArc3d half(Ellipse3d(Vec3d(3, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 1, 0)), 0.0, kPi);
    const auto [c, w] = half.GetCentroid();
    ExpectNear(c, Vec3d(3, 2 / kPi, 0), 2e-4);
    EXPECT_NEAR(w, kPi, 1e-9);
    // Backwards the weight stays positive and the centre the same.
    const auto [cb, wb] = EllipseArc3d(half.GetEllipse(), kPi, 0.0).GetCentroid();
    ExpectNear(cb, c, 1e-12);
    EXPECT_NEAR(wb, w, 1e-12);

    const EllipseArc3d empty(half.GetEllipse(), 1.0, 1.0);
    const auto [ce, we] = empty.GetCentroid();
    EXPECT_EQ(ce, Vec3d());
    EXPECT_EQ(we, 0.0);
    const auto samples = empty.GetSampledPoints();
    for (const Vec3d& p : samples) EXPECT_EQ(p, samples[0]);

    const auto [cn, wn] = EllipseArc3d(half.GetEllipse(), 0.0, std::nan("")).GetCentroid();
    EXPECT_EQ(cn, Vec3d());
    EXPECT_EQ(wn, 0.0);
}

TEST(SphereGrowth, GrowsTowardOutsidePointsOnly)
{
    BoundingSphere3d s = MakeEmptySphere();
    EXPECT_LT(s.radius, 0.0);
    GrowSphere(s, Vec3d(1, 1, 1));
    EXPECT_EQ(s.centre, Vec3d(1, 1, 1));
    EXPECT_EQ(s.radius, 0.0);
    GrowSphere(s, Vec3d(1, 1, 1));  // the same point: nothing changes, no division
    EXPECT_EQ(s.radius, 0.0);
    GrowSphere(s, Vec3d(5, 1, 1));
    EXPECT_EQ(s.centre, Vec3d(3, 1, 1));
    EXPECT_EQ(s.radius, 2.0);
    GrowSphere(s, Vec3d(3, 2, 1));  // inside
    EXPECT_EQ(s.centre, Vec3d(3, 1, 1));
    EXPECT_EQ(s.radius, 2.0);
    GrowSphere(s, Vec3d(3, 7, 1));  // far side (3, -1, 1) stays on the surface
    ExpectNear(s.centre, Vec3d(3, 3, 1), 1e-15);
    EXPECT_EQ(s.radius, 4.0);
}
