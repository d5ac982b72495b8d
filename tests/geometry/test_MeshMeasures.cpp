#include "geometry/MeshGeometry.h"

#include "core/UniformRandomInterface.h"
#include "geometry/Axis3d.h"
#include "core/FineRandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::ComponentList;
using geometry::MeshGeometry;
using K = geometry::GeometryEnums;

constexpr double kNegInf = -std::numeric_limits<double>::infinity();

// A closed unit cube with a corner at the origin: 8 vertices, 18 edges, 12 faces.
MeshGeometry UnitCube(const Vec3d& offset = Vec3d())
{
    std::vector<Vec3d> v{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (Vec3d& p : v) p += offset;
    return MeshGeometry(v, {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                            {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}});
}

// The unit right triangle (0,0,0), (1,0,0), (0,0,1): area 1/2.
MeshGeometry RightTriangle()
{
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}});
}

ComponentID C(int kind, int index)
{
    return ComponentID(-1, kind, -1, index);
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected, const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-12) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-12) << what;
}

// Hands out fixed numbers, so each step of a draw can be chosen.
class ScriptedSource : public zr::UniformRandomInterface {
public:
    ScriptedSource(std::initializer_list<double> values) : values_(values) {}
    double NextUniform() override
    {
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    size_t Left() const { return values_.size(); }

private:
    std::deque<double> values_;
};

TEST(MeshMeasures, CentroidIsAreaWeighted)
{
    const auto [triangleCentre, triangleArea] = RightTriangle().GetCentroid();
    ExpectNear(triangleCentre, Vec3d(1.0 / 3, 0, 1.0 / 3));
    EXPECT_DOUBLE_EQ(triangleArea, 0.5);

    const auto [cubeCentre, cubeArea] = UnitCube(Vec3d(2, -1, 0)).GetCentroid();
    ExpectNear(cubeCentre, Vec3d(2.5, -0.5, 0.5));
    EXPECT_DOUBLE_EQ(cubeArea, 6.0);

    // A small and a large triangle: the large one pulls the centroid by its area.
    const MeshGeometry two({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {10, 0, 0}, {12, 0, 0}, {10, 0, 2}},
                           {{0, 1, 2}, {3, 4, 5}});
    const auto [c, a] = two.GetCentroid();
    EXPECT_DOUBLE_EQ(a, 2.5);
    ExpectNear(c, (Vec3d(1.0 / 3, 0, 1.0 / 3) * 0.5 + Vec3d(32.0 / 3, 0, 2.0 / 3) * 2.0) / 2.5);
}

TEST(MeshMeasures, CentroidWithoutAreaFallsBackToTheVertexMean)
{
    // The only face lies on a line; the fourth vertex is used by no face.
    const MeshGeometry flat({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 4, 0}}, {{0, 1, 2}});
    const auto [mean, weight] = flat.GetCentroid();
    ExpectNear(mean, Vec3d(1, 1, 0));
    EXPECT_EQ(weight, 1.0);

    const auto [origin, unit] = MeshGeometry().GetCentroid();
    EXPECT_EQ(origin, Vec3d());
    EXPECT_EQ(unit, 1.0);
}

TEST(MeshMeasures, CentroidOfComponents)
{
    // Vertices 0 (0,0,0), 1 (2,0,0), 2 (3,0,0), 3 (0,0,2); edge (0,1) has length 2.
    const MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 0, 2}}, {{0, 1, 3}, {1, 2, 3}});
    const int edge01 = mesh.FindEdgeIndex(0, 1);
    ASSERT_GE(edge01, 0);
    struct Case {
        const char* what;
        ComponentList list;
        Vec3d centre;
        double weight;
    };
    const Case cases[] = {
        {"one edge: its midpoint, weighted by length", {C(K::Edge, edge01)}, {1, 0, 0}, 2},
        {"a vertex (weight 1) with that edge", {C(K::Vertex, 2), C(K::Edge, edge01)}, {5.0 / 3, 0, 0}, 3},
        {"a face: corner mean, weighted by area", {C(K::Face, 0)}, {2.0 / 3, 0, 2.0 / 3}, 2},
        {"nothing", {}, {0, 0, 0}, 0},
        {"out of range and foreign kinds", {C(K::Edge, 99), C(K::Face, -1), C(K::Vertex, 4), C(8, 0)}, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const auto [centre, weight] = mesh.GetCentroid(c.list);
        ExpectNear(centre, c.centre, c.what);
        EXPECT_DOUBLE_EQ(weight, c.weight) << c.what;
    }
    // A whole entry anywhere answers the whole mesh's centroid.
    const auto whole = mesh.GetCentroid({C(K::Vertex, 2), C(K::Whole, 0), C(K::Edge, edge01)});
    const auto all = mesh.GetCentroid();
    EXPECT_EQ(whole.first, all.first);
    EXPECT_EQ(whole.second, all.second);
}

TEST(MeshMeasures, BoundingBoxOfComponents)
{
    const MeshGeometry cube = UnitCube();
    const auto empty = cube.GetBoundingBoxd(ComponentList{});
    EXPECT_EQ(empty.min.x, std::numeric_limits<double>::max());
    EXPECT_EQ(empty.max.x, -std::numeric_limits<double>::max());

    const auto face = cube.GetBoundingBoxd({C(K::Face, cube.FindFaceIndex({4, 5, 6}))});
    EXPECT_EQ(face.min, Vec3d(0, 0, 1));
    EXPECT_EQ(face.max, Vec3d(1, 1, 1));

    const auto vertexAndEdge = cube.GetBoundingBoxd({C(K::Vertex, 6), C(K::Edge, cube.FindEdgeIndex(0, 1))});
    EXPECT_EQ(vertexAndEdge.min, Vec3d(0, 0, 0));
    EXPECT_EQ(vertexAndEdge.max, Vec3d(1, 1, 1));

    // A whole entry, wherever it stands, gives the whole box.
    const MeshGeometry shifted = UnitCube(Vec3d(5, 5, 5));
    const auto whole = shifted.GetBoundingBoxd({C(K::Vertex, 0), C(K::Whole, 0)});
    EXPECT_EQ(whole.min, Vec3d(5, 5, 5));
    EXPECT_EQ(whole.max, Vec3d(6, 6, 6));

    // Indices out of range add nothing (in particular not the origin).
    const auto bad = shifted.GetBoundingBoxd({C(K::Vertex, 7), C(K::Edge, 99), C(K::Face, -1)});
    EXPECT_EQ(bad.min, Vec3d(5, 6, 6));
    EXPECT_EQ(bad.max, Vec3d(5, 6, 6));
}

TEST(MeshMeasures, BoundingBoxInFrame)
{
    const MeshGeometry mesh({{1, 2, 3}, {4, 0, 0}, {0, 0, 5}}, {{0, 1, 2}});
    const Vec3d x(0, 0, 1), y(1, 0, 0), z(0, 1, 0);
    const auto one = mesh.GetBoundingBoxInFrame({C(K::Vertex, 0)}, x, y, z);
    EXPECT_EQ(one.min, Vec3d(3, 1, 2));
    EXPECT_EQ(one.max, Vec3d(3, 1, 2));

    // A whole entry adds every vertex; later entries still count. Axes are not normalised.
    const auto whole = mesh.GetBoundingBoxInFrame({C(K::Whole, 0), C(K::Edge, 99)}, x * 2.0, y, z);
    EXPECT_EQ(whole.min, Vec3d(0, 0, 0));
    EXPECT_EQ(whole.max, Vec3d(10, 4, 2));

    EXPECT_EQ(mesh.GetBoundingBoxInFrame({}, x, y, z).min.x, std::numeric_limits<double>::max());
}

TEST(MeshMeasures, ComponentCountsAndEdgeSegments)
{
    const MeshGeometry tetrahedron({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                   {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}});
    EXPECT_EQ(tetrahedron.GetComponentCount(K::Edge), 6);
    EXPECT_EQ(tetrahedron.GetComponentCount(K::Vertex | K::Face), 8);
    EXPECT_EQ(MeshGeometry().GetComponentCount(K::Vertex | K::Edge | K::Face), 0);

    const int e = tetrahedron.FindEdgeIndex(1, 3);
    const LineSeg3d seg = tetrahedron.GetComponentEdge(C(K::Edge, e));
    EXPECT_EQ(seg.start, Vec3d(1, 0, 0));
    EXPECT_EQ(seg.end, Vec3d(0, 0, 1));
    for (const ComponentID& c : {C(K::Face, 0), C(K::Edge, -1), C(K::Edge, 6)}) {
        const LineSeg3d zero = tetrahedron.GetComponentEdge(c);
        EXPECT_EQ(zero.start, Vec3d());
        EXPECT_EQ(zero.end, Vec3d());
    }
}

TEST(MeshMeasures, FurthestDistances)
{
    // The unit cube centred on the origin.
    const MeshGeometry cube = UnitCube(Vec3d(-0.5, -0.5, -0.5));
    EXPECT_DOUBLE_EQ(cube.GetFurthestSignedDistanceInDirection(Vec3d(1, 0, 0)), 0.5);
    EXPECT_DOUBLE_EQ(cube.GetFurthestSignedDistanceInDirection(Vec3d(0, 0, -2)), 1.0);
    EXPECT_DOUBLE_EQ(cube.GetFurthestDistanceFromPoint(Vec3d(-0.5, -0.5, -0.5)), std::sqrt(3.0));

    // Vertex 0 is (-0.5, -0.5, -0.5), vertex 1 (0.5, -0.5, -0.5).
    const Vec3d p(-0.5, -0.5, -0.5);
    EXPECT_DOUBLE_EQ(cube.GetFurthestDistanceFromPoint(p, {C(K::Vertex, 1)}), 1.0);
    EXPECT_DOUBLE_EQ(cube.GetFurthestDistanceFromPoint(p, {C(K::Edge, cube.FindEdgeIndex(0, 3))}), 1.0);
    EXPECT_DOUBLE_EQ(cube.GetFurthestDistanceFromPoint(p, {C(K::Vertex, 1), C(K::Whole, 0)}), std::sqrt(3.0));
    EXPECT_EQ(cube.GetFurthestDistanceFromPoint(p, {}), kNegInf);
    EXPECT_EQ(cube.GetFurthestDistanceFromPoint(p, {C(K::Vertex, 8), C(K::Face, 12)}), kNegInf);

    EXPECT_DOUBLE_EQ(cube.GetFurthestSignedDistanceInDirection(Vec3d(0, 1, 0), {C(K::Vertex, 0)}), -0.5);
    EXPECT_DOUBLE_EQ(cube.GetFurthestSignedDistanceInDirection(Vec3d(0, 1, 0), {C(K::Whole, 0)}), 0.5);
    EXPECT_EQ(cube.GetFurthestSignedDistanceInDirection(Vec3d(0, 1, 0), {}), kNegInf);

    EXPECT_EQ(MeshGeometry().GetFurthestDistanceFromPoint(p), kNegInf);
    EXPECT_EQ(MeshGeometry().GetFurthestSignedDistanceInDirection(Vec3d(1, 0, 0)), kNegInf);
    // The whole-geometry distance from a plane rests on the signed distance.
    EXPECT_DOUBLE_EQ(cube.GetFurthestSignedDistanceFromPlane(Axis3d(Vec3d(1, 0, 0), Vec3d(2, 0, 0))), -1.5);
}

TEST(MeshMeasures, PointListHelpers)
{
    const std::vector<Vec3d> points{{0, 3, 0}, {1, 1, 0}, {5, 1, 0}};
    EXPECT_EQ(MeshGeometry::S_GetLowestPoint(points, Vec3d(0, 1, 0)), Vec3d(1, 1, 0));  // first on ties
    EXPECT_EQ(MeshGeometry::S_GetLowestPoint(points, Vec3d(-1, 0, 0)), Vec3d(5, 1, 0));
    EXPECT_EQ(MeshGeometry::S_GetLowestPoint({}, Vec3d(0, 1, 0)), Vec3d());
    EXPECT_EQ(MeshGeometry::S_GetMeanPoint(points), Vec3d(2, 5.0 / 3, 0));
    EXPECT_EQ(MeshGeometry::S_GetMeanPoint({}), Vec3d());

    const MeshGeometry cube = UnitCube();
    const int top = cube.FindFaceIndex({4, 5, 6});
    EXPECT_EQ(cube.GetLowestPoint({C(K::Face, top), C(K::Vertex, 3)}, Vec3d(0, 0, 1)), Vec3d(0, 1, 0));
    EXPECT_EQ(cube.GetLowestPoint({C(K::Face, 99)}, Vec3d(0, 0, 1)), Vec3d());
}

// A small triangle (area 1/2) and one of four times its area, in face order.
MeshGeometry SmallAndLarge()
{
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 5, 0}, {2, 5, 0}, {0, 5, 2}}, {{0, 1, 2}, {3, 4, 5}});
}

TEST(MeshRandomPoint, FirstDrawPicksTheFaceByArea)
{
    const MeshGeometry mesh = SmallAndLarge();
    ScriptedSource small{0.199, 0.0, 0.0};
    EXPECT_EQ(mesh.GetRandomSurfacePoint(small), Vec3f(0, 0, 0));
    EXPECT_EQ(small.Left(), 0u);  // three draws per point
    ScriptedSource large{0.5, 0.0, 0.0};
    EXPECT_EQ(mesh.GetRandomSurfacePoint(large), Vec3f(0, 5, 0));
}

TEST(MeshRandomPoint, LastTwoDrawsPlaceThePointOnTheFace)
{
    const MeshGeometry mesh = RightTriangle();
    struct Case {
        double r1, r2;
        Vec3f point;
    };
    const Case cases[] = {
        {0.0, 0.7, {0, 0, 0}},     // corner A
        {1.0, 0.0, {1, 0, 0}},     // corner B
        {1.0, 1.0, {0, 0, 1}},     // corner C
        {0.25, 0.5, {0.25f, 0, 0.25f}},  // s = 0.5, halfway along the median
    };
    for (const Case& c : cases) {
        ScriptedSource source{0.3, c.r1, c.r2};
        EXPECT_EQ(mesh.GetRandomSurfacePoint(source), c.point) << c.r1 << " " << c.r2;
    }
    ScriptedSource none{0.5, 0.5, 0.5};
    EXPECT_EQ(MeshGeometry().GetRandomSurfacePoint(none), Vec3f());
}

TEST(MeshRandomPoint, SeededPointsLieOnTheMeshAndFollowTheArea)
{
    const MeshGeometry mesh = SmallAndLarge();
    FineRandomGenerator generator(42);
    FineRandomGenerator again(42);
    const int draws = 20000;
    int onLarge = 0;
    for (int i = 0; i < draws; ++i) {
        const Vec3f p = mesh.GetRandomPoint(generator);
        ASSERT_EQ(p, mesh.GetRandomPoint(again)) << "the same seed gives the same points";
        // Both triangles are right triangles with their legs along x and z.
        // The three weights are rounded one by one, so y = 5 only nearly.
        const bool large = std::abs(p.y - 5.0f) < 1e-5f;
        ASSERT_TRUE(large || p.y == 0.0f) << p.y;
        const float leg = large ? 2.0f : 1.0f;
        ASSERT_GE(p.x, 0.0f);
        ASSERT_GE(p.z, 0.0f);
        ASSERT_LE(p.x + p.z, leg * (1.0f + 1e-6f));
        onLarge += large ? 1 : 0;
    }
    // 4/5 of the area; the binomial spread over 20000 draws is about 0.003.
    EXPECT_NEAR(static_cast<double>(onLarge) / draws, 0.8, 0.015);
}

TEST(MeshRandomPoint, MovedVerticesChangeTheAreasUsed)
{
    MeshGeometry mesh = SmallAndLarge();
    ScriptedSource before{0.3, 0.0, 0.0};
    EXPECT_EQ(mesh.GetRandomSurfacePoint(before), Vec3f(0, 5, 0));
    // Blow up the small triangle to sixteen times its size: it now holds 16/20 of the area.
    mesh.ScaleComponentsAbout({C(K::Face, 0)}, Vec3d(), 4.0);
    ScriptedSource after{0.3, 0.0, 0.0};
    EXPECT_EQ(mesh.GetRandomSurfacePoint(after), Vec3f(0, 0, 0));
}

}  // namespace
