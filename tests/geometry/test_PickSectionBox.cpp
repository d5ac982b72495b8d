#include "geometry/CuboidGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Plane3d.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "geometry/LineSeg3d.h"

using geometry::ComponentID;
using geometry::CuboidGeometry;
using geometry::Geometry;

TEST(CuboidGeometry, CornersFollowTheBoxNumbering)
{
    const CuboidGeometry cuboid(BoundingBox3d({0, 0, 0}, {2, 4, 6}));
    EXPECT_EQ(cuboid.GetCorner(0), Vec3d(0, 0, 0));
    EXPECT_EQ(cuboid.GetCorner(3), Vec3d(2, 0, 6));
    EXPECT_EQ(cuboid.GetCorner(6), Vec3d(2, 4, 0));
    EXPECT_EQ(cuboid.GetCorner(7), Vec3d(2, 4, 6));
    const LineSeg3d edge = cuboid.GetComponentEdge(ComponentID(-1, 4, -1, 10));
    EXPECT_EQ(edge.start, Vec3d(2, 0, 6));
    EXPECT_EQ(edge.end, Vec3d(2, 4, 6));
    EXPECT_EQ(CuboidGeometry().GetCorner(7), Vec3d(1, 1, 1));  // the unit cube
}

TEST(CuboidGeometry, ContainsPointsOnOrBehindEveryFace)
{
    struct Case {
        std::string name;
        Vec3d point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"centre", {0.5, 0.5, 0.5}, true},
        {"on face 0", {0.5, 0, 0.5}, true},
        {"a corner", {1, 1, 1}, true},
        {"just below face 0", {0.5, -1e-9, 0.5}, false},
        {"beyond maximum x", {1.1, 0.5, 0.5}, false},
        {"beyond minimum z", {0.5, 0.5, -0.1}, false},
    };
    CuboidGeometry cube;
    for (const Case& c : cases) EXPECT_EQ(cube.ContainsPoint(c.point), c.inside) << c.name;

    // A mirrored cuboid keeps its faces pointing out.
    cube.MirrorAcross(Plane3d({1, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(cube.ContainsPoint({-0.5, 0.5, 0.5}));
    EXPECT_FALSE(cube.ContainsPoint({0.5, 0.5, 0.5}));
}

TEST(CuboidGeometry, StoresItsCornersAndComesBackFromTheFactory)
{
    const CuboidGeometry cuboid(BoundingBox3d({-1, 0, 2}, {3, 4.5, 6}));
    xml::Group group("SectionBox");
    ASSERT_TRUE(cuboid.WriteXml(&group));
    std::unique_ptr<Geometry> read(Geometry::S_CreateFromXml(&group));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->AsCuboidGeometry(), nullptr);
    EXPECT_TRUE(read->IsEqual(&cuboid, 0.0));

    // A wrong count of numbers gives the unit cube; a missing element fails.
    group.AddElement(std::make_unique<xml::Element>("Vertices", "[1,2,3]"));
    CuboidGeometry partial(BoundingBox3d({5, 5, 5}, {6, 6, 6}));
    EXPECT_TRUE(partial.ReadXml(&group));
    EXPECT_EQ(partial.GetCorner(7), Vec3d(1, 1, 1));
    group.RemoveNode("Vertices");
    EXPECT_FALSE(partial.ReadXml(&group));
    EXPECT_EQ(Geometry::S_CreateFromXml(&group), nullptr);
}
