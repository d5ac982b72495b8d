#include "geometry/MeshGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geometry::ComponentID;
using geometry::ComponentList;
using geometry::MeshGeometry;
using K = geometry::GeometryEnums;
using Ints = std::vector<int>;

ComponentID C(int kind, int index)
{
    return ComponentID(-1, kind, -1, index);
}

// Two triangles (0,1,2) and (0,2,3) sharing the edge 0-2. Edges in order:
// 0 = (0,1), 1 = (0,2), 2 = (0,3), 3 = (1,2), 4 = (2,3).
MeshGeometry Quad()
{
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 2}, {0, 2, 3}});
}

TEST(MeshAdjacency, QuadFixtureNumbering)
{
    const MeshGeometry quad = Quad();
    ASSERT_EQ(quad.GetEdgeCount(), 5);
    EXPECT_EQ(quad.FindEdgeIndex(0, 2), 1);
    EXPECT_EQ(quad.FindEdgeIndex(1, 2), 3);
    EXPECT_EQ(quad.FindFace({0, 1, 2}), 0);
    EXPECT_EQ(quad.FindFace({0, 2, 3}), 1);
}

TEST(MeshAdjacency, IndexAnswersOnTheQuad)
{
    const MeshGeometry quad = Quad();
    struct Case {
        const char* what;
        ComponentList list;
        Ints vertices, edges, faces;
    };
    const Case cases[] = {
        // A vertex: its neighbours and itself; the edges and faces that meet it.
        {"vertex 1", {C(K::Vertex, 1)}, {0, 1, 2}, {0, 3}, {0}},
        {"vertex 0", {C(K::Vertex, 0)}, {0, 1, 2, 3}, {0, 1, 2}, {0, 1}},
        // An edge: its ends; itself and every edge sharing an end; the faces on it.
        {"shared edge", {C(K::Edge, 1)}, {0, 2}, {0, 1, 2, 3, 4}, {0, 1}},
        {"border edge", {C(K::Edge, 3)}, {1, 2}, {0, 1, 3, 4}, {0}},
        // A face: its corners and edge slots; itself and the faces across its edges.
        {"face 0", {C(K::Face, 0)}, {0, 1, 2}, {0, 1, 3}, {0, 1}},
        {"face 1", {C(K::Face, 1)}, {0, 2, 3}, {1, 2, 4}, {0, 1}},
        {"mixed", {C(K::Face, 1), C(K::Vertex, 1)}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}, {0, 1}},
        {"nothing", {}, {}, {}, {}},
        // Out of range adds nothing; a whole entry or a foreign kind neither.
        {"out of range", {C(K::Face, 2), C(K::Edge, -1), C(K::Edge, 5), C(K::Whole, 0), C(8, 0)}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quad.GetConnectedVertexIndices(c.list), c.vertices) << c.what;
        EXPECT_EQ(quad.GetConnectedEdgeIndices(c.list), c.edges) << c.what;
        EXPECT_EQ(quad.GetConnectedFaceIndices(c.list), c.faces) << c.what;
    }
    // A vertex entry answers its own index even when the mesh has no such vertex.
    EXPECT_EQ(quad.GetConnectedVertexIndices({C(K::Vertex, 9)}), Ints{9});
    EXPECT_EQ(quad.GetConnectedVertexIndices({C(K::Vertex, -3)}), Ints{});
}

TEST(MeshAdjacency, NonManifoldEdgeStillFindsItsFaces)
{
    // Three triangles on the side 0-1.
    const MeshGeometry fan({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}}, {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}});
    const int shared = fan.FindEdgeIndex(0, 1);
    ASSERT_GE(shared, 0);
    EXPECT_EQ(fan.GetEdgeFaceIndices(shared), (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(fan.GetConnectedFaceIndices({C(K::Edge, shared)}), (Ints{0, 1, 2}));
    // Across its other edges a face has no neighbour, but the scan over the
    // shared edge reaches the other two.
    EXPECT_EQ(fan.GetConnectedFaceIndices({C(K::Face, 1)}), (Ints{0, 1, 2}));
    EXPECT_EQ(fan.GetFacesWithEdges({fan.FindEdgeIndex(0, 3), shared}), (Ints{0, 1, 2}));
    EXPECT_EQ(fan.GetFacesWithEdges({fan.FindEdgeIndex(0, 3)}), (Ints{1}));
    EXPECT_EQ(fan.GetFacesWithEdges({}), Ints{});
}

TEST(MeshAdjacency, ClosureOfASelection)
{
    const MeshGeometry quad = Quad();
    // Face 0: its corners 0, 1, 2 (not 3), every edge meeting them (all five) and both faces.
    const ComponentList expected{C(K::Vertex, 0), C(K::Vertex, 1), C(K::Vertex, 2), C(K::Edge, 0), C(K::Edge, 1),
                                 C(K::Edge, 2),   C(K::Edge, 3),   C(K::Edge, 4),   C(K::Face, 0), C(K::Face, 1)};
    EXPECT_EQ(quad.GetConnectedComponents({C(K::Face, 0)}), expected);
    EXPECT_EQ(quad.GetConnectedComponents({}), ComponentList{});

    // New entries carry the first entry's object and geometry index; the
    // given entries stay as they are.
    const ComponentList tagged = quad.GetConnectedComponents({ComponentID(7, K::Vertex, 2, 1)});
    const ComponentList expectedTagged{ComponentID(7, K::Vertex, 2, 1), ComponentID(7, K::Edge, 2, 0),
                                       ComponentID(7, K::Edge, 2, 3), ComponentID(7, K::Face, 2, 0)};
    EXPECT_EQ(tagged, expectedTagged);
}

TEST(MeshAdjacency, ComponentListsFromIndices)
{
    EXPECT_EQ(MeshGeometry::S_MakeComponents({5, 2}, K::Edge), (ComponentList{C(K::Edge, 5), C(K::Edge, 2)}));
    EXPECT_EQ(Quad().GetAllFaceComponents(), (ComponentList{C(K::Face, 0), C(K::Face, 1)}));
    EXPECT_EQ(MeshGeometry().GetAllFaceComponents(), ComponentList{});

    const MeshGeometry quad = Quad();
    EXPECT_EQ(quad.GetVertexIndicesOfComponents({C(K::Face, 1), C(K::Edge, 1), C(K::Vertex, 3), C(K::Vertex, 4),
                                                 C(K::Edge, 7), C(K::Whole, 0)}),
              (Ints{0, 2, 3}));
}

}  // namespace
