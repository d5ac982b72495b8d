#include "geometry/MeshGeometry.h"

#include "app/ScopedLock.h"
#include "core/Exception.h"
#include "geometry/DrawingShape.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace geometry {

namespace {

using Guard = qxpl::ScopedLock<qxpl::Mutex>;

// Operations whose mesh form belongs to later work refuse loudly rather than
// answer a plausible but wrong value.
[[noreturn]] void RefuseUnbuilt(const char* operation)
{
    throw zr::Exception(std::string("The mesh operation ") + operation + " is not available in this build.");
}

bool IsKind(const ComponentID& c, int kindMask)
{
    return (c.kind & kindMask) != 0;
}

}  // namespace

MeshGeometry::MeshGeometry()
{
    InvalidateCaches();
}

MeshGeometry::MeshGeometry(const std::vector<Tri3d>& triangles, double tolerance)
{
    InvalidateCaches();
    SetFromTriangles(triangles, tolerance);
}

MeshGeometry::MeshGeometry(const std::vector<Vec3d>& vertices, const std::vector<std::array<int32_t, 3>>& faces)
    : vertices_(vertices)
{
    S_CheckFaceIndices(faces, vertices_.size(), "given to the mesh");
    SetFacesFromTriples(faces);
}

MeshGeometry::MeshGeometry(const MeshGeometry& other)
    : TransformableGeometry(other), vertices_(other.vertices_), edges_(other.edges_), faces_(other.faces_)
{
    InvalidateCaches();
    // Only caches that are complete are taken over: another thread may be
    // filling the others on the original right now.
    if (other.faceNormalsValid_.load(std::memory_order_acquire)) {
        faceNormals_ = other.faceNormals_;
        faceNormalsValid_.store(true, std::memory_order_release);
    }
    if (other.boundsValid_.load(std::memory_order_acquire)) {
        bounds_ = other.bounds_;
        boundsValid_.store(true, std::memory_order_release);
    }
    if (other.sphereValid_.load(std::memory_order_acquire)) {
        sphereCenter_ = other.sphereCenter_;
        sphereRadius_ = other.sphereRadius_;
        sphereValid_.store(true, std::memory_order_release);
    }
}

MeshGeometry::~MeshGeometry() = default;

const std::string& MeshGeometry::S_GetTypeName()
{
    static const std::string S_typeName = "MeshGeometry";
    return S_typeName;
}

MeshGeometry* MeshGeometry::Clone() const
{
    return new MeshGeometry(*this);
}

std::string MeshGeometry::GetTypeName() const
{
    return S_GetTypeName();
}

MeshGeometry* MeshGeometry::AsMeshGeometry()
{
    return this;
}

const MeshGeometry* MeshGeometry::AsMeshGeometry() const
{
    return this;
}

void MeshGeometry::S_CheckFaceIndices(const std::vector<std::array<int32_t, 3>>& triples, size_t vertexCount,
                                      const char* source)
{
    for (size_t i = 0; i < triples.size(); ++i) {
        for (const int32_t index : triples[i]) {
            if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
                throw zr::Exception("Face " + std::to_string(i) + " " + source + " refers to vertex " +
                                    std::to_string(index) + ", but the mesh has only " +
                                    std::to_string(vertexCount) + " vertices.");
            }
        }
    }
}

void MeshGeometry::SetFacesFromTriples(const std::vector<std::array<int32_t, 3>>& triples)
{
    faces_.clear();
    faces_.reserve(triples.size());
    for (const auto& t : triples) {
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
        const auto r = RotateSmallestFirst(t[0], t[1], t[2]);
        MeshFace face;
        face.vertex0 = r[0];
        face.vertex1 = r[1];
        face.vertex2 = r[2];
        faces_.push_back(face);
    }
    std::sort(faces_.begin(), faces_.end(), [](const MeshFace& l, const MeshFace& r) {
        return l.GetVertexTriple() < r.GetVertexTriple();
    });
    faces_.erase(std::unique(faces_.begin(), faces_.end(),
                             [](const MeshFace& l, const MeshFace& r) {
                                 return l.GetVertexTriple() == r.GetVertexTriple();
                             }),
                 faces_.end());
    BuildEdges();
}

// --- caches -------------------------------------------------------------------

void MeshGeometry::InvalidateCaches()
{
    faceNormals_.clear();
    faceNormalsValid_.store(false, std::memory_order_release);
    bounds_ = BoundingBox3d();
    boundsValid_.store(false, std::memory_order_release);
    faceSet_ = MeshFaceSet();
    faceSetValid_.store(false, std::memory_order_release);
    sphereCenter_ = Vec3d();
    sphereRadius_ = 0.0;
    sphereValid_.store(false, std::memory_order_release);
    // The area list itself is emptied when it is next computed.
    faceAreasValid_.store(false, std::memory_order_release);
}

void MeshGeometry::ComputeFaceNormalsIfNecessary() const
{
    if (faceNormalsValid_.load(std::memory_order_acquire)) return;
    Guard guard(&faceNormalsLock_);
    if (faceNormalsValid_.load(std::memory_order_acquire)) return;
    faceNormals_.resize(faces_.size());
    for (size_t i = 0; i < faces_.size(); ++i) {
        const Tri3d t = GetFace(static_cast<int>(i));
        Vec3d n = (t.second - t.first).Cross(t.third - t.first);
        n.Normalize();  // a zero product stays the zero vector
        faceNormals_[i] = n;
    }
    faceNormalsValid_.store(true, std::memory_order_release);
}

void MeshGeometry::ComputeBoundsIfNecessary() const
{
    if (boundsValid_.load(std::memory_order_acquire)) return;
    Guard guard(&boundsLock_);
    if (boundsValid_.load(std::memory_order_acquire)) return;
    BoundingBox3d box;
    for (const Vec3d& v : vertices_) box.Extend(v);
    bounds_ = box;
    boundsValid_.store(true, std::memory_order_release);
}

void MeshGeometry::ComputeFaceSetIfNecessary() const
{
    if (faceSetValid_.load(std::memory_order_acquire)) return;
    Guard guard(&faceSetLock_);
    if (faceSetValid_.load(std::memory_order_acquire)) return;
    std::vector<MeshFaceHandle> handles;
    handles.reserve(faces_.size());
    for (size_t i = 0; i < faces_.size(); ++i) handles.push_back({this, static_cast<int32_t>(i)});
    faceSet_ = MeshFaceSet(std::move(handles));
    faceSetValid_.store(true, std::memory_order_release);
}

void MeshGeometry::ComputeSphereParametersIfNecessary() const
{
    if (sphereValid_.load(std::memory_order_acquire)) return;
    Guard guard(&sphereLock_);
    if (sphereValid_.load(std::memory_order_acquire)) return;
    Vec3d centre;
    double radius = 0.0;
    if (!faces_.empty()) {
        double total = 0.0;
        for (size_t i = 0; i < faces_.size(); ++i) {
            const Tri3d t = GetFace(static_cast<int>(i));
            const double area = t.GetArea();
            centre += t.GetCentroid() * area;
            total += area;
        }
        // Faces of (nearly) no area leave the weighted sum undivided.
        if (total > 1e-6) centre = centre / total;
        double largest = 0.0;
        for (const Vec3d& v : vertices_) largest = std::max(largest, (v - centre).LengthSquared());
        radius = std::sqrt(largest);
    }
    sphereCenter_ = centre;
    sphereRadius_ = radius;
    sphereValid_.store(true, std::memory_order_release);
}

void MeshGeometry::UpdateFaceAreasIfNecessary() const
{
    if (faceAreasValid_.load(std::memory_order_acquire)) return;
    Guard guard(&faceAreasLock_);
    if (faceAreasValid_.load(std::memory_order_acquire)) return;
    cumulativeFaceAreas_.clear();
    cumulativeFaceAreas_.reserve(faces_.size());
    double total = 0.0;
    for (size_t i = 0; i < faces_.size(); ++i) {
        total += GetFace(static_cast<int>(i)).GetArea();
        cumulativeFaceAreas_.push_back(total);
    }
    totalArea_ = total;
    faceAreasValid_.store(true, std::memory_order_release);
}

const std::vector<Vec3d>& MeshGeometry::GetFaceNormals() const
{
    ComputeFaceNormalsIfNecessary();
    return faceNormals_;
}

Vec3d MeshGeometry::GetFaceNormal(int faceIndex) const
{
    if (!IsFaceIndex(faceIndex)) return Vec3d();
    return GetFaceNormals()[static_cast<size_t>(faceIndex)];
}

MeshFaceSet MeshGeometry::GetFaceSet() const
{
    ComputeFaceSetIfNecessary();
    return faceSet_;
}

const std::vector<double>& MeshGeometry::GetCumulativeFaceAreas() const
{
    UpdateFaceAreasIfNecessary();
    return cumulativeFaceAreas_;
}

double MeshGeometry::GetTotalArea() const
{
    UpdateFaceAreasIfNecessary();
    return totalArea_;
}

BoundingBox3d MeshGeometry::GetBoundingBoxd() const
{
    ComputeBoundsIfNecessary();
    return bounds_;
}

BoundingSphere3d MeshGeometry::GetBoundingSphered() const
{
    ComputeSphereParametersIfNecessary();
    return BoundingSphere3d(sphereCenter_, sphereRadius_);
}

float MeshGeometry::GetBoundingRadiusf() const
{
    ComputeSphereParametersIfNecessary();
    return static_cast<float>(sphereRadius_);
}

// --- components ---------------------------------------------------------------

Vec3d MeshGeometry::GetComponentPoint(const ComponentID& component) const
{
    if (component.kind != Vertex || !IsVertexIndex(component.index)) return Vec3d();
    return vertices_[static_cast<size_t>(component.index)];
}

DrawingShape MeshGeometry::GetComponentDrawingShape(const ComponentID& component) const
{
    if (component.kind != Edge || !IsEdgeIndex(component.index)) return DrawingShape();
    return DrawingShape(GetEdge(component.index));
}

LineSeg3d MeshGeometry::GetComponentEdge(const ComponentID& component) const
{
    if (component.kind != Edge) return LineSeg3d();
    return GetEdge(component.index);
}

Tri3d MeshGeometry::GetComponentFace(const ComponentID& component) const
{
    if (component.kind != Face) return Tri3d();
    return GetFace(component.index);
}

void MeshGeometry::ForEachVertex(const VertexCallback& callback) const
{
    for (const Vec3d& v : vertices_) callback(v);
}

void MeshGeometry::ForEachEdge(const EdgeCallback& callback) const
{
    for (size_t i = 0; i < edges_.size(); ++i) callback(GetEdge(static_cast<int>(i)));
}

void MeshGeometry::ForEachFace(const FaceCallback& callback) const
{
    for (size_t i = 0; i < faces_.size(); ++i) callback(GetFace(static_cast<int>(i)));
}

bool MeshGeometry::HasVertices() const
{
    return !vertices_.empty();
}

bool MeshGeometry::HasEdges() const
{
    return !edges_.empty();
}

bool MeshGeometry::HasFaces() const
{
    return !faces_.empty();
}

int MeshGeometry::GetComponentCount(int kindMask) const
{
    int count = 0;
    if ((kindMask & Vertex) != 0) count += GetVertexCount();
    if ((kindMask & Edge) != 0) count += GetEdgeCount();
    if ((kindMask & Face) != 0) count += GetFaceCount();
    return count;
}

// --- comparison -----------------------------------------------------------------

bool MeshGeometry::HasSameStructure(const Geometry* other) const
{
    if (other == this) return true;
    if (other == nullptr) return false;
    const MeshGeometry* mesh = other->AsMeshGeometry();
    if (mesh == nullptr) return false;
    if (mesh->vertices_.size() != vertices_.size() || mesh->faces_.size() != faces_.size()) return false;
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].GetVertexTriple() != mesh->faces_[i].GetVertexTriple()) return false;
    }
    return true;
}

bool MeshGeometry::IsEqual(const Geometry* other, double tolerance) const
{
    if (other == this) return true;
    if (other == nullptr || !HasSameStructure(other)) return false;
    const MeshGeometry* mesh = other->AsMeshGeometry();
    if (mesh->IsParametric() != IsParametric()) return false;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const double d = (vertices_[i] - mesh->vertices_[i]).LengthSquared();
        if (!(d >= -tolerance && d <= tolerance)) return false;
    }
    return true;
}

bool MeshGeometry::IsParametric() const
{
    return false;
}

// --- capabilities ---------------------------------------------------------------

bool MeshGeometry::SupportsFreeformEditing() const
{
    return true;
}

bool MeshGeometry::CanDeleteComponents(const ComponentList& components) const
{
    return std::any_of(components.begin(), components.end(),
                       [](const ComponentID& c) { return IsKind(c, Vertex | Edge | Face); });
}

bool MeshGeometry::CanSplitComponents(const ComponentList& components) const
{
    return std::all_of(components.begin(), components.end(),
                       [](const ComponentID& c) { return c.kind == Edge || c.kind == Face; });
}

bool MeshGeometry::CanGrowComponents(const ComponentList& components) const
{
    return CanSplitComponents(components);
}

bool MeshGeometry::IsMeshBased() const
{
    return true;
}

bool MeshGeometry::CanCut() const
{
    return true;
}

bool MeshGeometry::CanCutComponents(const ComponentList& components) const
{
    return std::any_of(components.begin(), components.end(),
                       [](const ComponentID& c) { return c.kind == Edge || c.kind == Face; });
}

bool MeshGeometry::DeletesWholeGeometry(const ComponentList& components) const
{
    std::vector<char> vertexRemoved(vertices_.size(), 0);
    std::vector<char> edgeRemoved(edges_.size(), 0);
    std::vector<char> faceRemoved(faces_.size(), 0);
    for (const ComponentID& c : components) {
        if (c.kind == Vertex && IsVertexIndex(c.index)) vertexRemoved[static_cast<size_t>(c.index)] = 1;
        if (c.kind == Edge && IsEdgeIndex(c.index)) edgeRemoved[static_cast<size_t>(c.index)] = 1;
        if (c.kind == Face && IsFaceIndex(c.index)) faceRemoved[static_cast<size_t>(c.index)] = 1;
    }
    // With no face surviving no vertex stays in use either.
    for (size_t i = 0; i < faces_.size(); ++i) {
        const MeshFace& f = faces_[i];
        if (faceRemoved[i]) continue;
        if (vertexRemoved[static_cast<size_t>(f.vertex0)] || vertexRemoved[static_cast<size_t>(f.vertex1)] ||
            vertexRemoved[static_cast<size_t>(f.vertex2)]) {
            continue;
        }
        const auto removedEdge = [&](int32_t e) { return IsEdgeIndex(e) && edgeRemoved[static_cast<size_t>(e)]; };
        if (removedEdge(f.edge0) || removedEdge(f.edge1) || removedEdge(f.edge2)) continue;
        return false;
    }
    return true;
}

// --- operations built by later work ------------------------------------------------

ComponentID MeshGeometry::GetComponentID(const PickRay&, int, bool, Vec3d*, Vec3d*) const
{
    RefuseUnbuilt("GetComponentID");
}

std::vector<ComponentHit> MeshGeometry::GetComponentHits(const PickRay&, int, bool) const
{
    RefuseUnbuilt("GetComponentHits");
}

ComponentList MeshGeometry::GetComponentIDs(const PickBeam&, int, bool) const
{
    RefuseUnbuilt("GetComponentIDs");
}

void MeshGeometry::MirrorAcross(const Plane3d&)
{
    RefuseUnbuilt("MirrorAcross");
}

void MeshGeometry::MirrorComponentsAcross(const ComponentList&, const Plane3d&)
{
    RefuseUnbuilt("MirrorComponentsAcross");
}

bool MeshGeometry::FlattenPosition(const Vec3d&, double)
{
    RefuseUnbuilt("FlattenPosition");
}

bool MeshGeometry::FlattenComponentsPosition(const ComponentList&, const Vec3d&, double)
{
    RefuseUnbuilt("FlattenComponentsPosition");
}

void MeshGeometry::DeleteComponents(const ComponentList&)
{
    RefuseUnbuilt("DeleteComponents");
}

ComponentList MeshGeometry::SplitComponents(const ComponentList&)
{
    RefuseUnbuilt("SplitComponents");
}

ComponentList MeshGeometry::GrowComponents(const ComponentList&, const Vec3d&)
{
    RefuseUnbuilt("GrowComponents");
}

void MeshGeometry::Cut(const Plane3d&)
{
    RefuseUnbuilt("Cut");
}

void MeshGeometry::CutComponents(ComponentList&, const Plane3d&)
{
    RefuseUnbuilt("CutComponents");
}

bool MeshGeometry::SetEdgeLengths(const ComponentList&, double)
{
    RefuseUnbuilt("SetEdgeLengths");
}

}  // namespace geometry
