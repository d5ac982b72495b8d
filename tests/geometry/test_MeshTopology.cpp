#include "geometry/MeshGeometry.h"

#include "geometry/DrawingShape.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::MeshEdge;
using geometry::MeshGeometry;
using K = geometry::GeometryEnums;
using Triple = std::array<int32_t, 3>;

const std::vector<Vec3d> kSquare{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};

// Lets a test put faces in an order of its own before rebuilding the edges.
class RawFaceMesh : public MeshGeometry {
public:
    RawFaceMesh(std::vector<Vec3d> vertices, const std::vector<Triple>& triples)
    {
        vertices_ = std::move(vertices);
        for (const Triple& t : triples) {
            geometry::MeshFace face;
            face.vertex0 = t[0];
            face.vertex1 = t[1];
            face.vertex2 = t[2];
            faces_.push_back(face);
        }
    }
};

TEST(MeshTopology, SingleTriangleEdgesAndSlots)
{
    const MeshGeometry mesh(kSquare, {{0, 1, 2}});
    const std::vector<MeshEdge>& edges = mesh.GetEdges();
    ASSERT_EQ(edges.size(), 3u);
    // Edges in ascending (a, b); order codes 1 (side v0-v1), 2 (v0-v2), 5 (v1-v2, v1 < v2).
    const int expected[3][4] = {{0, 1, 2, 1}, {0, 2, 1, 2}, {1, 2, 0, 5}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(edges[i].a, expected[i][0]);
        EXPECT_EQ(edges[i].b, expected[i][1]);
        EXPECT_EQ(edges[i].opposite[0], expected[i][2]);
        EXPECT_EQ(edges[i].order[0], expected[i][3]);
        EXPECT_EQ(edges[i].opposite[1], -1);
        EXPECT_EQ(edges[i].order[1], 0);
        EXPECT_EQ(mesh.GetEdgeFaceIndices(static_cast<int>(i)), (std::array<int, 2>{0, -1}));
    }
    EXPECT_EQ(mesh.GetEdgeIndicesForFace(0), (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(mesh.GetNeighbourFaceIndices(0), (std::array<int, 3>{-1, -1, -1}));
}

TEST(MeshTopology, DescendingSideGetsCodeSixAndDecodesBack)
{
    // (0, 3, 1): the side vertex1-vertex2 runs from 3 down to 1.
    const MeshGeometry mesh(kSquare, {{0, 3, 1}});
    const int edge = mesh.FindEdgeIndex(1, 3);
    ASSERT_GE(edge, 0);
    EXPECT_EQ(mesh.GetEdges()[static_cast<size_t>(edge)].order[0], 6);
    EXPECT_EQ(mesh.GetEdgeSideFaceTriple(edge, 0), (Triple{0, 3, 1}));
    EXPECT_EQ(mesh.GetEdgeIndicesForFace(0)[0], edge);
    EXPECT_EQ(mesh.GetEdgeFaceIndices(edge)[0], 0);
}

TEST(MeshTopology, DecodeFaceTripleTable)
{
    struct Case {
        int order;
        Triple triple;
    };
    const Case cases[] = {
        {1, {1, 2, 9}}, {2, {1, 9, 2}}, {3, {2, 1, 9}}, {4, {2, 9, 1}}, {5, {9, 1, 2}}, {6, {9, 2, 1}},
        {0, {-1, -1, -1}}, {7, {-1, -1, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(MeshGeometry::S_DecodeFaceTriple(1, 2, 9, c.order), c.triple) << c.order;
    EXPECT_EQ(MeshGeometry::S_DecodeFaceTriple(1, 2, -1, 1), (Triple{-1, -1, -1}));
}

TEST(MeshTopology, SharedEdgeLinksBothFaces)
{
    const MeshGeometry mesh(kSquare, {{0, 1, 2}, {0, 2, 3}});
    ASSERT_EQ(mesh.GetEdgeCount(), 5);
    const int shared = mesh.FindEdgeIndex(0, 2);
    ASSERT_GE(shared, 0);
    auto faces = mesh.GetEdgeFaceIndices(shared);
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces, (std::array<int, 2>{0, 1}));
    // Face (0,1,2) meets the other face across its side v0-v2 (slot 1), and
    // face (0,2,3) across its side v0-v1 (slot 2).
    EXPECT_EQ(mesh.GetNeighbourFaceIndices(0), (std::array<int, 3>{-1, 1, -1}));
    EXPECT_EQ(mesh.GetNeighbourFaceIndices(1), (std::array<int, 3>{-1, -1, 0}));
    EXPECT_EQ(mesh.GetEdgeIndicesForFace(0)[1], shared);
    EXPECT_EQ(mesh.GetEdgeIndicesForFace(1)[2], shared);
    EXPECT_EQ(mesh.GetNeighbourFaceIndices(2), (std::array<int, 3>{-1, -1, -1}));
}

TEST(MeshTopology, ThreeFacesOnOneSideReportNone)
{
    const MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
                            {{0, 1, 2}, {0, 3, 1}, {0, 1, 4}});
    const int edge = mesh.FindEdgeIndex(0, 1);
    ASSERT_GE(edge, 0);
    const MeshEdge& e = mesh.GetEdges()[static_cast<size_t>(edge)];
    EXPECT_EQ(e.opposite[0], -1);
    EXPECT_EQ(e.opposite[1], -1);
    EXPECT_EQ(e.order[0], 0);
    EXPECT_EQ(e.order[1], 0);
    EXPECT_EQ(mesh.GetEdgeFaceIndices(edge), (std::array<int, 2>{-1, -1}));
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(mesh.GetNeighbourFaceIndices(f), (std::array<int, 3>{-1, -1, -1})) << f;
    }
}

TEST(MeshTopology, OppositeWindingsAreNeighboursEverywhere)
{
    const MeshGeometry mesh(kSquare, {{0, 1, 2}, {0, 2, 1}});
    EXPECT_EQ(mesh.GetEdgeCount(), 3);
    EXPECT_EQ(mesh.GetNeighbourFaceIndices(0), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(mesh.GetNeighbourFaceIndices(1), (std::array<int, 3>{0, 0, 0}));
}

TEST(MeshTopology, FindFaceNeedsTheStoredRotation)
{
    const MeshGeometry mesh(kSquare, {{0, 1, 2}, {0, 2, 3}});
    EXPECT_EQ(mesh.FindFace({0, 1, 2}), 0);
    EXPECT_EQ(mesh.FindFace({0, 2, 3}), 1);
    EXPECT_EQ(mesh.FindFace({1, 2, 0}), -1);
    EXPECT_EQ(mesh.FindFace({0, 2, 1}), -1);
    EXPECT_EQ(mesh.FindFaceIndex({1, 2, 0}), 0);
    EXPECT_EQ(mesh.FindFaceIndex({3, 0, 2}), 1);
    EXPECT_EQ(mesh.FindEdgeIndex(2, 0), -1);  // callers pass the smaller first
    EXPECT_EQ(MeshGeometry().FindFace({0, 1, 2}), -1);
}

TEST(MeshTopology, RotateSmallestFirst)
{
    EXPECT_EQ(geometry::RotateSmallestFirst(3, 1, 2), (Triple{1, 2, 3}));
    EXPECT_EQ(geometry::RotateSmallestFirst(2, 3, 1), (Triple{1, 2, 3}));
    EXPECT_EQ(geometry::RotateSmallestFirst(1, 3, 2), (Triple{1, 3, 2}));
    EXPECT_EQ(geometry::RotateSmallestFirst(-5, 0, 7), (Triple{-5, 0, 7}));
}

TEST(MeshTopology, BuildEdgesReportsTheFaceOrder)
{
    RawFaceMesh mesh(kSquare, {{0, 2, 3}, {0, 1, 2}});
    std::vector<int> order{42};
    mesh.BuildEdges(&order);
    EXPECT_EQ(order, (std::vector<int>{1, 0}));
    EXPECT_EQ(mesh.GetFaces()[0].GetVertexTriple(), (Triple{0, 1, 2}));
    EXPECT_EQ(mesh.GetEdgeCount(), 5);

    RawFaceMesh empty(kSquare, {});
    empty.BuildEdges(&order);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(empty.GetEdgeCount(), 0);
}

TEST(MeshTopology, InvalidIndicesGiveNeutralAnswers)
{
    const MeshGeometry mesh(kSquare, {{0, 1, 2}});
    for (const int bad : {-1, 1, 1000}) {
        EXPECT_EQ(mesh.GetFace(bad), Tri3d()) << bad;
        EXPECT_EQ(mesh.GetEdgeIndicesForFace(bad), (std::array<int, 3>{-1, -1, -1})) << bad;
        EXPECT_EQ(mesh.GetNeighbourFaceIndices(bad), (std::array<int, 3>{-1, -1, -1})) << bad;
    }
    for (const int bad : {-1, 3}) {
        EXPECT_EQ(mesh.GetEdge(bad).start, Vec3d()) << bad;
        EXPECT_EQ(mesh.GetEdge(bad).end, Vec3d()) << bad;
        EXPECT_EQ(mesh.GetEdgeFaceIndices(bad), (std::array<int, 2>{-1, -1})) << bad;
        EXPECT_EQ(mesh.GetEdgeSideFaceTriple(bad, 0), (Triple{-1, -1, -1})) << bad;
    }
    EXPECT_EQ(mesh.GetEdgeSideFaceTriple(0, 2), (Triple{-1, -1, -1}));
    EXPECT_EQ(mesh.GetFace(0), Tri3d(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(1, 0, 1)));
    EXPECT_EQ(mesh.GetEdge(2).start, Vec3d(1, 0, 0));
    EXPECT_EQ(mesh.GetEdge(2).end, Vec3d(1, 0, 1));
}

TEST(MeshTopology, NearestVertex)
{
    EXPECT_EQ(MeshGeometry().GetNearestVertexIndex(Vec3d()), -1);
    const MeshGeometry mesh({{2, 0, 0}, {-2, 0, 0}, {0, 5, 0}}, {});
    EXPECT_EQ(mesh.GetNearestVertexIndex(Vec3d(0, 0, 0)), 0);  // tie: the lower index
    EXPECT_EQ(mesh.GetNearestVertexIndex(Vec3d(-1, 0, 0)), 1);
    EXPECT_EQ(mesh.GetNearestVertexIndex(Vec3d(0, 4, 0)), 2);
}

TEST(MeshTopology, FaceListsAndVisitors)
{
    const MeshGeometry mesh(kSquare, {{0, 2, 3}, {0, 1, 2}});
    const std::vector<Tri3d> triangles = mesh.GetFaceTriangles();
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0], mesh.GetFace(0));
    EXPECT_EQ(triangles[1], mesh.GetFace(1));

    std::vector<Tri3d> visited;
    mesh.ForEachFace([&](const Tri3d& t) { visited.push_back(t); });
    EXPECT_EQ(visited, triangles);
    int vertices = 0;
    mesh.ForEachVertex([&](const Vec3d&) { ++vertices; });
    EXPECT_EQ(vertices, 4);
    std::vector<LineSeg3d> edges;
    mesh.ForEachEdge([&](const LineSeg3d& s) { edges.push_back(s); });
    ASSERT_EQ(edges.size(), 5u);
    EXPECT_EQ(edges[4].start, Vec3d(1, 0, 1));  // the last edge is (2, 3)
    EXPECT_EQ(edges[4].end, Vec3d(0, 0, 1));
}

TEST(MeshTopology, ComponentQueries)
{
    const MeshGeometry mesh(kSquare, {{0, 1, 2}, {0, 2, 3}});
    EXPECT_EQ(mesh.GetComponentPoint({-1, K::Vertex, -1, 3}), Vec3d(0, 0, 1));
    EXPECT_EQ(mesh.GetComponentPoint({-1, K::Edge, -1, 3}), Vec3d());
    EXPECT_EQ(mesh.GetComponentPoint({-1, K::Vertex, -1, 4}), Vec3d());

    EXPECT_EQ(mesh.GetComponentFace({-1, K::Face, -1, 1}), mesh.GetFace(1));
    EXPECT_EQ(mesh.GetComponentFace({-1, K::Vertex, -1, 1}), Tri3d());

    const LineSeg3d seg = mesh.GetComponentEdge({-1, K::Edge, -1, 0});
    EXPECT_EQ(seg.start, Vec3d(0, 0, 0));
    EXPECT_EQ(seg.end, Vec3d(1, 0, 0));
    EXPECT_EQ(mesh.GetComponentEdge({-1, K::Face, -1, 0}).end, Vec3d());

    const geometry::DrawingShape line = mesh.GetComponentDrawingShape({-1, K::Edge, -1, 0});
    EXPECT_EQ(line.GetKind(), geometry::DrawingShape::Line);
    EXPECT_EQ(line.GetSegment().end, Vec3d(1, 0, 0));
    EXPECT_EQ(mesh.GetComponentDrawingShape({-1, K::Edge, -1, 5}).GetKind(), geometry::DrawingShape::Invalid);
    EXPECT_EQ(mesh.GetComponentDrawingShape({-1, K::Face, -1, 0}).GetKind(), geometry::DrawingShape::Invalid);

    EXPECT_EQ(mesh.GetComponentCount(K::Vertex), 4);
    EXPECT_EQ(mesh.GetComponentCount(K::Edge | K::Face), 7);
    EXPECT_EQ(mesh.GetComponentCount(K::Whole | K::CurveSegment), 0);
    const geometry::ComponentList all = mesh.GetAllComponents(3, 7, K::Face | K::Vertex);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0], ComponentID(3, K::Vertex, 7, 0));
    EXPECT_EQ(all[4], ComponentID(3, K::Face, 7, 0));

    EXPECT_TRUE(mesh.HasVertices() && mesh.HasEdges() && mesh.HasFaces());
    const MeshGeometry pointsOnly({{0, 0, 0}}, {});
    EXPECT_TRUE(pointsOnly.HasVertices());
    EXPECT_FALSE(pointsOnly.HasEdges() || pointsOnly.HasFaces());
}

TEST(MeshTopology, StructureAndEquality)
{
    const MeshGeometry mesh(kSquare, {{0, 1, 2}, {0, 2, 3}});
    const MeshGeometry moved({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0.001, 1}}, {{0, 1, 2}, {0, 2, 3}});
    const MeshGeometry otherFaces(kSquare, {{0, 1, 2}, {0, 3, 2}});
    const MeshGeometry fewerVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, {{0, 1, 2}});
    const MeshGeometry sameFacesMoreVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {5, 5, 5}},
                                             {{0, 1, 2}, {0, 2, 3}});

    EXPECT_TRUE(mesh.HasSameStructure(&mesh));
    EXPECT_FALSE(mesh.HasSameStructure(nullptr));
    EXPECT_TRUE(mesh.HasSameStructure(&moved));  // positions are not compared
    EXPECT_FALSE(mesh.HasSameStructure(&otherFaces));
    EXPECT_FALSE(mesh.HasSameStructure(&fewerVertices));
    EXPECT_FALSE(mesh.HasSameStructure(&sameFacesMoreVertices));

    const MeshGeometry copy(mesh);
    EXPECT_TRUE(mesh.IsEqual(&copy, 0.0));
    EXPECT_FALSE(mesh.IsEqual(&moved, 0.0));
    // The tolerance is compared with the squared distance (1e-6 here).
    EXPECT_FALSE(mesh.IsEqual(&moved, 0.9e-6));
    EXPECT_TRUE(mesh.IsEqual(&moved, 1.1e-6));
    EXPECT_FALSE(mesh.IsEqual(&otherFaces, 1.0));
    EXPECT_FALSE(mesh.IsEqual(nullptr, 1.0));
    EXPECT_TRUE(mesh.IsNearlyEqual(&copy));
}

}  // namespace
