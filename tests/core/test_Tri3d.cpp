#include "core/Exception.h"
#include "core/Tri3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

const Vec3d kA(0, 0, 0), kB(3, 0, 0), kC(0, 4, 0);
const Tri3d kTri(kA, kB, kC);
const Tri3d kDefault(Vec3d(-1, -1, -1), Vec3d(-2, -2, -2), Vec3d(-3, -3, -3));
const Tri3d kOneToNine(Vec3d(1, 2, 3), Vec3d(4, 5, 6), Vec3d(7, 8, 9));

}  // namespace

TEST(Tri3d, EqualityIsCoordinateWiseAndNaNNeverEqual) {
    EXPECT_TRUE(kTri == Tri3d(kA, kB, kC));
    EXPECT_FALSE(kTri == Tri3d(kB, kC, kA));  // same triangle, other start: not ==
    EXPECT_TRUE(Tri3d() == Tri3d(Vec3d(), Vec3d(), Vec3d()));
    Tri3d nan = kTri;
    nan.third.z = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(nan == nan);
}

TEST(Tri3d, MaxDistanceAndProjection) {
    EXPECT_DOUBLE_EQ(kTri.GetMaxDistanceTo(Vec3d(0, 0, 0)), 4.0);
    EXPECT_DOUBLE_EQ(kTri.GetMaxDistanceTo(Vec3d(0, 4, 0)), 5.0);
    EXPECT_DOUBLE_EQ(kTri.GetMaxProjection(Vec3d(2, 0, 0)), 6.0);  // not normalised
    EXPECT_DOUBLE_EQ(kTri.GetMaxProjection(Vec3d(-1, -1, 0)), 0.0);

    // A NaN vertex is passed over.
    Tri3d nan = kTri;
    nan.second.x = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(nan.GetMaxDistanceTo(Vec3d(0, 0, 0)), 4.0);
}

TEST(Tri3d, IsEquivalentToAllowsRotationButNotWinding) {
    const double tol = 0.5;  // below every vertex distance
    EXPECT_TRUE(kTri.IsEquivalentTo(Tri3d(kA, kB, kC), tol));
    EXPECT_TRUE(kTri.IsEquivalentTo(Tri3d(kB, kC, kA), tol));
    EXPECT_TRUE(kTri.IsEquivalentTo(Tri3d(kC, kA, kB), tol));
    EXPECT_FALSE(kTri.IsEquivalentTo(Tri3d(kA, kC, kB), tol));

    // A distance exactly equal to the tolerance counts as within it.
    const Tri3d moved(Vec3d(0, 0, 0.5), kB, kC);
    EXPECT_TRUE(kTri.IsEquivalentTo(moved, 0.5));
    EXPECT_FALSE(kTri.IsEquivalentTo(moved, 0.49));
}

TEST(Tri3d, ParseTri3d) {
    struct Case {
        const char* text;
        Tri3d expected;
    };
    const Case cases[] = {
        {"[1,2,3,4,5,6,7,8,9]", kOneToNine},
        {"1, 2, 3, 4, 5, 6, 7, 8, 9", kOneToNine},
        {"[1,2,3,4,5,6,7,8]", kDefault},                 // eight numbers
        {"[1,2,3,4,5,6,7,8,9,10]", kDefault},            // ten numbers
        {"[x,2,3,4,5,6,7,8,9]", Tri3d(Vec3d(0, 2, 3), Vec3d(4, 5, 6), Vec3d(7, 8, 9))},
        {"[[1,2,3],[4,5,6],[7,8,9]]", kDefault},         // nested vertices do not read
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ParseTri3d(c.text, kDefault) == c.expected) << c.text;
        EXPECT_TRUE(ParseTri3dOr(c.text, kDefault) == c.expected) << c.text;
    }
    EXPECT_TRUE(ParseTri3dOr("   ", kDefault) == kDefault);
    EXPECT_TRUE(ParseTri3dOr("", kDefault) == kDefault);
    EXPECT_TRUE(ParseTri3dOr("  [1,2,3,4,5,6,7,8,9]  ", kDefault) == kOneToNine);
}

TEST(Tri3d, ParseTri3dListAppends) {
    std::vector<Tri3d> list{kTri};
    ParseTri3dList("[[1,2,3,4,5,6,7,8,9],[1,2],]", ',', kDefault, list);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_TRUE(list[0] == kTri);
    EXPECT_TRUE(list[1] == kOneToNine);
    EXPECT_TRUE(list[2] == kDefault);  // too few numbers
    EXPECT_TRUE(list[3] == kDefault);  // blank item after the trailing comma
}

TEST(Tri3d, ReadElementList) {
    xml::Group group("Mesh");
    group.AddElement(std::make_unique<xml::Element>(
        "Tris", std::string("[[1,2,3,4,5,6,7,8,9],[0,0,0,3,0,0,0,4,0]]")));

    std::vector<Tri3d> list;
    xml::ReadElementList(group, "Tris", kDefault, list, true);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0] == kOneToNine);
    EXPECT_TRUE(list[1] == kTri);

    xml::ReadElementList(group, "Missing", kDefault, list, false);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { xml::ReadElementList(group, "Missing", kDefault, list, true); },
                                          "Unable to find element Missing in group Mesh"));
}

TEST(Tri3d, TriangulateFanAndStrip) {
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 2, 0}};

    const std::vector<Tri3d> fan = TriangulateFan({p[0], p[1], p[2], p[3]});
    ASSERT_EQ(fan.size(), 2u);
    EXPECT_TRUE(fan[0] == Tri3d(p[0], p[1], p[2]));
    EXPECT_TRUE(fan[1] == Tri3d(p[0], p[2], p[3]));

    const std::vector<Tri3d> strip = TriangulateStrip(p);
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_TRUE(strip[0] == Tri3d(p[0], p[1], p[2]));
    EXPECT_TRUE(strip[1] == Tri3d(p[1], p[3], p[2]));
    EXPECT_TRUE(strip[2] == Tri3d(p[2], p[3], p[4]));

    EXPECT_TRUE(TriangulateFan({p[0], p[1]}).empty());
    EXPECT_TRUE(TriangulateStrip({p[0], p[1]}).empty());
    EXPECT_TRUE(TriangulateFan({}).empty());
}
