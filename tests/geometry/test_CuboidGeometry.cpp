#include "geometry/CuboidGeometry.h"

#include "core/Matrix4d.h"
#include "core/Plane3d.h"
#include "geometry/Axis3d.h"
#include "geometry/LineSeg3d.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::ComponentList;
using geometry::CuboidGeometry;
using K = geometry::GeometryEnums;

constexpr double kNegInf = -std::numeric_limits<double>::infinity();

ComponentID C(int kind, int index)
{
    return ComponentID(-1, kind, -1, index);
}

// The box (0,0,0)-(2,4,6): corner i has x = 2 for bit 2, y = 4 for bit 4, z = 6 for bit 1.
CuboidGeometry Box()
{
    return CuboidGeometry(BoundingBox3d({0, 0, 0}, {2, 4, 6}));
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected, const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-12) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-12) << what;
}

std::array<Vec3d, 8> Corners(const CuboidGeometry& c)
{
    std::array<Vec3d, 8> corners;
    for (int i = 0; i < 8; ++i) corners[static_cast<size_t>(i)] = c.GetCorner(i);
    return corners;
}

TEST(CuboidGeometry, ComponentGettersAnswerZeroOutsideTheirRange)
{
    const CuboidGeometry box = Box();
    EXPECT_EQ(box.GetComponentPoint(C(K::Vertex, 5)), Vec3d(0, 4, 6));
    EXPECT_EQ(box.GetComponentQuad(C(K::QuadSide, 4)).corners[0], Vec3d(2, 0, 6));  // face at maximum x
    for (const ComponentID& c : {C(K::Vertex, 8), C(K::Vertex, -1), C(K::Edge, 0)}) {
        EXPECT_EQ(box.GetComponentPoint(c), Vec3d());
    }
    for (const ComponentID& c : {C(K::Edge, 12), C(K::Vertex, 1)}) {
        EXPECT_EQ(box.GetComponentEdge(c).start, Vec3d());
        EXPECT_EQ(box.GetComponentEdge(c).end, Vec3d());
    }
    EXPECT_EQ(box.GetComponentQuad(C(K::QuadSide, 6)).corners[2], Vec3d());
    EXPECT_TRUE(box.HasVertices() && box.HasEdges() && box.HasQuadSides());
    EXPECT_FALSE(box.HasFaces());
    EXPECT_EQ(box.GetComponentCount(K::Vertex | K::Edge | K::QuadSide), 0);
}

TEST(CuboidGeometry, MeasuresOfTheWholeAndOfComponents)
{
    const CuboidGeometry box = Box();
    const auto [centre, area] = box.GetCentroid();
    ExpectNear(centre, Vec3d(1, 2, 3));
    EXPECT_DOUBLE_EQ(area, 2 * (2 * 4 + 4 * 6 + 2 * 6));
    const auto sphere = box.GetBoundingSphered();
    ExpectNear(sphere.centre, Vec3d(1, 2, 3));
    EXPECT_DOUBLE_EQ(sphere.radius, std::sqrt(1 + 4 + 9.0));
    EXPECT_FLOAT_EQ(box.GetBoundingRadiusf(), static_cast<float>(std::sqrt(14.0)));
    EXPECT_EQ(box.GetBoundingBoxd().max, Vec3d(2, 4, 6));

    // Edge 1 joins corners 1 (0,0,6) and 3 (2,0,6); face 2 is the face at maximum z.
    const auto edgeBox = box.GetBoundingBoxd({C(K::Edge, 1)});
    EXPECT_EQ(edgeBox.min, Vec3d(0, 0, 6));
    EXPECT_EQ(edgeBox.max, Vec3d(2, 0, 6));
    EXPECT_EQ(box.GetBoundingBoxd({C(K::Vertex, 3), C(K::Whole, -1)}).min, Vec3d(0, 0, 0));
    EXPECT_EQ(box.GetBoundingBoxd(ComponentList{C(16, 0), C(K::Edge, 12)}).min.x, std::numeric_limits<double>::max());

    const auto inFrame = box.GetBoundingBoxInFrame({C(K::QuadSide, 2)}, {0, 0, 1}, {1, 0, 0}, {0, 2, 0});
    EXPECT_EQ(inFrame.min, Vec3d(6, 0, 0));
    EXPECT_EQ(inFrame.max, Vec3d(6, 2, 8));

    EXPECT_DOUBLE_EQ(box.GetFurthestDistanceFromPoint(Vec3d()), std::sqrt(4 + 16 + 36.0));
    EXPECT_DOUBLE_EQ(box.GetFurthestDistanceFromPoint(Vec3d(), {C(K::Edge, 1)}), std::sqrt(40.0));
    EXPECT_EQ(box.GetFurthestDistanceFromPoint(Vec3d(), {}), kNegInf);
    EXPECT_DOUBLE_EQ(box.GetFurthestSignedDistanceInDirection(Vec3d(0, -2, 0)), 0.0);
    EXPECT_DOUBLE_EQ(box.GetFurthestSignedDistanceInDirection(Vec3d(1, 1, 0), {C(K::Vertex, 6)}), 6.0);
    EXPECT_EQ(box.GetFurthestSignedDistanceInDirection(Vec3d(1, 0, 0), {C(K::Edge, -1)}), kNegInf);

    struct Case {
        const char* what;
        ComponentList list;
        Vec3d centre;
        double weight;
    };
    const Case cases[] = {
        {"a corner", {C(K::Vertex, 7)}, {2, 4, 6}, 1},
        {"an edge: midpoint by length", {C(K::Edge, 8)}, {0, 2, 0}, 4},
        {"a face: centre by area", {C(K::QuadSide, 0)}, {1, 0, 3}, 12},
        {"corner and edge", {C(K::Vertex, 0), C(K::Edge, 8)}, {0, 1.6, 0}, 5},
        {"the whole", {C(K::Whole, -1)}, {1, 2, 3}, 88},
        {"nothing", {}, {0, 0, 0}, 0},
        {"foreign kinds", {C(16, 0), C(K::Vertex, 9)}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const auto [p, w] = box.GetCentroid(c.list);
        ExpectNear(p, c.centre, c.what);
        EXPECT_DOUBLE_EQ(w, c.weight) << c.what;
    }
}

TEST(CuboidGeometry, TransformsMoveEachNamedCornerOnce)
{
    // Edges 0 (0,1) and 1 (1,3) share corner 1, which still moves once.
    CuboidGeometry cube;
    cube.TranslateComponents({C(K::Edge, 0), C(K::Edge, 1)}, Vec3d(1, 0, 0));
    const CuboidGeometry unit;
    for (int i = 0; i < 8; ++i) {
        const bool moved = i == 0 || i == 1 || i == 3;
        EXPECT_EQ(cube.GetCorner(i), unit.GetCorner(i) + (moved ? Vec3d(1, 0, 0) : Vec3d())) << i;
    }

    CuboidGeometry face;
    face.ScaleComponentsAbout({C(K::QuadSide, 4), C(K::Whole, -1), C(K::Whole, -1)}, Vec3d(1, 1, 1), 2.0);
    EXPECT_EQ(face.GetCorner(0), Vec3d(-1, -1, -1));
    EXPECT_EQ(face.GetCorner(7), Vec3d(1, 1, 1));

    CuboidGeometry along;
    along.ScaleAlong(Axis3d(Vec3d(0, 0, 1), Vec3d(0, 0, 1)), 3.0);
    EXPECT_EQ(along.GetCorner(0), Vec3d(0, 0, -2));
    EXPECT_EQ(along.GetCorner(1), Vec3d(0, 0, 1));

    CuboidGeometry matrix;
    matrix.TransformComponentsAbout({C(K::Vertex, 7)}, Vec3d(1, 1, 1),
                                    Matrix4d(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1));
    EXPECT_EQ(matrix.GetCorner(7), Vec3d(6, 1, 1));
    EXPECT_EQ(matrix.GetCorner(6), Vec3d(1, 1, 0));

    CuboidGeometry whole;
    whole.Translate(Vec3d(0, 0, 10));
    whole.ScaleAbout(Vec3d(0, 0, 10), 0.5);
    EXPECT_EQ(whole.GetBoundingBoxd().min, Vec3d(0, 0, 10));
    EXPECT_EQ(whole.GetBoundingBoxd().max, Vec3d(0.5, 0.5, 10.5));

    // Kinds the cuboid does not have, and indices out of range, move nothing.
    CuboidGeometry same;
    same.TranslateComponents({C(16, 0), C(K::Edge, 12), C(K::QuadSide, -1)}, Vec3d(1, 1, 1));
    EXPECT_EQ(Corners(same), Corners(unit));
}

TEST(CuboidGeometry, MirroringTheWholeKeepsTheFacesOutward)
{
    CuboidGeometry box = Box();
    box.MirrorAcross(Plane3d(Vec3d(0, 0, 1), Vec3d(0, 0, 0)));
    EXPECT_EQ(box.GetBoundingBoxd().min, Vec3d(0, 0, -6));
    EXPECT_TRUE(box.ContainsPoint(Vec3d(1, 2, -3)));
    EXPECT_FALSE(box.ContainsPoint(Vec3d(1, 2, 3)));
    ExpectNear(box.GetCentroid().first, Vec3d(1, 2, -3));

    // Mirroring some corners reflects only them and keeps the numbering.
    CuboidGeometry part = Box();
    part.MirrorComponentsAcross({C(K::Vertex, 1)}, Plane3d(Vec3d(0, 0, 1), Vec3d(0, 0, 0)));
    EXPECT_EQ(part.GetCorner(1), Vec3d(0, 0, -6));
    EXPECT_EQ(part.GetCorner(2), Vec3d(2, 0, 0));
}

TEST(CuboidGeometry, Flattening)
{
    // The centroid (0.5, 0.5, 0.5) moves onto the plane y = 3 (|normal| = 2).
    CuboidGeometry cube;
    EXPECT_TRUE(cube.FlattenPosition(Vec3d(0, 2, 0), 3.0));
    EXPECT_EQ(cube.GetBoundingBoxd().min, Vec3d(0, 2.5, 0));
    // Already there: nothing to do.
    EXPECT_FALSE(cube.FlattenPosition(Vec3d(0, 2, 0), 3.0));
    EXPECT_EQ(cube.GetBoundingBoxd().min, Vec3d(0, 2.5, 0));

    // Each named corner goes onto the plane; one already on it makes the answer false.
    CuboidGeometry corners;
    EXPECT_TRUE(corners.FlattenComponentsPosition({C(K::Vertex, 4), C(K::Vertex, 0)}, Vec3d(0, 1, 0), 5.0));
    EXPECT_EQ(corners.GetCorner(0), Vec3d(0, 5, 0));
    EXPECT_EQ(corners.GetCorner(4), Vec3d(0, 5, 0));
    EXPECT_FALSE(corners.FlattenComponentsPosition({C(K::Edge, 8), C(K::Vertex, 7)}, Vec3d(0, 1, 0), 5.0));
    EXPECT_EQ(corners.GetCorner(7), Vec3d(1, 5, 1));
    EXPECT_TRUE(corners.FlattenComponentsPosition({}, Vec3d(0, 1, 0), 5.0));
}

TEST(CuboidGeometry, TopologyEditsChangeNothing)
{
    CuboidGeometry cube;
    ComponentList list{C(K::Vertex, 0), C(K::QuadSide, 1)};
    EXPECT_FALSE(cube.DeletesWholeGeometry(list));
    cube.DeleteComponents(list);
    EXPECT_TRUE(cube.SplitComponents(list).empty());
    EXPECT_TRUE(cube.GrowComponents(list, Vec3d(1, 0, 0)).empty());
    cube.Cut(Plane3d(Vec3d(1, 0, 0), Vec3d(0.5, 0, 0)));
    cube.CutComponents(list, Plane3d(Vec3d(1, 0, 0), Vec3d(0.5, 0, 0)));
    EXPECT_FALSE(cube.SetEdgeLengths({C(K::Edge, 0)}, 3.0));
    EXPECT_EQ(Corners(cube), Corners(CuboidGeometry()));
    EXPECT_EQ(list.size(), 2u);
}

TEST(CuboidGeometry, EqualityComparesSquaredCornerDistances)
{
    const CuboidGeometry cube;
    CuboidGeometry near = cube;
    near.TranslateComponents({C(K::Vertex, 3)}, Vec3d(0.0005, 0, 0));
    CuboidGeometry far = cube;
    far.TranslateComponents({C(K::Vertex, 3)}, Vec3d(0.002, 0, 0));
    EXPECT_TRUE(cube.IsEqual(&near, 1e-6));
    EXPECT_FALSE(cube.IsEqual(&far, 1e-6));
    EXPECT_TRUE(cube.IsEqual(&cube, 0.0));
    EXPECT_FALSE(cube.IsEqual(nullptr, 1.0));
    EXPECT_TRUE(cube.HasSameStructure(&far));
    EXPECT_FALSE(cube.HasSameStructure(nullptr));

    CuboidGeometry assigned(BoundingBox3d({5, 5, 5}, {6, 6, 6}));
    assigned = far;
    EXPECT_TRUE(assigned.IsEqual(&far, 0.0));
    std::unique_ptr<geometry::Geometry> clone(far.Clone());
    EXPECT_TRUE(clone->IsEqual(&far, 0.0));
}

// The eye at (0.5, 0.5, 10) looks down -z onto the top of the unit cube.
const Frame3d kView({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

geometry::PickRay RayAt(double x, double y)
{
    return geometry::PickRay(Axis3d({0, 0, -1}, {x, y, 10}), 0.01, 0.0, kView,
                             -std::numeric_limits<double>::infinity());
}

TEST(CuboidGeometry, PickingByRay)
{
    const CuboidGeometry cube;
    Vec3d hit, point;
    // Through the middle of the top face (face 2, maximum z): the face, not an edge.
    const ComponentID face = cube.GetComponentID(RayAt(0.5, 0.5), K::QuadSide | K::Edge, false, &hit, &point);
    EXPECT_EQ(face, C(K::QuadSide, 2));
    ExpectNear(hit, Vec3d(0.5, 0.5, 1));
    ExpectNear(point, Vec3d(0.5, 0.5, 1));
    EXPECT_EQ(cube.GetComponentID(RayAt(0.5, 0.5), K::Whole, false), C(K::Whole, -1));
    // Down the edge 2 (corners 3 and 2, at x = 1, y = 0, along z).
    EXPECT_EQ(cube.GetComponentID(RayAt(1, 0), K::Edge, false).kind, K::Edge);
    EXPECT_EQ(cube.GetComponentID(RayAt(3, 3), K::Whole | K::QuadSide | K::Edge | K::Vertex, false), ComponentID());

    // All hits, in kind order: the top and the bottom face, with their depths along the ray.
    const auto hits = cube.GetComponentHits(RayAt(0.5, 0.5), K::QuadSide, false);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].component, C(K::QuadSide, 2));
    EXPECT_EQ(hits[1].component, C(K::QuadSide, 3));
    EXPECT_DOUBLE_EQ(hits[0].depth, 9.0);
    EXPECT_DOUBLE_EQ(hits[1].depth, 10.0);
    // The whole is hit once, where the ray meets the outline of a face.
    const auto whole = cube.GetComponentHits(RayAt(0.5, 0), K::Whole | K::Vertex, false);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].component, C(K::Whole, -1));
    EXPECT_TRUE(cube.GetComponentHits(RayAt(3, 3), K::Whole | K::QuadSide | K::Edge | K::Vertex, false).empty());
}

TEST(CuboidGeometry, BeamCoveringEverythingSelectsEveryComponentOnce)
{
    // An orthographic beam |x| <= 10, |y| <= 10 in front of an eye looking down -z.
    const std::array<Plane3d, 4> planes = {Plane3d({1, 0, 0}, {10, 0, 0}), Plane3d({-1, 0, 0}, {-10, 0, 0}),
                                           Plane3d({0, 1, 0}, {0, 10, 0}), Plane3d({0, -1, 0}, {0, -10, 0})};
    const std::array<Axis3d, 4> edges = {Axis3d({0, 0, -1}, {-10, -10, 20}), Axis3d({0, 0, -1}, {10, -10, 20}),
                                         Axis3d({0, 0, -1}, {10, 10, 20}), Axis3d({0, 0, -1}, {-10, 10, 20})};
    const Frame3d view({0, 0, 20}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const geometry::PickBeam beam(planes, edges, view, 0.0, false, nullptr);
    const CuboidGeometry cube;
    const ComponentList all = cube.GetComponentIDs(beam, K::Whole | K::QuadSide | K::Edge | K::Vertex, false);
    ComponentList expected{C(K::Whole, -1)};
    for (int i = 0; i < 6; ++i) expected.push_back(C(K::QuadSide, i));
    for (int i = 0; i < 12; ++i) expected.push_back(C(K::Edge, i));
    for (int i = 0; i < 8; ++i) expected.push_back(C(K::Vertex, i));
    EXPECT_EQ(all, expected);
    EXPECT_EQ(cube.GetComponentIDs(beam, K::Vertex, false).size(), 8u);
}

}  // namespace
