#include "core/RobustPredicates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The exact sign for points whose coordinates are multiples of 2^-shift and
// small enough that, scaled by 2^shift, their differences stay below 2^62:
// the determinant then fits in 128-bit integers.
int ExactSign(const Vec2d& a, const Vec2d& b, const Vec2d& c, int shift = 53) {
    auto scaled = [shift](double v) { return static_cast<__int128>(std::ldexp(v, shift)); };
    const __int128 acx = scaled(a.x) - scaled(c.x), acy = scaled(a.y) - scaled(c.y);
    const __int128 bcx = scaled(b.x) - scaled(c.x), bcy = scaled(b.y) - scaled(c.y);
    const __int128 det = acx * bcy - acy * bcx;
    return (det > 0) - (det < 0);
}

int Sign(double v) { return (v > 0) - (v < 0); }

}  // namespace

TEST(RobustPredicates, Orient2dSimpleCases) {
    EXPECT_GT(Orient2d({0, 0}, {1, 0}, {0, 1}), 0);   // counter-clockwise
    EXPECT_LT(Orient2d({0, 0}, {0, 1}, {1, 0}), 0);   // clockwise
    EXPECT_EQ(Orient2d({0, 0}, {1, 1}, {2, 2}), 0);   // collinear
    EXPECT_EQ(Orient2d({1, 1}, {1, 1}, {5, 7}), 0);   // repeated point
    EXPECT_DOUBLE_EQ(Orient2d({0, 0}, {2, 0}, {0, 3}), 6.0);  // twice the area
}

TEST(RobustPredicates, Orient2dSignIsExactNearCollinearity) {
    // The classic stress grid: a point moved by single ulps around (0.5, 0.5)
    // against the line through (12, 12) and (24, 24). The naive determinant
    // gets many of these signs wrong; the predicate must get all of them right.
    const double ulp = std::ldexp(1.0, -53);
    const Vec2d b(12, 12), c(24, 24);
    int naiveWrong = 0;
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            const Vec2d a(0.5 + i * ulp, 0.5 + j * ulp);
            const int exact = ExactSign(a, b, c);
            ASSERT_EQ(Sign(Orient2d(a, b, c)), exact) << i << "," << j;
            // The same turn read from another starting point keeps its sign.
            ASSERT_EQ(Sign(Orient2d(b, c, a)), exact) << i << "," << j;
            // Swapping two points flips it.
            ASSERT_EQ(Sign(Orient2d(b, a, c)), -exact) << i << "," << j;
            const double naive = (a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x);
            if (Sign(naive) != exact) ++naiveWrong;
        }
    }
    EXPECT_GT(naiveWrong, 0) << "the grid no longer exercises the exact stages";
}

TEST(RobustPredicates, Orient2dExactForRoundedPointsOnALine) {
    // Points i/10 along y = 3x, each coordinate rounded on its own, so most
    // triples are off the line by a rounding error only. Coordinates lie in
    // [2^-8, 4): multiples of 2^-60, compared exactly after scaling by 2^60.
    std::vector<Vec2d> pts;
    for (int i = 1; i < 13; ++i) pts.emplace_back(0.1 * i, 0.3 * i);
    int nonZero = 0;
    int naiveWrong = 0;
    for (const Vec2d& a : pts)
        for (const Vec2d& b : pts)
            for (const Vec2d& c : pts) {
                const int exact = ExactSign(a, b, c, 60);
                ASSERT_EQ(Sign(Orient2d(a, b, c)), exact)
                    << a.x << "," << a.y << " " << b.x << "," << b.y << " " << c.x << "," << c.y;
                if (exact != 0) ++nonZero;
                const double naive = (a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x);
                if (Sign(naive) != exact) ++naiveWrong;
            }
    EXPECT_GT(nonZero, 0);
    EXPECT_GT(naiveWrong, 0) << "the points no longer exercise the exact stages";
}
