#pragma once

// The indexed triangle mesh that most solid geometry of the model is made of.
//
// Data: vertices (a vertex may be used by no face), faces and the edges
// derived from the faces. Faces are kept canonical: each stores its smallest
// vertex index first (a rotation, so the winding and normal are kept), the
// list is sorted by (vertex0, vertex1, vertex2) and holds no two equal
// triples; a face and its reverse are distinct. Edges hold one record per
// distinct vertex pair of a face side, sorted by (a, b). Face and edge indices
// are positions in these lists and change at every topological edit.
//
// Caches: face normals, bounds, the face spatial set, the bounding sphere and
// the face areas are filled on first use. Each has its own valid flag and
// lock: a reader tests the flag (acquire); when it is clear it takes the lock,
// tests again, fills the cache and sets the flag (release). So any number of
// threads may query one mesh at once. Every change of vertices or faces
// clears all flags without locking (`InvalidateCaches`): the owner of a mesh
// serialises its edits against all readers.

#include "app/Mutex.h"
#include "core/Tri3d.h"
#include "core/Vec3d.h"
#include "core/Vec3f.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/LineSeg3d.h"
#include "geometry/MeshEdge.h"
#include "geometry/MeshFace.h"
#include "geometry/SpatialSet.h"
#include "geometry/SpatialSetMeshFace.h"
#include "geometry/PlanarRetriangulation.h"
#include "geometry/TransformableGeometry.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zr {
class UniformRandomInterface;
}

namespace geometry {

/// The face spatial set of a mesh (a bounding-box tree over its faces).
using MeshFaceSet = opensolid::SpatialSet<MeshFaceHandle>;

class MeshGeometry : public TransformableGeometry {
public:
    /// Welding tolerance of meshes built from triangles when none is given.
    static constexpr double S_DefaultWeldTolerance = 1e-6;

    /// An empty mesh.
    MeshGeometry();
    /// Triangle corners closer than `tolerance` become one vertex; see
    /// SetFromTriangles.
    MeshGeometry(const std::vector<Tri3d>& triangles, double tolerance);
    /// Copies the vertices unchanged; a triple with two equal indices is
    /// dropped, the others are rotated smallest-first, sorted and freed of
    /// duplicates, then the edges are built. Throws `zr::Exception` when an
    /// index lies outside the vertex list.
    MeshGeometry(const std::vector<Vec3d>& vertices, const std::vector<std::array<int32_t, 3>>& faces);
    /// Copies vertices, edges, faces and the normal, bounds and sphere caches
    /// that are valid; the face set and the areas are recomputed on first use.
    /// The copy has new locks and the reference count 0.
    MeshGeometry(const MeshGeometry& other);
    MeshGeometry& operator=(const MeshGeometry& other) = delete;
    ~MeshGeometry() override;

    /// The type name "MeshGeometry", one constant made on first use.
    static const std::string& S_GetTypeName();

    /// A clean triangulation of the area that coplanar triangles cover together
    /// (see `RetriangulatePlanarRegion`); throws `zr::Exception` on failure.
    static std::vector<Tri3d> S_RetriangulatePlanarRegion(const std::vector<Tri3d>& triangles, const Vec3d& origin,
                                                          const Vec3d& normal)
    {
        return RetriangulatePlanarRegion(triangles, origin, normal);
    }
    static std::vector<Tri3d> S_RetriangulatePlanarRegion(const std::vector<Tri3d>& triangles)
    {
        return RetriangulatePlanarRegion(triangles);
    }
    /// Triangulates an outer loop and its holes given on the integer grid
    /// (see `TriangulatePolygonWithHoles`).
    static void S_TriangulatePolygonWithHoles(const Vec3d& scaleAndOffset, std::vector<Tri2d>& triangles,
                                              const std::vector<IntegerLoop>& loops)
    {
        TriangulatePolygonWithHoles(scaleAndOffset, triangles, loops);
    }

    // --- Geometry root ---------------------------------------------------
    MeshGeometry* Clone() const override;
    std::string GetTypeName() const override;
    /// Reads "Vertices" and "Faces", else the older "Triangles"; false (the
    /// mesh unchanged) for a null group or a group with neither form. Throws
    /// `zr::Exception`, the mesh unchanged, when a face names a vertex that
    /// does not exist.
    bool ReadXml(const xml::Group* group) override;
    /// "GeometryType", then "Vertices" (reals, six decimals) and "Faces"
    /// (vertex indices as stored); false for a null group.
    bool WriteXml(xml::Group* group) const override;

    MeshGeometry* AsMeshGeometry() override;
    const MeshGeometry* AsMeshGeometry() const override;

    /// The position of a vertex component; the zero vector otherwise.
    Vec3d GetComponentPoint(const ComponentID& component) const override;
    /// A line through the two ends of an edge component; the invalid shape otherwise.
    DrawingShape GetComponentDrawingShape(const ComponentID& component) const override;
    /// The segment of an edge component; the zero segment otherwise.
    LineSeg3d GetComponentEdge(const ComponentID& component) const override;
    /// The triangle of a face component; the zero triangle otherwise.
    Tri3d GetComponentFace(const ComponentID& component) const override;

    void ForEachVertex(const VertexCallback& callback) const override;
    void ForEachEdge(const EdgeCallback& callback) const override;
    void ForEachFace(const FaceCallback& callback) const override;

    bool HasVertices() const override;
    bool HasEdges() const override;
    bool HasFaces() const override;
    /// Vertices, edges and faces counted for the bits 2, 4 and 16 of the mask.
    int GetComponentCount(int kindMask) const override;

    /// The bounding-sphere radius in single precision.
    float GetBoundingRadiusf() const override;
    BoundingBox3d GetBoundingBoxd(const ComponentList& components) const override;
    /// The box of all vertices, used or not; the empty box without vertices.
    BoundingBox3d GetBoundingBoxd() const override;
    /// Centre: the area-weighted mean of the face centroids (divided only
    /// when the total area exceeds 1e-6); radius: the largest distance from it
    /// to a vertex. Centre zero and radius 0 without faces.
    BoundingSphere3d GetBoundingSphered() const override;
    BoundingBox3d GetBoundingBoxInFrame(const ComponentList& components, const Vec3d& xAxis,
                                        const Vec3d& yAxis, const Vec3d& zAxis) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point, const ComponentList& components) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const ComponentList& components) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    /// Weighted mean of the components: a vertex weighs 1, an edge its length
    /// (at its midpoint), a face its area (at its corner mean); a whole entry
    /// answers GetCentroid(). All zeros when the weights sum to 0.
    std::pair<Vec3d, double> GetCentroid(const ComponentList& components) const override;
    /// The area-weighted mean of the face centroids with the total area; when
    /// no face has area, the mean of the vertices with weight 1 (the origin
    /// for a mesh without vertices).
    std::pair<Vec3d, double> GetCentroid() const override;

    /// GetRandomSurfacePoint with the simulation's generator.
    Vec3f GetRandomPoint(RandomGenerator& generator) const override;
    /// A point drawn uniformly over the surface: one draw picks a face by area,
    /// two more a point on it. The zero point for a mesh without faces.
    Vec3f GetRandomSurfacePoint(zr::UniformRandomInterface& random) const;

    // Adjacency. Index answers ascend without repeats; components out of
    // range add nothing, except that a vertex entry answers its own index.
    /// The selection closed over its vertices: the given components, the
    /// vertices of their edges and faces, and every edge and face meeting
    /// any of these vertices; sorted, each once. New entries carry the first
    /// component's object and geometry index.
    ComponentList GetConnectedComponents(const ComponentList& components) const override;
    /// Corners of faces, ends of edges, and a vertex with every vertex joined
    /// to it by an edge.
    std::vector<int> GetConnectedVertexIndices(const ComponentList& components) const override;
    /// The edges of faces, and every edge that meets a listed vertex or an end
    /// of a listed edge (so an edge answers itself too).
    std::vector<int> GetConnectedEdgeIndices(const ComponentList& components) const override;
    /// A face with the faces across its edges, the faces of an edge, and
    /// every face using a vertex.
    std::vector<int> GetConnectedFaceIndices(const ComponentList& components) const override;
    /// The faces, ascending, that have one of the edges in an edge slot.
    std::vector<int> GetFacesWithEdges(std::vector<int> edgeIndices) const;
    /// One face component (-1, Face, -1, i) per face, in face order.
    ComponentList GetAllFaceComponents() const;
    /// (-1, kind, -1, index) per index, in the given order, unchecked.
    static ComponentList S_MakeComponents(const std::vector<int>& indices, int kind);
    /// The vertices that the vertex, edge and face entries touch, ascending
    /// and each once; entries out of range and other kinds touch none.
    std::vector<int> GetVertexIndicesOfComponents(const ComponentList& components) const;

    // Point-list helpers (the zero point when there is no point).
    /// The point with the smallest dot product with the direction (the first on ties).
    static Vec3d S_GetLowestPoint(const std::vector<Vec3d>& points, const Vec3d& direction);
    /// S_GetLowestPoint over the vertices, edge ends and face corners listed,
    /// in list order.
    Vec3d GetLowestPoint(const ComponentList& components, const Vec3d& direction) const;
    static Vec3d S_GetMeanPoint(const std::vector<Vec3d>& points);

    using Geometry::GetComponentID;
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool flag, Vec3d* hitPoint,
                               Vec3d* componentPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool flag) const override;
    ComponentList GetComponentIDs(const PickBeam& beam, int kindMask, bool flag) const override;

    /// True for this mesh; false for null or a geometry that is no mesh;
    /// otherwise the same vertex and face counts and, face by face, the same
    /// vertex triples (positions and edge slots are not compared).
    bool HasSameStructure(const Geometry* other) const override;
    /// HasSameStructure, the same parametric flag, and every pair of
    /// corresponding vertices within a squared distance of `tolerance`.
    bool IsEqual(const Geometry* other, double tolerance) const override;

    // --- the mesh's own virtual operations -------------------------------
    /// Replaces vertices and faces from loose triangles: corners within
    /// `tolerance` of each other are welded into one vertex (numbered in the
    /// order of the weld), a triangle whose welded corners are not three
    /// distinct vertices is dropped, then the faces are made canonical and the
    /// edges built.
    virtual void SetFromTriangles(const std::vector<Tri3d>& triangles, double tolerance);
    /// The mesh-kind flag that IsEqual compares; false for a plain mesh.
    virtual bool IsParametric() const;

    // --- Transformable -----------------------------------------------------
    void Translate(const Vec3d& offset) override;
    void TranslateComponents(const ComponentList& components, const Vec3d& offset) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const ComponentList& components, const Vec3d& centre, double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const ComponentList& components, const Axis3d& axis, double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& m) override;
    void TransformComponentsAbout(const ComponentList& components, const Vec3d& centre,
                                  const Matrix4d& m) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const ComponentList& components, const Plane3d& plane) override;
    bool FlattenPosition(const Vec3d& normal, double height) override;
    bool FlattenComponentsPosition(const ComponentList& components, const Vec3d& normal, double height) override;

    /// True.
    bool SupportsFreeformEditing() const override;
    /// True when any component is a vertex, an edge or a face.
    bool CanDeleteComponents(const ComponentList& components) const override;
    /// True when every component is an edge or a face (also for an empty list).
    bool CanSplitComponents(const ComponentList& components) const override;
    /// The same test as CanSplitComponents.
    bool CanGrowComponents(const ComponentList& components) const override;
    /// True.
    bool IsMeshBased() const override;
    /// True when no face would survive deleting the listed vertices, edges
    /// and faces (a face goes with a listed vertex or edge of it).
    bool DeletesWholeGeometry(const ComponentList& components) const override;
    void DeleteComponents(const ComponentList& components) override;
    ComponentList SplitComponents(const ComponentList& components) override;
    ComponentList GrowComponents(const ComponentList& components, const Vec3d& offset) override;
    /// True.
    bool CanCut() const override;
    /// True when any component is an edge or a face.
    bool CanCutComponents(const ComponentList& components) const override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(ComponentList& components, const Plane3d& plane) override;
    bool SetEdgeLengths(const ComponentList& components, double length) override;

    // --- topology ----------------------------------------------------------
    /// Re-sorts the faces, rebuilds the edge list and every face's edge slots,
    /// then invalidates the caches. `faceOrder`, when given, receives for
    /// each new face position the face's index before the sort.
    void BuildEdges(std::vector<int>* faceOrder = nullptr);
    /// BuildEdges without an order output.
    void RebuildEdges() { BuildEdges(nullptr); }
    /// Empties every cache and clears every valid flag; takes no lock.
    void InvalidateCaches();

    /// The index of the face stored as exactly this triple (smallest index
    /// first: callers rotate first), -1 when there is none.
    int FindFace(const std::array<int32_t, 3>& triple) const;
    /// FindFace after rotating the triple smallest-first.
    int FindFaceIndex(const std::array<int32_t, 3>& triple) const;
    /// The index of the edge (a, b) with a < b, -1 when there is none.
    int FindEdgeIndex(int32_t a, int32_t b) const;
    /// The stored triple of the face on one side (0 or 1) of an edge, rebuilt
    /// from its opposite vertex and order code; (-1, -1, -1) when that side
    /// has no face or the edge index is invalid.
    std::array<int32_t, 3> GetEdgeSideFaceTriple(int edgeIndex, int side) const;
    /// The triple for (a, b, opposite, order code) by the table of MeshEdge;
    /// (-1, -1, -1) when opposite is -1 or the code is not 1 to 6.
    static std::array<int32_t, 3> S_DecodeFaceTriple(int32_t a, int32_t b, int32_t opposite, int32_t order);
    /// The indices of the (at most two) faces on an edge, -1 for a missing one.
    std::array<int, 2> GetEdgeFaceIndices(int edgeIndex) const;
    /// For each edge slot of the face, the other face on that edge; -1 where
    /// there is none, (-1, -1, -1) for an invalid face index.
    std::array<int, 3> GetNeighbourFaceIndices(int faceIndex) const;

    // --- element access (an invalid index never fails) ----------------------
    /// The face's corners in stored order; the zero triangle when invalid.
    Tri3d GetFace(int faceIndex) const;
    /// The ends a, b of an edge; the zero segment when invalid.
    LineSeg3d GetEdge(int edgeIndex) const;
    /// (edge0, edge1, edge2); (-1, -1, -1) when invalid.
    std::array<int, 3> GetEdgeIndicesForFace(int faceIndex) const;
    /// One triangle per face, in face order.
    std::vector<Tri3d> GetFaceTriangles() const;
    /// Appends the three corners of every face, face by face; room for all of
    /// them is reserved first.
    void AppendFaceCorners(std::vector<Vec3d>& corners) const;
    /// As AppendFaceCorners, each coordinate rounded to single precision.
    void AppendFaceCornersf(std::vector<Vec3f>& corners) const;
    /// The vertex nearest to the point (the lowest index on ties); -1 without vertices.
    int GetNearestVertexIndex(const Vec3d& point) const;

    const std::vector<Vec3d>& GetVertices() const { return vertices_; }
    /// The face records in their canonical order.
    const std::vector<MeshFace>& GetFaces() const { return faces_; }
    const std::vector<MeshEdge>& GetEdges() const { return edges_; }
    int GetVertexCount() const { return static_cast<int>(vertices_.size()); }
    int GetEdgeCount() const { return static_cast<int>(edges_.size()); }
    int GetFaceCount() const { return static_cast<int>(faces_.size()); }

    // --- cached quantities (references stay valid until the mesh changes) ----
    /// One unit normal per face; a degenerate face has the zero vector.
    const std::vector<Vec3d>& GetFaceNormals() const;
    /// The normal of one face; the zero vector for an invalid index.
    Vec3d GetFaceNormal(int faceIndex) const;
    /// The bounding-box tree over the faces. The handle keeps its tree alive
    /// after the mesh changes, but its handles point at this mesh: drop it
    /// when the mesh changes or dies.
    MeshFaceSet GetFaceSet() const;
    /// Entry i is the summed area of faces 0 to i.
    const std::vector<double>& GetCumulativeFaceAreas() const;
    /// The area of all faces.
    double GetTotalArea() const;

private:
    /// Rotates, sorts and deduplicates the triples into the face list (a
    /// triple with a repeated index is dropped) and builds the edges.
    void SetFacesFromTriples(const std::vector<std::array<int32_t, 3>>& triples);
    /// Throws `zr::Exception` when an index of a triple is outside [0, vertexCount).
    static void S_CheckFaceIndices(const std::vector<std::array<int32_t, 3>>& triples, size_t vertexCount,
                                   const char* source);
    bool IsVertexIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < vertices_.size(); }
    bool IsEdgeIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < edges_.size(); }
    bool IsFaceIndex(int index) const { return index >= 0 && static_cast<size_t>(index) < faces_.size(); }
    /// Calls visit(vertex index) for each vertex, edge end and face corner of
    /// the components with valid indices, in list order (repeats included).
    template <class Visit>
    void VisitComponentVertices(const ComponentList& components, Visit&& visit) const;
    /// Moves every vertex, then invalidates the caches.
    template <class Move>
    void MoveAllVertices(Move&& move);
    /// Moves each vertex the components touch once; true when any was moved.
    /// The caches are left to the caller.
    template <class Move>
    bool MoveComponentVertices(const ComponentList& components, Move&& move);

    void ComputeFaceNormalsIfNecessary() const;
    void ComputeBoundsIfNecessary() const;
    void ComputeFaceSetIfNecessary() const;
    void ComputeSphereParametersIfNecessary() const;
    void UpdateFaceAreasIfNecessary() const;

protected:
    // Kinds derived from the mesh edit these lists directly; whoever changes
    // the faces ends with BuildEdges, whoever moves vertices with
    // InvalidateCaches.
    std::vector<Vec3d> vertices_;
    std::vector<MeshEdge> edges_;
    std::vector<MeshFace> faces_;

private:
    mutable std::vector<Vec3d> faceNormals_;
    mutable std::atomic<bool> faceNormalsValid_{false};
    mutable qxpl::Mutex faceNormalsLock_;

    mutable BoundingBox3d bounds_;
    mutable std::atomic<bool> boundsValid_{false};
    mutable qxpl::Mutex boundsLock_;

    mutable MeshFaceSet faceSet_;
    mutable std::atomic<bool> faceSetValid_{false};
    mutable qxpl::Mutex faceSetLock_;

    mutable Vec3d sphereCenter_;
    mutable double sphereRadius_ = 0.0;
    mutable std::atomic<bool> sphereValid_{false};
    mutable qxpl::Mutex sphereLock_;

    mutable std::vector<double> cumulativeFaceAreas_;
    mutable std::atomic<bool> faceAreasValid_{false};
    mutable double totalArea_ = 0.0;
    mutable qxpl::Mutex faceAreasLock_;
};

}  // namespace geometry
