#include "geometry/MeshGeometry.h"
#include "geometry/PlaneFrame.h"

#include "core/Exception.h"
#include "tests/support/ExpectMessage.h"

#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

using geometry::ComponentID;
using geometry::MeshGeometry;
using Triple = std::array<int32_t, 3>;

std::vector<Triple> StoredTriples(const MeshGeometry& mesh)
{
    std::vector<Triple> triples;
    for (const geometry::MeshFace& f : mesh.GetFaces()) triples.push_back(f.GetVertexTriple());
    return triples;
}

// A closed unit cube: 8 vertices, 12 faces, 18 edges.
MeshGeometry Cube()
{
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                        {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                         {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}});
}

TEST(MeshGeometry, BoundingBoxCoversAllVertices)
{
    const geometry::MeshGeometry mesh({{1, -2, 3}, {-4, 5, 0.5}, {2, 0, -6}, {100, 100, 100}}, {{0, 1, 2}});
    const auto box = mesh.GetBoundingBoxd();
    // Vertices used by no face still count.
    EXPECT_EQ(box.min, Vec3d(-4, -2, -6));
    EXPECT_EQ(box.max, Vec3d(100, 100, 100));

    const auto empty = geometry::MeshGeometry().GetBoundingBoxd();
    EXPECT_EQ(empty.min.x, std::numeric_limits<double>::max());
    EXPECT_EQ(empty.max.z, -std::numeric_limits<double>::max());
}

TEST(MeshGeometry, AppendFaceCornersfAppendsFaceByFace)
{
    const geometry::MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0.1, 0, 1}}, {{0, 1, 2}, {0, 2, 3}});
    std::vector<Vec3f> corners{Vec3f(9, 9, 9)};
    mesh.AppendFaceCornersf(corners);
    ASSERT_EQ(corners.size(), 7u);
    EXPECT_EQ(corners[0], Vec3f(9, 9, 9));
    EXPECT_EQ(corners[1], Vec3f(0, 0, 0));
    EXPECT_EQ(corners[3], Vec3f(1, 0, 1));
    EXPECT_EQ(corners[4], Vec3f(0, 0, 0));
    EXPECT_EQ(corners[6], Vec3f(0.1f, 0, 1));

    std::vector<Vec3d> cornersd;
    mesh.AppendFaceCorners(cornersd);
    ASSERT_EQ(cornersd.size(), 6u);
    EXPECT_EQ(cornersd[5], Vec3d(0.1, 0, 1));
}

TEST(MeshGeometry, FaceIndexOutsideVertexListThrows)
{
    const std::vector<Vec3d> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_NO_THROW(geometry::MeshGeometry(vertices, {{0, 1, 2}}));
    EXPECT_THROW(geometry::MeshGeometry(vertices, {{0, 1, 3}}), zr::Exception);
    EXPECT_THROW(geometry::MeshGeometry(vertices, {{0, 1, 2}, {-1, 1, 2}}), zr::Exception);
    EXPECT_THROW(geometry::MeshGeometry({}, {{0, 0, 0}}), zr::Exception);
}

TEST(MeshGeometry, FacesAreStoredSmallestFirstSortedAndUnique)
{
    const std::vector<Vec3d> vertices(5);
    struct Case {
        const char* what;
        std::vector<Triple> given;
        std::vector<Triple> stored;
    };
    const Case cases[] = {
        {"rotation keeps the winding", {{3, 1, 2}}, {{1, 2, 3}}},
        {"a reflection is not applied", {{2, 1, 3}}, {{1, 3, 2}}},
        {"both windings are kept apart", {{3, 1, 2}, {2, 1, 3}}, {{1, 2, 3}, {1, 3, 2}}},
        {"repeated index dropped", {{1, 1, 2}, {4, 2, 4}, {0, 1, 2}}, {{0, 1, 2}}},
        {"duplicates merge, rotations too", {{0, 1, 2}, {1, 2, 0}, {0, 1, 2}}, {{0, 1, 2}}},
        {"sorted lexicographically", {{4, 0, 1}, {2, 3, 1}, {0, 3, 2}}, {{0, 1, 4}, {0, 3, 2}, {1, 2, 3}}},
    };
    for (const Case& c : cases) {
        const MeshGeometry mesh(vertices, c.given);
        EXPECT_EQ(StoredTriples(mesh), c.stored) << c.what;
        EXPECT_EQ(mesh.GetVertexCount(), 5) << c.what;
    }
}

TEST(MeshGeometry, FaceNormalsAreUnitOrZero)
{
    const MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}, {4, 0, 0}},
                            {{0, 1, 2}, {0, 2, 1}, {0, 1, 3}});  // the last is degenerate
    const auto& normals = mesh.GetFaceNormals();
    ASSERT_EQ(normals.size(), 3u);
    // Stored order: (0,1,2), (0,1,3), (0,2,1).
    EXPECT_EQ(normals[0], Vec3d(0, -1, 0));
    EXPECT_EQ(normals[1], Vec3d(0, 0, 0));
    EXPECT_EQ(normals[2], Vec3d(0, 1, 0));
    EXPECT_EQ(mesh.GetFaceNormal(2), Vec3d(0, 1, 0));
    EXPECT_EQ(mesh.GetFaceNormal(3), Vec3d());
    EXPECT_EQ(mesh.GetFaceNormal(-1), Vec3d());
}

TEST(MeshGeometry, BoundingSphereIsAreaWeighted)
{
    // A big triangle and a small one far away: the centre leans to the big one.
    const MeshGeometry mesh({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {10, 0, 0}, {11, 0, 0}, {10, 1, 0}},
                            {{0, 1, 2}, {3, 4, 5}});
    const double bigArea = 4.5;
    const double smallArea = 0.5;
    const Vec3d expected = (Vec3d(1, 1, 0) * bigArea + Vec3d(31.0 / 3, 1.0 / 3, 0) * smallArea) /
                           (bigArea + smallArea);
    const BoundingSphere3d sphere = mesh.GetBoundingSphered();
    EXPECT_NEAR(sphere.centre.x, expected.x, 1e-12);
    EXPECT_NEAR(sphere.centre.y, expected.y, 1e-12);
    EXPECT_EQ(sphere.centre.z, 0.0);
    // The radius reaches the farthest vertex, (11, 0, 0).
    EXPECT_NEAR(sphere.radius, (Vec3d(11, 0, 0) - expected).Length(), 1e-12);
    EXPECT_FLOAT_EQ(mesh.GetBoundingRadiusf(), static_cast<float>(sphere.radius));

    // No faces: centre zero, radius 0, even with vertices.
    const MeshGeometry pointsOnly({{5, 5, 5}}, {});
    EXPECT_EQ(pointsOnly.GetBoundingSphered().centre, Vec3d());
    EXPECT_EQ(pointsOnly.GetBoundingSphered().radius, 0.0);

    // Faces without area: the weighted sum (zero) is not divided.
    const MeshGeometry flat({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {{0, 1, 2}});
    EXPECT_EQ(flat.GetBoundingSphered().centre, Vec3d());
    EXPECT_DOUBLE_EQ(flat.GetBoundingSphered().radius, Vec3d(3, 3, 3).Length());
}

TEST(MeshGeometry, FaceAreasAccumulateInFaceOrder)
{
    const MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 4}}, {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}});
    const auto& areas = mesh.GetCumulativeFaceAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_DOUBLE_EQ(areas[0], 2.0);
    EXPECT_DOUBLE_EQ(areas[1], 6.0);
    EXPECT_DOUBLE_EQ(areas[2], 10.0);
    EXPECT_DOUBLE_EQ(mesh.GetTotalArea(), 10.0);
    EXPECT_EQ(MeshGeometry().GetTotalArea(), 0.0);
    EXPECT_TRUE(MeshGeometry().GetCumulativeFaceAreas().empty());
}

TEST(MeshGeometry, FaceSetHoldsEveryFaceOfThisMesh)
{
    const MeshGeometry cube = Cube();
    const geometry::MeshFaceSet set = cube.GetFaceSet();
    ASSERT_EQ(set.GetElements().size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(set.GetElements()[i].mesh, &cube);
        EXPECT_EQ(set.GetElements()[i].faceIndex, static_cast<int32_t>(i));
    }
    EXPECT_TRUE(MeshGeometry().GetFaceSet().IsEmpty());
}

TEST(MeshGeometry, CopyKeepsGeometryButRebuildsFaceSetForItself)
{
    const MeshGeometry original = Cube();
    original.IncrementReferenceCount();
    const auto originalSphere = original.GetBoundingSphered();
    (void)original.GetFaceNormals();
    (void)original.GetFaceSet();
    (void)original.GetTotalArea();

    const std::unique_ptr<MeshGeometry> copy(original.Clone());
    EXPECT_EQ(copy->GetReferenceCount(), 0);
    EXPECT_EQ(copy->GetVertices(), original.GetVertices());
    EXPECT_EQ(StoredTriples(*copy), StoredTriples(original));
    EXPECT_EQ(copy->GetEdgeCount(), 18);
    EXPECT_EQ(copy->GetFaceNormals(), original.GetFaceNormals());
    EXPECT_EQ(copy->GetBoundingSphered().centre, originalSphere.centre);
    EXPECT_DOUBLE_EQ(copy->GetTotalArea(), 6.0);
    // A copied face set would still point at the original mesh.
    const auto set = copy->GetFaceSet();
    ASSERT_EQ(set.GetElements().size(), 12u);
    EXPECT_EQ(set.GetElements()[0].mesh, copy.get());
    original.DecrementReferenceCount();
}

TEST(MeshGeometry, ReplacingTheContentInvalidatesEveryCache)
{
    MeshGeometry mesh = Cube();
    EXPECT_EQ(mesh.GetBoundingBoxd().max, Vec3d(1, 1, 1));
    EXPECT_DOUBLE_EQ(mesh.GetTotalArea(), 6.0);
    EXPECT_EQ(mesh.GetFaceNormals().size(), 12u);
    EXPECT_EQ(mesh.GetFaceSet().GetElements().size(), 12u);
    (void)mesh.GetBoundingSphered();

    mesh.SetFromTriangles({Tri3d(Vec3d(0, 0, 0), Vec3d(4, 0, 0), Vec3d(0, 2, 0))}, 1e-6);
    EXPECT_EQ(mesh.GetBoundingBoxd().max, Vec3d(4, 2, 0));
    EXPECT_DOUBLE_EQ(mesh.GetTotalArea(), 4.0);
    EXPECT_EQ(mesh.GetCumulativeFaceAreas().size(), 1u);
    EXPECT_EQ(mesh.GetFaceNormals().size(), 1u);
    EXPECT_EQ(mesh.GetFaceSet().GetElements().size(), 1u);
    EXPECT_NEAR(mesh.GetBoundingSphered().centre.x, 4.0 / 3, 1e-12);
}

// Several threads ask a fresh mesh for every cache at the same moment; each
// must see the same, complete answer as a single thread does.
TEST(MeshGeometry, CachesFillSafelyFromSeveralThreads)
{
    std::vector<Tri3d> strip;
    for (int i = 0; i < 400; ++i) {
        const double x = i;
        strip.emplace_back(Vec3d(x, 0, 0), Vec3d(x + 1, 0, 0), Vec3d(x, 1, 0.01 * i));
        strip.emplace_back(Vec3d(x + 1, 0, 0), Vec3d(x + 1, 1, 0.01 * (i + 1)), Vec3d(x, 1, 0.01 * i));
    }
    const MeshGeometry reference(strip, 1e-6);
    const auto refNormals = reference.GetFaceNormals();
    const auto refAreas = reference.GetCumulativeFaceAreas();
    const auto refSphere = reference.GetBoundingSphered();
    const auto refBox = reference.GetBoundingBoxd();
    const auto refComponents = reference.GetAllComponents(-1, -1, geometry::GeometryEnums::Edge);
    std::vector<std::array<int, 3>> refNeighbours;
    for (int f = 0; f < reference.GetFaceCount(); ++f) refNeighbours.push_back(reference.GetNeighbourFaceIndices(f));

    constexpr int kThreads = 8;
    for (int round = 0; round < 20; ++round) {
        const MeshGeometry mesh(strip, 1e-6);
        std::latch start(kThreads);
        std::vector<int> failures(kThreads, 0);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                // Each thread starts with another cache so that fills overlap.
                for (int k = 0; k < 6; ++k) {
                    switch ((t + k) % 6) {
                    case 0: failures[t] += mesh.GetFaceNormals() != refNormals; break;
                    case 1: failures[t] += mesh.GetCumulativeFaceAreas() != refAreas; break;
                    case 2:
                        failures[t] += mesh.GetBoundingSphered().centre != refSphere.centre ||
                                       mesh.GetBoundingSphered().radius != refSphere.radius;
                        break;
                    case 3: failures[t] += mesh.GetBoundingBoxd().max != refBox.max; break;
                    case 4: failures[t] += mesh.GetFaceSet().GetElements().size() != strip.size(); break;
                    default:
                        failures[t] += mesh.GetAllComponents(-1, -1, geometry::GeometryEnums::Edge) != refComponents;
                        for (int f = 0; f < mesh.GetFaceCount(); f += 7) {
                            failures[t] += mesh.GetNeighbourFaceIndices(f) != refNeighbours[static_cast<size_t>(f)];
                        }
                        break;
                    }
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "round " << round << ", thread " << t;
    }
}

TEST(MeshGeometry, CapabilityQueries)
{
    const MeshGeometry mesh = Cube();
    const ComponentID vertex(-1, geometry::GeometryEnums::Vertex, -1, 0);
    const ComponentID edge(-1, geometry::GeometryEnums::Edge, -1, 0);
    const ComponentID face(-1, geometry::GeometryEnums::Face, -1, 0);
    const ComponentID whole(-1, geometry::GeometryEnums::Whole, -1, 0);
    struct Case {
        geometry::ComponentList list;
        bool canDelete;
        bool canSplit;  // also the grow test
        bool canCut;
    };
    const Case cases[] = {
        {{}, false, true, false},
        {{vertex}, true, false, false},
        {{edge}, true, true, true},
        {{edge, face}, true, true, true},
        {{face, vertex}, true, false, true},
        {{whole}, false, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(mesh.CanDeleteComponents(c.list), c.canDelete) << i;
        EXPECT_EQ(mesh.CanSplitComponents(c.list), c.canSplit) << i;
        EXPECT_EQ(mesh.CanGrowComponents(c.list), c.canSplit) << i;
        EXPECT_EQ(mesh.CanCutComponents(c.list), c.canCut) << i;
    }
    EXPECT_TRUE(mesh.SupportsFreeformEditing());
    EXPECT_TRUE(mesh.IsMeshBased());
    EXPECT_TRUE(mesh.CanCut());
    EXPECT_TRUE(mesh.CanSetEdgeLengths({edge}));
    EXPECT_FALSE(mesh.IsParametric());
    EXPECT_EQ(mesh.AsMeshGeometry(), &mesh);
    EXPECT_EQ(mesh.AsTransformableGeometry(), &mesh);
    EXPECT_EQ(mesh.AsCurveGeometry(), nullptr);
}

TEST(MeshGeometry, DeletesWholeGeometryWhenNoFaceSurvives)
{
    // Two triangles sharing the edge (0, 2).
    const MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 1, 2}, {0, 2, 3}});
    const int shared = mesh.FindEdgeIndex(0, 2);
    const int outer = mesh.FindEdgeIndex(0, 1);
    ASSERT_GE(shared, 0);
    using K = geometry::GeometryEnums;
    struct Case {
        const char* what;
        geometry::ComponentList list;
        bool whole;
    };
    const Case cases[] = {
        {"nothing", {}, false},
        {"one face", {{-1, K::Face, -1, 0}}, false},
        {"both faces", {{-1, K::Face, -1, 0}, {-1, K::Face, -1, 1}}, true},
        {"a vertex of one face", {{-1, K::Vertex, -1, 1}}, false},
        {"a vertex of both faces", {{-1, K::Vertex, -1, 2}}, true},
        {"the shared edge", {{-1, K::Edge, -1, shared}}, true},
        {"an outer edge", {{-1, K::Edge, -1, outer}}, false},
        {"indices out of range", {{-1, K::Face, -1, 2}, {-1, K::Vertex, -1, -1}, {-1, K::Edge, -1, 99}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(mesh.DeletesWholeGeometry(c.list), c.whole) << c.what;
    EXPECT_TRUE(MeshGeometry().DeletesWholeGeometry({}));
}

TEST(PlaneFrame, NormalIsCrossOfAxesWithoutNormalising)
{
    const PlaneFrame zero;
    EXPECT_EQ(zero.origin, Vec3d());
    EXPECT_EQ(zero.normal, Vec3d());
    EXPECT_EQ(zero.handedness, 0);

    const PlaneFrame frame(Vec3d(1, 2, 3), Vec3d(2, 0, 0), Vec3d(0, 0, 3));
    EXPECT_EQ(frame.origin, Vec3d(1, 2, 3));
    EXPECT_EQ(frame.e1, Vec3d(2, 0, 0));
    EXPECT_EQ(frame.e2, Vec3d(0, 0, 3));
    EXPECT_EQ(frame.normal, Vec3d(0, -6, 0));
    EXPECT_EQ(frame.handedness, 1);
}

}  // namespace
