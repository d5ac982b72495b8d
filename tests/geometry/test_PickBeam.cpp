#include "geometry/PickBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/Tri3d.h"
#include "geometry/CuboidGeometry.h"
#include "geometry/Quad3d.h"

using geometry::CuboidGeometry;
using geometry::PickBeam;

namespace {

// The eye sits at the origin and looks along -z; the view depth of a point is
// then -z. The beam is the orthographic box |x| <= 1, |y| <= 1 in front of it.
const Frame3d kView({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

PickBeam Beam(bool crossing, const CuboidGeometry* sectionBox = nullptr, double nearDistance = 0.0)
{
    const std::array<Plane3d, 4> planes = {
        Plane3d({1, 0, 0}, {1, 0, 0}), Plane3d({-1, 0, 0}, {-1, 0, 0}),
        Plane3d({0, 1, 0}, {0, 1, 0}), Plane3d({0, -1, 0}, {0, -1, 0})};
    const std::array<Axis3d, 4> corners = {
        Axis3d({0, 0, -1}, {-1, -1, 0}), Axis3d({0, 0, -1}, {1, -1, 0}),
        Axis3d({0, 0, -1}, {1, 1, 0}), Axis3d({0, 0, -1}, {-1, 1, 0})};
    return PickBeam(planes, corners, kView, nearDistance, crossing, sectionBox);
}

}  // namespace

TEST(PickBeam, PointContainmentHonoursPlanesNearDistanceAndSectionBox)
{
    const CuboidGeometry box(BoundingBox3d({-5, -5, -20}, {5, 5, -2}));
    struct Case {
        std::string name;
        Vec3d point;
        bool contained;
        bool containedInBox;
    };
    const std::vector<Case> cases = {
        {"centre", {0, 0, -10}, true, true},
        {"on a side plane", {1, 0, -10}, true, true},
        {"within the tolerance outside", {1 + 5e-7, 0, -10}, true, true},
        {"beyond the tolerance", {1 + 2e-6, 0, -10}, false, false},
        {"at the eye", {0, 0, 0}, true, false},
        {"behind the eye", {0, 0, 0.1}, false, false},
        {"beyond the section box", {0, 0, -30}, true, false},
        {"not a number", {std::nan(""), 0, -10}, false, false},
    };
    const PickBeam plain = Beam(false);
    const PickBeam boxed = Beam(false, &box);
    for (const Case& c : cases) {
        EXPECT_EQ(plain.ContainsPoint(c.point), c.contained) << c.name;
        EXPECT_EQ(boxed.ContainsPoint(c.point), c.containedInBox) << c.name;
    }
    EXPECT_TRUE(boxed.IsExcluded({0, 0, -30}));
    EXPECT_FALSE(boxed.IsExcluded({3, 0, -10}));   // outside the planes, but not excluded

    // DistanceOutside ignores the near distance and the section box.
    EXPECT_EQ(boxed.DistanceOutside({0, 0, 5}), 0.0);
    EXPECT_DOUBLE_EQ(boxed.DistanceOutside({3, -1.5, 5}), 2.0);
}

TEST(PickBeam, DefaultBeamSelectsNothingButStillAnswersTheBoxTest)
{
    const PickBeam beam;
    EXPECT_EQ(beam.nearDistance, std::numeric_limits<double>::infinity());
    EXPECT_FALSE(beam.crossing);
    EXPECT_EQ(beam.GetSectionBox(), nullptr);
    EXPECT_FALSE(beam.ContainsPoint({0, -1, 0}));
    EXPECT_FALSE(beam.SelectsSegment({0, -1, 0}, {0, -2, 0}));
    EXPECT_FALSE(beam.SelectsSphere(BoundingSphere3d({0, -1, 0}, 10)));
    EXPECT_FALSE(beam.TriangleEdgesIntersect(Tri3d({0, -1, 0}, {1, -1, 0}, {0, -1, 1}), false));
    // Four copies of the plane y = 0 with normal +y: a box below it overlaps.
    EXPECT_TRUE(beam.OverlapsBox(BoundingBox3d({0, -2, 0}, {1, -1, 1})));
    EXPECT_FALSE(beam.OverlapsBox(BoundingBox3d({0, 1, 0}, {1, 2, 1})));
}

TEST(PickBeam, SegmentsAndSpheresInCrossingAndEnclosingModes)
{
    struct Case {
        std::string name;
        LineSeg3d segment;
        bool crossing;
        bool enclosing;
    };
    const std::vector<Case> segments = {
        {"wholly inside", LineSeg3d({-0.5, 0, -5}, {0.5, 0.5, -6}), true, true},
        {"one end inside", LineSeg3d({0, 0, -5}, {3, 0, -5}), true, false},
        {"through, both ends outside", LineSeg3d({-3, 0.2, -5}, {3, 0.2, -5}), true, false},
        {"passing beside", LineSeg3d({-3, 2, -5}, {3, 2, -5}), false, false},
        // It crosses the side planes only behind the eye.
        {"through, but behind the eye", LineSeg3d({-3, 0, 5}, {3, 0, 5}), false, false},
    };
    for (const Case& c : segments) {
        EXPECT_EQ(Beam(true).SelectsSegment(c.segment), c.crossing) << c.name;
        EXPECT_EQ(Beam(false).SelectsSegment(c.segment), c.enclosing) << c.name;
    }

    // The centre 0.5 outside one side plane, the radius 1.
    EXPECT_TRUE(Beam(true).SelectsSphere(BoundingSphere3d({1.5, 0, -5}, 1)));
    EXPECT_FALSE(Beam(false).SelectsSphere(BoundingSphere3d({1.5, 0, -5}, 1)));
    // The centre 0.5 inside every side plane: a radius of 1 sticks out.
    EXPECT_FALSE(Beam(false).SelectsSphere(BoundingSphere3d({0.5, 0.5, -5}, 1)));
    EXPECT_TRUE(Beam(false).SelectsSphere(BoundingSphere3d({0.5, 0.5, -5}, 0.4)));
    // The centre decides the near test, however large the sphere.
    EXPECT_FALSE(Beam(true).SelectsSphere(BoundingSphere3d({0, 0, 1}, 100)));
}

TEST(PickBeam, TrianglesAndQuadsAreSelectedThroughEdgesOrCornerRays)
{
    // A large triangle covering the whole rectangle, its edges all outside.
    const Tri3d large({-10, -10, -5}, {10, -10, -5}, {0, 10, -5});
    EXPECT_TRUE(Beam(true).TriangleEdgesIntersect(large, false));
    EXPECT_FALSE(Beam(true).TriangleEdgesIntersect(large, true));
    EXPECT_FALSE(Beam(false).TriangleEdgesIntersect(large, false));
    // The same triangle behind the eye: the corner rays cross it at excluded points.
    const Tri3d behind({-10, -10, 5}, {10, -10, 5}, {0, 10, 5});
    EXPECT_FALSE(Beam(true).TriangleEdgesIntersect(behind, false));
    // A triangle beside the rectangle: no edge and no corner ray meets it.
    EXPECT_FALSE(Beam(true).TriangleEdgesIntersect(Tri3d({-10, 5, -5}, {10, 5, -5}, {0, 15, -5}), false));

    // Enclosing mode asks for all three corners.
    EXPECT_TRUE(Beam(false).TriangleEdgesIntersect(Tri3d({-1, -1, -5}, {1, -1, -5}, {0, 1, -9}), true));
    EXPECT_FALSE(Beam(false).TriangleEdgesIntersect(Tri3d({-1, -1, -5}, {1, -1, -5}, {0, 2, -9}), false));

    // Only the diagonal q0-q2 between the quad's triangles passes the beam.
    const Quad3d quad({-5, -3, -5}, {5, -8, -5}, {5, 3, -5}, {-5, 8, -5});
    ASSERT_FALSE(Beam(true).SelectsSegment(quad.corners[0], quad.corners[1]));
    ASSERT_FALSE(Beam(true).SelectsSegment(quad.corners[3], quad.corners[0]));
    EXPECT_TRUE(Beam(true).SelectsQuad(quad, true));
    EXPECT_FALSE(Beam(false).SelectsQuad(quad, true));
}

TEST(PickBeam, BoxOverlapIsConservative)
{
    const PickBeam beam = Beam(true);
    EXPECT_TRUE(beam.OverlapsBox(BoundingBox3d({-0.5, -0.5, -6}, {0.5, 0.5, -5})));
    EXPECT_TRUE(beam.OverlapsBox(BoundingBox3d({0.9, 0.9, -6}, {3, 3, -5})));   // a corner inside
    EXPECT_TRUE(beam.OverlapsBox(BoundingBox3d({-0.5, -0.5, 5}, {0.5, 0.5, 6})));  // behind the eye
    EXPECT_FALSE(beam.OverlapsBox(BoundingBox3d({1.1, -0.5, -6}, {2, 0.5, -5})));
    EXPECT_FALSE(beam.OverlapsBox(BoundingBox3d()));  // empty

    std::mt19937 generator(42);
    std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int contained = 0;
    for (int b = 0; b < 2000; ++b) {
        const Vec3d low(coordinate(generator), coordinate(generator), coordinate(generator) - 3);
        const Vec3d high = low + Vec3d(unit(generator), unit(generator), unit(generator));
        const bool overlaps = beam.OverlapsBox(BoundingBox3d(low, high));
        for (int p = 0; p < 10; ++p) {
            const Vec3d point(low.x + unit(generator) * (high.x - low.x),
                              low.y + unit(generator) * (high.y - low.y),
                              low.z + unit(generator) * (high.z - low.z));
            if (beam.ContainsPoint(point)) {
                ++contained;
                ASSERT_TRUE(overlaps);
            }
        }
    }
    EXPECT_GT(contained, 100);
}

TEST(PickBeam, SectionBoxIsOwnedCopiedAndHandedOver)
{
    const CuboidGeometry box(BoundingBox3d({-5, -5, -20}, {5, 5, -2}));
    PickBeam original = Beam(true, &box);
    ASSERT_NE(original.GetSectionBox(), nullptr);
    EXPECT_NE(original.GetSectionBox(), &box);  // the given box is copied
    EXPECT_EQ(original.GetSectionBox()->GetReferenceCount(), 0);

    PickBeam copy(original);
    ASSERT_NE(copy.GetSectionBox(), nullptr);
    EXPECT_NE(copy.GetSectionBox(), original.GetSectionBox());
    EXPECT_TRUE(copy.GetSectionBox()->IsEqual(original.GetSectionBox(), 0.0));
    EXPECT_TRUE(copy.crossing);

    const CuboidGeometry* held = original.GetSectionBox();
    PickBeam moved(std::move(original));
    EXPECT_EQ(moved.GetSectionBox(), held);
    EXPECT_EQ(original.GetSectionBox(), nullptr);  // NOLINT(bugprone-use-after-move)

    // Assigning a beam without a box releases the box the target held.
    copy = PickBeam();
    EXPECT_EQ(copy.GetSectionBox(), nullptr);
    EXPECT_FALSE(copy.ContainsPoint({0, 0, -10}));
    copy = moved;
    ASSERT_NE(copy.GetSectionBox(), nullptr);
    EXPECT_NE(copy.GetSectionBox(), moved.GetSectionBox());
    copy = copy;  // self-assignment keeps the box
    ASSERT_NE(copy.GetSectionBox(), nullptr);
    EXPECT_FALSE(copy.ContainsPoint({0, 0, -30}));
    moved = std::move(copy);
    EXPECT_EQ(copy.GetSectionBox(), nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_FALSE(moved.ContainsPoint({0, 0, -30}));
}

TEST(PickBeam, TransformedBeamAnswersAsTheOriginalDoes)
{
    Vec3d x(1, 0, 1), y(0, 1, 0);
    x.Normalize();
    const Frame3d frame({3, -2, 1}, x, y, x.Cross(y));
    const CuboidGeometry box(BoundingBox3d({-1.5, -1.5, -8}, {1.5, 1.5, -2}));
    const PickBeam beam = Beam(true, &box, 1.0);
    const PickBeam local = beam.TransformedInto(frame);
    ASSERT_NE(local.GetSectionBox(), nullptr);
    EXPECT_EQ(local.nearDistance, 1.0);
    EXPECT_TRUE(local.crossing);

    std::mt19937 generator(3);
    std::uniform_real_distribution<double> coordinate(-2.0, 2.0);
    int contained = 0;
    for (int i = 0; i < 500; ++i) {
        const Vec3d a(coordinate(generator), coordinate(generator), coordinate(generator) * 3 - 4);
        const Vec3d b(coordinate(generator), coordinate(generator), coordinate(generator) * 3 - 4);
        const Vec3d c(coordinate(generator) * 4, coordinate(generator) * 4, -5);
        const bool inside = beam.ContainsPoint(a);
        contained += inside;
        ASSERT_EQ(inside, local.ContainsPoint(frame.ToLocal(a)));
        ASSERT_EQ(beam.SelectsSegment(a, b), local.SelectsSegment(frame.ToLocal(LineSeg3d(a, b))));
        ASSERT_EQ(beam.TriangleEdgesIntersect(Tri3d(a, b, c), false),
                  local.TriangleEdgesIntersect(frame.ToLocal(Tri3d(a, b, c)), false));
    }
    EXPECT_GT(contained, 20);
}
