#include "geometry/MeshGeometry.h"

#include "core/Matrix4d.h"
#include "core/Plane3d.h"
#include "geometry/Axis3d.h"

#include "core/Exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geometry::ComponentID;
using geometry::ComponentList;
using geometry::MeshGeometry;
using K = geometry::GeometryEnums;

ComponentID C(int kind, int index)
{
    return ComponentID(-1, kind, -1, index);
}

// Two triangles (0,1,2) and (0,2,3) in the plane y = 0; edge 3 is (1,2).
MeshGeometry Quad()
{
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 2}, {0, 2, 3}});
}

void ExpectVertices(const MeshGeometry& mesh, const std::vector<Vec3d>& expected, const char* what)
{
    ASSERT_EQ(mesh.GetVertices().size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(mesh.GetVertices()[i].x, expected[i].x, 1e-12) << what << " vertex " << i;
        EXPECT_NEAR(mesh.GetVertices()[i].y, expected[i].y, 1e-12) << what << " vertex " << i;
        EXPECT_NEAR(mesh.GetVertices()[i].z, expected[i].z, 1e-12) << what << " vertex " << i;
    }
}

TEST(MeshTransforms, WholeMeshMovesAgainstHandValues)
{
    struct Case {
        const char* what;
        void (*apply)(MeshGeometry&);
        std::vector<Vec3d> vertices;
    };
    const Case cases[] = {
        {"translate", [](MeshGeometry& m) { m.Translate(Vec3d(1, 2, 3)); },
         {{1, 2, 3}, {2, 2, 3}, {2, 2, 4}, {1, 2, 4}}},
        {"scale about (1, 0, 1) by 2", [](MeshGeometry& m) { m.ScaleAbout(Vec3d(1, 0, 1), 2.0); },
         {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}},
        // Only the part along the axis direction scales, measured from the axis point.
        {"scale along x from x = 1 by 3",
         [](MeshGeometry& m) { m.ScaleAlong(Axis3d(Vec3d(1, 0, 0), Vec3d(1, 5, 5)), 3.0); },
         {{-2, 0, 0}, {1, 0, 0}, {1, 0, 1}, {-2, 0, 1}}},
        // Factor 0 flattens onto the plane through the axis point across the axis.
        {"scale along z by 0", [](MeshGeometry& m) { m.ScaleAlong(Axis3d(Vec3d(0, 0, 1), Vec3d(0, 0, 0.5)), 0.0); },
         {{0, 0, 0.5}, {1, 0, 0.5}, {1, 0, 0.5}, {0, 0, 0.5}}},
        // Row vectors: (x, y, z, 1) times a quarter turn about y, then a lift of 1, about (1, 0, 0).
        {"matrix about a centre",
         [](MeshGeometry& m) {
             m.TransformAbout(Vec3d(1, 0, 0), Matrix4d(0, 0, -1, 0,  //
                                                       0, 1, 0, 0,   //
                                                       1, 0, 0, 0,   //
                                                       0, 1, 0, 1));
         },
         {{1, 1, 1}, {1, 1, 0}, {2, 1, 0}, {2, 1, 1}}},
        {"unchanged by factor 1", [](MeshGeometry& m) { m.ScaleAbout(Vec3d(7, 7, 7), 1.0); },
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}},
    };
    for (const Case& c : cases) {
        MeshGeometry mesh = Quad();
        const auto faces = mesh.GetFaces();
        c.apply(mesh);
        ExpectVertices(mesh, c.vertices, c.what);
        // Positions change, topology does not.
        ASSERT_EQ(mesh.GetFaces().size(), faces.size()) << c.what;
        for (size_t i = 0; i < faces.size(); ++i) {
            EXPECT_EQ(mesh.GetFaces()[i].GetVertexTriple(), faces[i].GetVertexTriple()) << c.what;
        }
    }
}

TEST(MeshTransforms, MovesRefreshEveryCache)
{
    MeshGeometry mesh = Quad();
    // Fill the caches first.
    ASSERT_EQ(mesh.GetBoundingBoxd().max, Vec3d(1, 0, 1));
    ASSERT_DOUBLE_EQ(mesh.GetTotalArea(), 1.0);
    ASSERT_EQ(mesh.GetFaceNormal(0), Vec3d(0, -1, 0));
    const double radius = mesh.GetBoundingSphered().radius;

    mesh.ScaleAbout(Vec3d(), 2.0);
    EXPECT_EQ(mesh.GetBoundingBoxd().max, Vec3d(2, 0, 2));
    EXPECT_DOUBLE_EQ(mesh.GetTotalArea(), 4.0);
    EXPECT_DOUBLE_EQ(mesh.GetBoundingSphered().radius, 2 * radius);
    EXPECT_DOUBLE_EQ(mesh.GetCentroid().second, 4.0);

    mesh.TranslateComponents({C(K::Vertex, 0)}, Vec3d(0, 0, -2));
    EXPECT_EQ(mesh.GetBoundingBoxd().min, Vec3d(0, 0, -2));

    mesh.TransformAbout(Vec3d(), Matrix4d(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 3, 0, 1));
    EXPECT_EQ(mesh.GetBoundingBoxd().min, Vec3d(0, 3, -2));
}

TEST(MeshTransforms, ComponentFormsMoveTheTouchedVerticesOnce)
{
    // Face 0 is (0,1,2); listing it with its edge (1,2) must not move 1 and 2 twice.
    MeshGeometry mesh = Quad();
    const int edge12 = mesh.FindEdgeIndex(1, 2);
    mesh.TranslateComponents({C(K::Face, 0), C(K::Edge, edge12)}, Vec3d(0, 1, 0));
    ExpectVertices(mesh, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 0, 1}}, "translate a face and its edge");

    MeshGeometry scaled = Quad();
    scaled.ScaleComponentsAbout({C(K::Edge, edge12), C(K::Vertex, 2)}, Vec3d(1, 0, 0), 3.0);
    ExpectVertices(scaled, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {0, 0, 1}}, "scale an edge about its end");

    MeshGeometry along = Quad();
    along.ScaleComponentsAlong({C(K::Vertex, 2), C(K::Vertex, 3)}, Axis3d(Vec3d(1, 0, 0), Vec3d()), 0.5);
    ExpectVertices(along, {{0, 0, 0}, {1, 0, 0}, {0.5, 0, 1}, {0, 0, 1}}, "scale two vertices along x");

    MeshGeometry turned = Quad();
    turned.TransformComponentsAbout({C(K::Vertex, 3)}, Vec3d(0, 0, 1), Matrix4d(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0,
                                                                                  1, 0, 0, 1));
    ExpectVertices(turned, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 1}}, "matrix on one vertex");

    // Entries out of range, whole entries and foreign kinds move nothing.
    MeshGeometry same = Quad();
    const ComponentList none{C(K::Vertex, 4), C(K::Edge, -1), C(K::Face, 2), C(K::Whole, 0), C(8, 0)};
    same.TranslateComponents(none, Vec3d(1, 1, 1));
    same.ScaleComponentsAbout(none, Vec3d(), 2.0);
    same.ScaleComponentsAlong(none, Axis3d(Vec3d(1, 0, 0), Vec3d()), 2.0);
    same.TransformComponentsAbout(none, Vec3d(), Matrix4d(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1));
    ExpectVertices(same, Quad().GetVertices(), "nothing listed");
}

TEST(MeshTransforms, OperationsOfLaterWorkStillRefuse)
{
    MeshGeometry mesh = Quad();
    EXPECT_THROW(mesh.MirrorAcross(Plane3d(Vec3d(1, 0, 0), Vec3d())), zr::Exception);
    EXPECT_THROW((void)mesh.SetEdgeLengths({C(K::Edge, 0)}, 2.0), zr::Exception);
    ExpectVertices(mesh, Quad().GetVertices(), "after the refusals");
}

}  // namespace
