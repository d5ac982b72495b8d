// Topology of the mesh: the canonical face order, the edges derived from it,
// face lookup and the small read-only queries built on them.

#include "geometry/MeshGeometry.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace geometry {

namespace {

bool FaceLess(const MeshFace& l, const MeshFace& r)
{
    return std::tie(l.vertex0, l.vertex1, l.vertex2) < std::tie(r.vertex0, r.vertex1, r.vertex2);
}

bool SameTriple(const MeshFace& l, const MeshFace& r)
{
    return l.vertex0 == r.vertex0 && l.vertex1 == r.vertex1 && l.vertex2 == r.vertex2;
}

// One side of one face while the edges are being built.
struct SideRecord {
    int32_t a;
    int32_t b;
    int32_t third;
    int32_t code;
    int32_t face;
};

bool IsValidIndex(int index, size_t count)
{
    return index >= 0 && static_cast<size_t>(index) < count;
}

}  // namespace

std::array<int32_t, 3> RotateSmallestFirst(int32_t a, int32_t b, int32_t c)
{
    if (b < a && b <= c) return {b, c, a};
    if (c < a && c < b) return {c, a, b};
    return {a, b, c};
}

void MeshGeometry::BuildEdges(std::vector<int>* faceOrder)
{
    if (faces_.empty()) {
        edges_.clear();
        if (faceOrder != nullptr) faceOrder->clear();
        InvalidateCaches();
        return;
    }

    if (faceOrder != nullptr) {
        // Permute by the order itself, so the reported order and the face list
        // agree even where equal triples could be sorted either way.
        faceOrder->resize(faces_.size());
        std::iota(faceOrder->begin(), faceOrder->end(), 0);
        std::stable_sort(faceOrder->begin(), faceOrder->end(), [this](int l, int r) {
            return FaceLess(faces_[static_cast<size_t>(l)], faces_[static_cast<size_t>(r)]);
        });
        std::vector<MeshFace> sorted;
        sorted.reserve(faces_.size());
        for (const int i : *faceOrder) sorted.push_back(faces_[static_cast<size_t>(i)]);
        faces_.swap(sorted);
    } else {
        std::sort(faces_.begin(), faces_.end(), FaceLess);
    }

    std::vector<SideRecord> sides;
    sides.reserve(3 * faces_.size());
    for (size_t j = 0; j < faces_.size(); ++j) {
        const MeshFace& f = faces_[j];
        const auto face = static_cast<int32_t>(j);
        // Sides through vertex0 take it as `a`: this relies on vertex0 being
        // the smallest index of the face.
        sides.push_back({f.vertex0, f.vertex1, f.vertex2, 1, face});
        sides.push_back({f.vertex0, f.vertex2, f.vertex1, 2, face});
        if (f.vertex1 <= f.vertex2) {
            sides.push_back({f.vertex1, f.vertex2, f.vertex0, 5, face});
        } else {
            sides.push_back({f.vertex2, f.vertex1, f.vertex0, 6, face});
        }
    }
    std::sort(sides.begin(), sides.end(), [](const SideRecord& l, const SideRecord& r) {
        return std::tie(l.a, l.b, l.face) < std::tie(r.a, r.b, r.face);
    });

    size_t pairCount = 0;
    for (size_t i = 0; i < sides.size(); ++i) {
        if (i == 0 || sides[i].a != sides[i - 1].a || sides[i].b != sides[i - 1].b) ++pairCount;
    }
    edges_.clear();
    edges_.reserve(pairCount);

    size_t onEdge = 0;  // sides of the current pair seen so far
    for (size_t i = 0; i < sides.size(); ++i) {
        const SideRecord& s = sides[i];
        if (i == 0 || s.a != sides[i - 1].a || s.b != sides[i - 1].b) {
            MeshEdge edge;
            edge.a = s.a;
            edge.b = s.b;
            edge.opposite[0] = s.third;
            edge.order[0] = s.code;
            edges_.push_back(edge);
            onEdge = 1;
        } else {
            MeshEdge& edge = edges_.back();
            if (++onEdge == 2) {
                edge.opposite[1] = s.third;
                edge.order[1] = s.code;
            } else {
                // Non-manifold: three or more faces on one pair report none.
                edge.opposite[0] = edge.opposite[1] = -1;
                edge.order[0] = edge.order[1] = 0;
            }
        }
        const auto edgeIndex = static_cast<int32_t>(edges_.size() - 1);
        MeshFace& face = faces_[static_cast<size_t>(s.face)];
        if (s.code == 1) {
            face.edge2 = edgeIndex;
        } else if (s.code == 2) {
            face.edge1 = edgeIndex;
        } else {
            face.edge0 = edgeIndex;
        }
    }

    InvalidateCaches();
}

int MeshGeometry::FindFace(const std::array<int32_t, 3>& triple) const
{
    MeshFace probe;
    probe.vertex0 = triple[0];
    probe.vertex1 = triple[1];
    probe.vertex2 = triple[2];
    const auto it = std::lower_bound(faces_.begin(), faces_.end(), probe, FaceLess);
    if (it == faces_.end() || !SameTriple(*it, probe)) return -1;
    return static_cast<int>(it - faces_.begin());
}

int MeshGeometry::FindFaceIndex(const std::array<int32_t, 3>& triple) const
{
    return FindFace(RotateSmallestFirst(triple[0], triple[1], triple[2]));
}

int MeshGeometry::FindEdgeIndex(int32_t a, int32_t b) const
{
    const auto it = std::lower_bound(edges_.begin(), edges_.end(), std::make_pair(a, b),
                                     [](const MeshEdge& e, const std::pair<int32_t, int32_t>& key) {
                                         return std::tie(e.a, e.b) < std::tie(key.first, key.second);
                                     });
    if (it == edges_.end() || it->a != a || it->b != b) return -1;
    return static_cast<int>(it - edges_.begin());
}

std::array<int32_t, 3> MeshGeometry::S_DecodeFaceTriple(int32_t a, int32_t b, int32_t opposite, int32_t order)
{
    if (opposite == -1) return {-1, -1, -1};
    switch (order) {
    case 1: return {a, b, opposite};
    case 2: return {a, opposite, b};
    case 3: return {b, a, opposite};
    case 4: return {b, opposite, a};
    case 5: return {opposite, a, b};
    case 6: return {opposite, b, a};
    default: return {-1, -1, -1};
    }
}

std::array<int32_t, 3> MeshGeometry::GetEdgeSideFaceTriple(int edgeIndex, int side) const
{
    if (!IsValidIndex(edgeIndex, edges_.size()) || side < 0 || side > 1) return {-1, -1, -1};
    const MeshEdge& e = edges_[static_cast<size_t>(edgeIndex)];
    return S_DecodeFaceTriple(e.a, e.b, e.opposite[side], e.order[side]);
}

std::array<int, 2> MeshGeometry::GetEdgeFaceIndices(int edgeIndex) const
{
    std::array<int, 2> result{-1, -1};
    for (int side = 0; side < 2; ++side) {
        const auto triple = GetEdgeSideFaceTriple(edgeIndex, side);
        if (triple[0] != -1) result[static_cast<size_t>(side)] = FindFace(triple);
    }
    return result;
}

std::array<int, 3> MeshGeometry::GetNeighbourFaceIndices(int faceIndex) const
{
    std::array<int, 3> result{-1, -1, -1};
    if (!IsValidIndex(faceIndex, faces_.size())) return result;
    const MeshFace& face = faces_[static_cast<size_t>(faceIndex)];
    const std::array<int32_t, 3> own = face.GetVertexTriple();
    const int32_t slots[3] = {face.edge0, face.edge1, face.edge2};
    for (size_t k = 0; k < 3; ++k) {
        const auto first = GetEdgeSideFaceTriple(slots[k], 0);
        const auto second = GetEdgeSideFaceTriple(slots[k], 1);
        if (first == own && second[0] != -1) {
            result[k] = FindFace(second);
        } else if (second == own && first[0] != -1) {
            result[k] = FindFace(first);
        }
    }
    return result;
}

Tri3d MeshGeometry::GetFace(int faceIndex) const
{
    if (!IsValidIndex(faceIndex, faces_.size())) return Tri3d();
    const MeshFace& f = faces_[static_cast<size_t>(faceIndex)];
    return Tri3d(vertices_[static_cast<size_t>(f.vertex0)], vertices_[static_cast<size_t>(f.vertex1)],
                 vertices_[static_cast<size_t>(f.vertex2)]);
}

LineSeg3d MeshGeometry::GetEdge(int edgeIndex) const
{
    if (!IsValidIndex(edgeIndex, edges_.size())) return LineSeg3d();
    const MeshEdge& e = edges_[static_cast<size_t>(edgeIndex)];
    return LineSeg3d(vertices_[static_cast<size_t>(e.a)], vertices_[static_cast<size_t>(e.b)]);
}

std::array<int, 3> MeshGeometry::GetEdgeIndicesForFace(int faceIndex) const
{
    if (!IsValidIndex(faceIndex, faces_.size())) return {-1, -1, -1};
    const MeshFace& f = faces_[static_cast<size_t>(faceIndex)];
    return {f.edge0, f.edge1, f.edge2};
}

std::vector<Tri3d> MeshGeometry::GetFaceTriangles() const
{
    std::vector<Tri3d> result;
    result.reserve(faces_.size());
    for (size_t i = 0; i < faces_.size(); ++i) result.push_back(GetFace(static_cast<int>(i)));
    return result;
}

void MeshGeometry::AppendFaceCorners(std::vector<Vec3d>& corners) const
{
    corners.reserve(corners.size() + 3 * faces_.size());
    for (const MeshFace& face : faces_) {
        for (const int32_t index : {face.vertex0, face.vertex1, face.vertex2}) {
            corners.push_back(vertices_[static_cast<size_t>(index)]);
        }
    }
}

void MeshGeometry::AppendFaceCornersf(std::vector<Vec3f>& corners) const
{
    corners.reserve(corners.size() + 3 * faces_.size());
    for (const MeshFace& face : faces_) {
        for (const int32_t index : {face.vertex0, face.vertex1, face.vertex2}) {
            const Vec3d& v = vertices_[static_cast<size_t>(index)];
            corners.emplace_back(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
        }
    }
}

int MeshGeometry::GetNearestVertexIndex(const Vec3d& point) const
{
    int best = -1;
    double bestDistance = 0.0;
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const double d = (vertices_[i] - point).LengthSquared();
        if (best == -1 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace geometry
