#include "geometry/MeshGeometry.h"

#include "core/Exception.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::MeshGeometry;
using Triple = std::array<int32_t, 3>;

std::vector<Triple> StoredTriples(const MeshGeometry& mesh)
{
    std::vector<Triple> triples;
    for (const geometry::MeshFace& f : mesh.GetFaces()) triples.push_back(f.GetVertexTriple());
    return triples;
}

std::string Value(const xml::Group& group, const std::string& name)
{
    const xml::Element* element = group.GetElement(name, true);
    return element->GetValue();
}

void AddText(xml::Group& group, const std::string& name, const std::string& value)
{
    group.AddElement(std::make_unique<xml::Element>(name, value));
}

TEST(MeshXml, WritesVerticesAndFacesAfterTheTypeName)
{
    const MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}});
    xml::Group group("Geometry0");
    ASSERT_TRUE(mesh.WriteXml(&group));
    EXPECT_EQ(Value(group, "GeometryType"), "MeshGeometry");
    EXPECT_EQ(group.GetElement("GeometryType", true)->GetType(), 3);
    EXPECT_EQ(Value(group, "Vertices"),
              "[0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000]");
    EXPECT_EQ(group.GetElement("Vertices", true)->GetType(), 2);
    EXPECT_EQ(Value(group, "Faces"), "[0,1,2]");
    EXPECT_EQ(group.GetElement("Faces", true)->GetType(), 1);

    EXPECT_FALSE(mesh.WriteXml(nullptr));
    EXPECT_EQ(mesh.GetTypeName(), MeshGeometry::S_GetTypeName());
}

TEST(MeshXml, FacesAreWrittenInStoredOrder)
{
    const MeshGeometry mesh({{-12.25, 0.5, 0}, {1, 0, 0}, {0, 0, 1}, {1, 1, 1}}, {{3, 1, 2}, {2, 1, 0}});
    xml::Group group("g");
    ASSERT_TRUE(mesh.WriteXml(&group));
    EXPECT_EQ(Value(group, "Faces"), "[0,2,1,1,2,3]");
    EXPECT_EQ(Value(group, "Vertices").substr(0, 21), "[-12.250000,0.500000,");
}

TEST(MeshXml, EmptyMeshRoundTrips)
{
    xml::Group group("g");
    ASSERT_TRUE(MeshGeometry().WriteXml(&group));
    EXPECT_EQ(Value(group, "Vertices"), "[]");
    EXPECT_EQ(Value(group, "Faces"), "[]");

    MeshGeometry mesh({{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}, {{0, 1, 2}});
    ASSERT_TRUE(mesh.ReadXml(&group));
    EXPECT_EQ(mesh.GetVertexCount(), 0);
    EXPECT_EQ(mesh.GetFaceCount(), 0);
    EXPECT_EQ(mesh.GetEdgeCount(), 0);
}

TEST(MeshXml, RoundTripKeepsTopologyAndSinglePrecisionPositions)
{
    const MeshGeometry original({{0, 0, 0}, {12345.678901, 0.1, -3}, {1, 1, 0}, {0, 1, 2.5}},
                                {{0, 1, 2}, {0, 2, 3}, {3, 2, 1}});
    xml::Group group("g");
    ASSERT_TRUE(original.WriteXml(&group));
    EXPECT_NE(Value(group, "Vertices").find("12345.678901"), std::string::npos);

    MeshGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(StoredTriples(read), StoredTriples(original));
    ASSERT_EQ(read.GetEdgeCount(), original.GetEdgeCount());
    for (int e = 0; e < read.GetEdgeCount(); ++e) {
        EXPECT_EQ(read.GetEdges()[static_cast<size_t>(e)].a, original.GetEdges()[static_cast<size_t>(e)].a);
        EXPECT_EQ(read.GetEdges()[static_cast<size_t>(e)].b, original.GetEdges()[static_cast<size_t>(e)].b);
    }
    // Coordinates come back through single precision.
    EXPECT_EQ(read.GetVertices()[1].x, 12345.6787109375);
    EXPECT_EQ(read.GetVertices()[1].y, static_cast<double>(0.1f));
    EXPECT_EQ(read.GetVertices()[3].z, 2.5);
    EXPECT_TRUE(read.IsEqual(&original, 1e-6));
}

TEST(MeshXml, FactoryRebuildsAMesh)
{
    const MeshGeometry original({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}});
    xml::Group group("g");
    ASSERT_TRUE(original.WriteXml(&group));
    const std::unique_ptr<geometry::Geometry> read(geometry::Geometry::S_CreateFromXml(&group));
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->AsMeshGeometry(), nullptr);
    EXPECT_TRUE(read->IsEqual(&original, 0.0));
}

TEST(MeshXml, IncompleteRunsAreIgnored)
{
    xml::Group group("g");
    AddText(group, "Vertices", "[0,0,0,1,0,0,7]");
    AddText(group, "Faces", "[0,1,1,5]");
    MeshGeometry mesh;
    ASSERT_TRUE(mesh.ReadXml(&group));
    EXPECT_EQ(mesh.GetVertexCount(), 2);
    // The one complete face repeats a vertex, so it is dropped.
    EXPECT_EQ(mesh.GetFaceCount(), 0);

    AddText(group, "Vertices", "[0,0,0,1,0,0,0,1,0,9]");
    AddText(group, "Faces", "[2,0,1,1]");
    ASSERT_TRUE(mesh.ReadXml(&group));
    EXPECT_EQ(mesh.GetVertexCount(), 3);
    EXPECT_EQ(StoredTriples(mesh), (std::vector<Triple>{{0, 1, 2}}));  // rotated smallest-first
}

TEST(MeshXml, UnreadableItemsReadAsZero)
{
    xml::Group group("g");
    AddText(group, "Vertices", "[1,x,2, 3,4,5 ,[6],7,8]");
    AddText(group, "Faces", "[0,1,abc]");
    MeshGeometry mesh;
    ASSERT_TRUE(mesh.ReadXml(&group));
    ASSERT_EQ(mesh.GetVertexCount(), 3);
    EXPECT_EQ(mesh.GetVertices()[0], Vec3d(1, 0, 2));
    EXPECT_EQ(mesh.GetVertices()[1], Vec3d(3, 4, 5));
    EXPECT_EQ(mesh.GetVertices()[2], Vec3d(0, 7, 8));
    // (0, 1, 0) repeats a vertex.
    EXPECT_EQ(mesh.GetFaceCount(), 0);
}

// A hand-written project file may name vertices that do not exist.
TEST(MeshXml, FaceIndexOutsideTheVertexListIsRefused)
{
    const MeshGeometry before({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}});
    struct Case {
        const char* vertices;
        const char* faces;
        const char* message;  // after "read from the XML group refers to "
    };
    const Case cases[] = {
        {"[0,0,0,1,0,0,0,0,1]", "[0,1,3]", "vertex 3, but the mesh has only 3 vertices."},  // one past the end
        {"[0,0,0,1,0,0,0,0,1]", "[0,1,2,-1,0,1]", "vertex -1, but the mesh has only 3 vertices."},  // negative
        {"[0,0,0,1,0,0,0,0,1]", "[0,1,2147483647]", "vertex 2147483647, but the mesh has only 3 vertices."},  // huge
        {"[]", "[0,1,2]", "vertex 0, but the mesh has only 0 vertices."},  // faces without vertices
        // The third vertex is incomplete.
        {"[0,0,0,1,0,0,0,0]", "[0,1,2]", "vertex 2, but the mesh has only 2 vertices."},
    };
    for (const Case& c : cases) {
        xml::Group group("g");
        AddText(group, "GeometryType", "MeshGeometry");
        AddText(group, "Vertices", c.vertices);
        AddText(group, "Faces", c.faces);
        MeshGeometry mesh(before);
        const std::string message = std::string("read from the XML group refers to ") + c.message;
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { mesh.ReadXml(&group); }, message)) << c.faces;
        // The mesh keeps what it held.
        EXPECT_TRUE(mesh.IsEqual(&before, 0.0)) << c.faces;
        EXPECT_EQ(mesh.GetEdgeCount(), 3) << c.faces;
        // Through the factory nothing is leaked and the error reaches the caller.
        EXPECT_TRUE(qxtest::ThrowsWithMessage([&] { delete geometry::Geometry::S_CreateFromXml(&group); }, message))
            << c.faces;
    }
}

TEST(MeshXml, MissingFormsFallThroughOrFail)
{
    const MeshGeometry before({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}});
    {
        xml::Group group("g");
        AddText(group, "Vertices", "[0,0,0,1,0,0,0,0,1]");
        MeshGeometry mesh(before);
        EXPECT_FALSE(mesh.ReadXml(&group));  // no "Faces" and no "Triangles"
        EXPECT_TRUE(mesh.IsEqual(&before, 0.0));
        EXPECT_FALSE(mesh.ReadXml(nullptr));
        EXPECT_EQ(geometry::Geometry::S_CreateFromXml(&group), nullptr);
    }
    {
        // "Faces" is a group, not an element: the triangle form is read.
        xml::Group group("g");
        AddText(group, "Vertices", "[0,0,0,1,0,0,0,0,1]");
        group.AddGroup("Faces");
        AddText(group, "Triangles", "[[0,0,0,5,0,0,0,0,5]]");
        MeshGeometry mesh(before);
        ASSERT_TRUE(mesh.ReadXml(&group));
        EXPECT_EQ(mesh.GetVertexCount(), 3);
        EXPECT_EQ(mesh.GetBoundingBoxd().max, Vec3d(5, 0, 5));
    }
    {
        // Both forms: the pair wins.
        xml::Group group("g");
        AddText(group, "Vertices", "[0,0,0,1,0,0,0,0,1]");
        AddText(group, "Faces", "[0,1,2]");
        AddText(group, "Triangles", "[[0,0,0,5,0,0,0,0,5]]");
        MeshGeometry mesh;
        ASSERT_TRUE(mesh.ReadXml(&group));
        EXPECT_EQ(mesh.GetBoundingBoxd().max, Vec3d(1, 0, 1));
    }
}

TEST(MeshXml, TriangleFormWeldsCorners)
{
    struct Case {
        const char* what;
        const char* triangles;
        int vertices;
        int faces;
    };
    const Case cases[] = {
        {"two triangles sharing an edge", "[[0,0,0,1,0,0,1,0,1],[0,0,0,1,0,1,0,0,1]]", 4, 2},
        {"corners within the tolerance", "[[0,0,0,1,0,0,1,0,1],[0,0,0.0000004,1,0,0,0.0000005,0,0]]", 3, 1},
        {"the same triangle twice", "[[0,0,0,1,0,0,1,0,1],[1,0,0,1,0,1,0,0,0]]", 3, 1},
        {"both windings", "[[0,0,0,1,0,0,1,0,1],[0,0,0,1,0,1,1,0,0]]", 3, 2},
        // The zero triangle of a bad item welds into the vertex at the origin.
        {"an item that is not nine numbers", "[[0,0,0,1,0,0,1,0,1],[1,2,3]]", 3, 1},
        {"empty list", "[]", 0, 0},
    };
    for (const Case& c : cases) {
        xml::Group group("g");
        AddText(group, "Triangles", c.triangles);
        MeshGeometry mesh;
        ASSERT_TRUE(mesh.ReadXml(&group)) << c.what;
        EXPECT_EQ(mesh.GetVertexCount(), c.vertices) << c.what;
        EXPECT_EQ(mesh.GetFaceCount(), c.faces) << c.what;
    }
}

TEST(MeshXml, SetFromTrianglesKeepsEveryTriangleAndItsWinding)
{
    std::vector<Tri3d> triangles;
    for (int i = 0; i < 60; ++i) {
        const double x = (i * 7) % 11;
        const double z = (i * 5) % 13;
        triangles.emplace_back(Vec3d(x, 0, z), Vec3d(x + 1, 0, z), Vec3d(x, 0.5 * i, z + 1));
    }
    const MeshGeometry mesh(triangles, MeshGeometry::S_DefaultWeldTolerance);
    ASSERT_EQ(mesh.GetFaceCount(), 60);
    // Every input triangle is a face, with the same winding (any rotation).
    for (const Tri3d& t : triangles) {
        bool found = false;
        for (int f = 0; f < mesh.GetFaceCount() && !found; ++f) found = mesh.GetFace(f).IsEquivalentTo(t, 0.0);
        EXPECT_TRUE(found);
    }
    // Shared corners became one vertex each.
    for (size_t i = 0; i < mesh.GetVertices().size(); ++i) {
        for (size_t j = i + 1; j < mesh.GetVertices().size(); ++j) {
            EXPECT_NE(mesh.GetVertices()[i], mesh.GetVertices()[j]);
        }
    }
}

}  // namespace
