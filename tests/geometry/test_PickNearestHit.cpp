#include "geometry/NearestHitFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using geometry::NearestHitFinder;
using geometry::PickRay;

namespace {

const Frame3d kView({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
constexpr double kNoNearLimit = -std::numeric_limits<double>::infinity();

PickRay Perspective() { return PickRay(Axis3d({0, 0, -1}, {0, 0, 0}), 0.0, 0.05, kView, kNoNearLimit); }
PickRay Orthographic() { return PickRay(Axis3d({0, 0, -1}, {0, 0, 0}), 0.5, 0.0, kView, kNoNearLimit); }

// A point at the given depth along the line of sight, seen at the angle from it.
Vec3d AtAngle(double angle, double depth) { return {depth * std::tan(angle), 0, -depth}; }
// A point at the given depth, at the lateral distance from the line of sight.
Vec3d AtDistance(double distance, double depth) { return {0, distance, -depth}; }

}  // namespace

TEST(NearestHitFinder, WeightsFollowTheShapeOfTheRay)
{
    const NearestHitFinder perspective(Perspective());
    EXPECT_EQ(perspective.angularWeight, 1.0);
    EXPECT_EQ(perspective.lateralWeight, 0.0);
    EXPECT_FALSE(perspective.HasHit());

    const NearestHitFinder ortho(Orthographic());
    EXPECT_EQ(ortho.angularWeight, 0.0);
    EXPECT_EQ(ortho.lateralWeight, 1.0);

    PickRay odd = Perspective();
    odd.baseRadius = std::nan("");
    const NearestHitFinder notANumber(odd);
    EXPECT_EQ(notANumber.lateralWeight, 1.0);
    EXPECT_EQ(notANumber.angularWeight, 0.0);

    EXPECT_NEAR(perspective.AngleOffAxis(AtAngle(0.3, 2)), 0.3, 1e-12);
    EXPECT_NEAR(perspective.AngleOffAxis({0, 1, 1}), 3 * M_PI / 4, 1e-12);  // behind the origin
    EXPECT_NEAR(ortho.DistanceOffAxis(AtDistance(0.25, 7)), 0.25, 1e-12);
}

TEST(NearestHitFinder, NearestToTheLineOfSightWinsThenNearestToTheViewer)
{
    struct Case {
        std::string name;
        PickRay ray;
        Vec3d winner;
        Vec3d loser;
    };
    const std::vector<Case> cases = {
        // Offsets within 0.001 of each other: the one nearer the viewer wins.
        {"perspective, about equal angles", Perspective(), AtAngle(0.0105, 10), AtAngle(0.0100, 20)},
        // Offsets further apart: the smaller offset wins wherever it lies.
        {"perspective, distinct angles", Perspective(), AtAngle(0.010, 20), AtAngle(0.012, 10)},
        {"orthographic, about equal distances", Orthographic(), AtDistance(0.1005, 10), AtDistance(0.1000, 20)},
        {"orthographic, distinct distances", Orthographic(), AtDistance(0.100, 20), AtDistance(0.102, 10)},
    };
    for (const Case& c : cases) {
        for (bool winnerFirst : {true, false}) {
            NearestHitFinder finder(c.ray);
            Vec3d kept(7, 7, 7);
            const Vec3d& first = winnerFirst ? c.winner : c.loser;
            const Vec3d& second = winnerFirst ? c.loser : c.winner;
            EXPECT_TRUE(finder.Offer(first, &kept)) << c.name;
            EXPECT_EQ(kept, first);
            EXPECT_EQ(finder.Offer(second, &kept), !winnerFirst) << c.name;
            EXPECT_EQ(kept, c.winner) << c.name;
            EXPECT_EQ(finder.GetBestPoint(), c.winner) << c.name;
            EXPECT_TRUE(finder.HasHit());
        }
    }
}

TEST(NearestHitFinder, TiesAndPointsThatAreNotNumbersAreRefused)
{
    NearestHitFinder finder(Perspective());
    const Vec3d nan(std::nan(""), 0, -5);
    Vec3d kept(7, 7, 7);
    // A point that is not a number is never kept, and does not block the
    // points that follow it.
    EXPECT_FALSE(finder.Offer(nan, &kept));
    EXPECT_FALSE(finder.HasHit());
    EXPECT_EQ(kept, Vec3d(7, 7, 7));

    ASSERT_TRUE(finder.Offer(AtAngle(0.01, 5), &kept));
    // The same point again is no improvement: an exact tie keeps the earlier.
    kept = Vec3d(7, 7, 7);
    EXPECT_FALSE(finder.Offer(AtAngle(0.01, 5), &kept));
    EXPECT_EQ(kept, Vec3d(7, 7, 7));
    EXPECT_FALSE(finder.Offer(nan));
    EXPECT_TRUE(finder.Offer(AtAngle(0.0, 5)));
}
