// Measures of the mesh (boxes, centroids, furthest distances), the adjacency
// of its components and the area-weighted random surface point.

#include "geometry/MeshGeometry.h"

// The root's random-point operation takes the simulation's generator; the mesh
// only draws through its uniform-source base.
#include "core/RandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr double kNothing = -std::numeric_limits<double>::infinity();

// Every adjacency answer: no negative entries, ascending, each once.
std::vector<int> Normalised(std::vector<int> indices)
{
    indices.erase(std::remove_if(indices.begin(), indices.end(), [](int i) { return i < 0; }), indices.end());
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

Vec3d InFrame(const Vec3d& p, const Vec3d& xAxis, const Vec3d& yAxis, const Vec3d& zAxis)
{
    return Vec3d(p.Dot(xAxis), p.Dot(yAxis), p.Dot(zAxis));
}

}  // namespace

// --- points of components -----------------------------------------------------------

template <class Visit>
void MeshGeometry::VisitComponentVertices(const ComponentList& components, Visit&& visit) const
{
    for (const ComponentID& c : components) {
        if (c.kind == Vertex && IsVertexIndex(c.index)) {
            visit(c.index);
        } else if (c.kind == Edge && IsEdgeIndex(c.index)) {
            const MeshEdge& e = edges_[static_cast<size_t>(c.index)];
            visit(e.a);
            visit(e.b);
        } else if (c.kind == Face && IsFaceIndex(c.index)) {
            const MeshFace& f = faces_[static_cast<size_t>(c.index)];
            visit(f.vertex0);
            visit(f.vertex1);
            visit(f.vertex2);
        }
    }
}

std::vector<int> MeshGeometry::GetVertexIndicesOfComponents(const ComponentList& components) const
{
    std::vector<int> indices;
    VisitComponentVertices(components, [&indices](int v) { indices.push_back(v); });
    return Normalised(std::move(indices));
}

// --- boxes and centroids ------------------------------------------------------------

BoundingBox3d MeshGeometry::GetBoundingBoxd(const ComponentList& components) const
{
    for (const ComponentID& c : components) {
        if (c.kind == Whole) return GetBoundingBoxd();
    }
    BoundingBox3d box;
    // Indices out of range are skipped for every kind: extending by the zero
    // answer of GetEdge/GetFace would pull the box to the origin.
    VisitComponentVertices(components,
                           [&](int v) { box.Extend(vertices_[static_cast<size_t>(v)]); });
    return box;
}

BoundingBox3d MeshGeometry::GetBoundingBoxInFrame(const ComponentList& components, const Vec3d& xAxis,
                                                  const Vec3d& yAxis, const Vec3d& zAxis) const
{
    BoundingBox3d box;
    const auto extend = [&](int v) { box.Extend(InFrame(vertices_[static_cast<size_t>(v)], xAxis, yAxis, zAxis)); };
    for (const ComponentID& c : components) {
        if (c.kind == Whole) {
            for (size_t v = 0; v < vertices_.size(); ++v) extend(static_cast<int>(v));
        } else {
            VisitComponentVertices(ComponentList{c}, extend);
        }
    }
    return box;
}

std::pair<Vec3d, double> MeshGeometry::GetCentroid() const
{
    Vec3d sum;
    double total = 0.0;
    ForEachFace([&](const Tri3d& t) {
        const double area = t.GetArea();
        sum += (t.first + t.second + t.third) * (area / 3.0);
        total += area;
    });
    if (total != 0.0) return {sum / total, total};

    // No face has any area: fall back to the plain mean of the vertices.
    Vec3d mean;
    if (!vertices_.empty()) {
        const double w = 1.0 / static_cast<double>(vertices_.size());
        for (const Vec3d& v : vertices_) mean += v * w;
    }
    return {mean, 1.0};
}

std::pair<Vec3d, double> MeshGeometry::GetCentroid(const ComponentList& components) const
{
    Vec3d sum;
    double weight = 0.0;
    for (const ComponentID& c : components) {
        if (c.kind == Whole) return GetCentroid();
        if (c.kind == Vertex) {
            if (!IsVertexIndex(c.index)) continue;
            sum += vertices_[static_cast<size_t>(c.index)];
            weight += 1.0;
        } else if (c.kind == Edge) {
            const LineSeg3d e = GetEdge(c.index);
            const double length = (e.end - e.start).Length();
            sum += (e.start + e.end) * (0.5 * length);
            weight += length;
        } else if (c.kind == Face) {
            const Tri3d t = GetFace(c.index);
            const double area = t.GetArea();
            sum += (t.first + t.second + t.third) * (area / 3.0);
            weight += area;
        }
    }
    if (weight == 0.0) return {Vec3d(), 0.0};
    return {sum / weight, weight};
}

// --- furthest distances ---------------------------------------------------------------

double MeshGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const
{
    double largest = kNothing;
    for (const Vec3d& v : vertices_) largest = std::max(largest, (v - point).LengthSquared());
    return vertices_.empty() ? kNothing : std::sqrt(largest);
}

double MeshGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const ComponentList& components) const
{
    for (const ComponentID& c : components) {
        if (c.kind == Whole) return GetFurthestDistanceFromPoint(point);
    }
    bool counted = false;
    double largest = 0.0;
    VisitComponentVertices(components, [&](int v) {
        largest = std::max(largest, (vertices_[static_cast<size_t>(v)] - point).LengthSquared());
        counted = true;
    });
    return counted ? std::sqrt(largest) : kNothing;
}

double MeshGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const
{
    double largest = kNothing;
    for (const Vec3d& v : vertices_) largest = std::max(largest, v.Dot(direction));
    return largest;
}

double MeshGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                          const ComponentList& components) const
{
    for (const ComponentID& c : components) {
        if (c.kind == Whole) return GetFurthestSignedDistanceInDirection(direction);
    }
    double largest = kNothing;
    VisitComponentVertices(components,
                           [&](int v) { largest = std::max(largest, vertices_[static_cast<size_t>(v)].Dot(direction)); });
    return largest;
}

// --- point-list helpers -------------------------------------------------------------------

Vec3d MeshGeometry::S_GetLowestPoint(const std::vector<Vec3d>& points, const Vec3d& direction)
{
    if (points.empty()) return Vec3d();
    const Vec3d* lowest = &points.front();
    for (const Vec3d& p : points) {
        if (p.Dot(direction) < lowest->Dot(direction)) lowest = &p;
    }
    return *lowest;
}

Vec3d MeshGeometry::GetLowestPoint(const ComponentList& components, const Vec3d& direction) const
{
    std::vector<Vec3d> points;
    VisitComponentVertices(components, [&](int v) { points.push_back(vertices_[static_cast<size_t>(v)]); });
    return S_GetLowestPoint(points, direction);
}

Vec3d MeshGeometry::S_GetMeanPoint(const std::vector<Vec3d>& points)
{
    if (points.empty()) return Vec3d();
    Vec3d sum;
    for (const Vec3d& p : points) sum += p;
    return sum / static_cast<double>(points.size());
}

// --- adjacency ------------------------------------------------------------------------------

std::vector<int> MeshGeometry::GetFacesWithEdges(std::vector<int> edgeIndices) const
{
    std::sort(edgeIndices.begin(), edgeIndices.end());
    const auto listed = [&](int32_t e) { return std::binary_search(edgeIndices.begin(), edgeIndices.end(), e); };
    std::vector<int> result;
    for (size_t i = 0; i < faces_.size(); ++i) {
        const MeshFace& f = faces_[i];
        if (listed(f.edge0) || listed(f.edge1) || listed(f.edge2)) result.push_back(static_cast<int>(i));
    }
    return result;
}

ComponentList MeshGeometry::GetAllFaceComponents() const
{
    return S_MakeComponents(
        [this] {
            std::vector<int> all(faces_.size());
            for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
            return all;
        }(),
        Face);
}

ComponentList MeshGeometry::S_MakeComponents(const std::vector<int>& indices, int kind)
{
    ComponentList result;
    result.reserve(indices.size());
    for (const int index : indices) result.emplace_back(-1, kind, -1, index);
    return result;
}

std::vector<int> MeshGeometry::GetConnectedVertexIndices(const ComponentList& components) const
{
    std::vector<int> result;
    for (const ComponentID& c : components) {
        if (c.kind == Face) {
            if (IsFaceIndex(c.index)) {
                const MeshFace& f = faces_[static_cast<size_t>(c.index)];
                result.insert(result.end(), {f.vertex0, f.vertex1, f.vertex2});
            }
        } else if (c.kind == Edge) {
            if (IsEdgeIndex(c.index)) {
                const MeshEdge& e = edges_[static_cast<size_t>(c.index)];
                result.insert(result.end(), {e.a, e.b});
            }
        } else if (c.kind == Vertex) {
            for (const MeshEdge& e : edges_) {
                if (e.a == c.index) result.push_back(e.b);
                if (e.b == c.index) result.push_back(e.a);
            }
            // The vertex itself, even one this mesh does not have: the
            // caller's selection is answered back unchanged.
            result.push_back(c.index);
        }
    }
    return Normalised(std::move(result));
}

std::vector<int> MeshGeometry::GetConnectedEdgeIndices(const ComponentList& components) const
{
    std::vector<int> result;
    std::vector<int32_t> vertexSet;
    for (const ComponentID& c : components) {
        if (c.kind == Face) {
            if (IsFaceIndex(c.index)) {
                const MeshFace& f = faces_[static_cast<size_t>(c.index)];
                result.insert(result.end(), {f.edge0, f.edge1, f.edge2});
            }
        } else if (c.kind == Edge) {
            if (IsEdgeIndex(c.index)) {
                const MeshEdge& e = edges_[static_cast<size_t>(c.index)];
                vertexSet.insert(vertexSet.end(), {e.a, e.b});
            }
        } else if (c.kind == Vertex) {
            vertexSet.push_back(c.index);
        }
    }
    if (!vertexSet.empty()) {
        std::sort(vertexSet.begin(), vertexSet.end());
        const auto inSet = [&](int32_t v) { return std::binary_search(vertexSet.begin(), vertexSet.end(), v); };
        for (size_t i = 0; i < edges_.size(); ++i) {
            if (inSet(edges_[i].a) || inSet(edges_[i].b)) result.push_back(static_cast<int>(i));
        }
    }
    return Normalised(std::move(result));
}

std::vector<int> MeshGeometry::GetConnectedFaceIndices(const ComponentList& components) const
{
    std::vector<int> result;
    // Edges whose two sides name no face (three or more faces share them):
    // their faces are found by scanning the edge slots instead.
    std::vector<int> keptEdges;
    const auto addFacesOf = [&](int edge) {
        const std::array<int, 2> pair = GetEdgeFaceIndices(edge);
        if (pair[0] == -1 && pair[1] == -1) {
            keptEdges.push_back(edge);
            return;
        }
        for (const int f : pair) {
            if (f != -1) result.push_back(f);
        }
    };
    for (const ComponentID& c : components) {
        if (c.kind == Face) {
            if (!IsFaceIndex(c.index)) continue;
            const MeshFace& f = faces_[static_cast<size_t>(c.index)];
            for (const int32_t edge : {f.edge0, f.edge1, f.edge2}) addFacesOf(edge);
            result.push_back(c.index);
        } else if (c.kind == Edge) {
            if (IsEdgeIndex(c.index)) addFacesOf(c.index);
        } else if (c.kind == Vertex) {
            for (size_t i = 0; i < faces_.size(); ++i) {
                const MeshFace& f = faces_[i];
                if (f.vertex0 == c.index || f.vertex1 == c.index || f.vertex2 == c.index) {
                    result.push_back(static_cast<int>(i));
                }
            }
        }
    }
    if (!keptEdges.empty()) {
        const std::vector<int> scanned = GetFacesWithEdges(keptEdges);
        result.insert(result.end(), scanned.begin(), scanned.end());
    }
    return Normalised(std::move(result));
}

ComponentList MeshGeometry::GetConnectedComponents(const ComponentList& components) const
{
    if (components.empty()) return {};
    const int32_t objectIndex = components.front().objectIndex;
    const int32_t geometryIndex = components.front().geometryIndex;

    ComponentList result = components;
    ComponentList vertexList;
    ComponentList others;
    for (const ComponentID& c : components) (c.kind == Vertex ? vertexList : others).push_back(c);

    for (const int v : GetConnectedVertexIndices(others)) {
        result.emplace_back(objectIndex, Vertex, geometryIndex, v);
        vertexList.emplace_back(objectIndex, Vertex, geometryIndex, v);
    }
    for (const int e : GetConnectedEdgeIndices(vertexList)) result.emplace_back(objectIndex, Edge, geometryIndex, e);
    for (const int f : GetConnectedFaceIndices(vertexList)) result.emplace_back(objectIndex, Face, geometryIndex, f);

    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

// --- random surface point ----------------------------------------------------------------

Vec3f MeshGeometry::GetRandomSurfacePoint(zr::UniformRandomInterface& random) const
{
    UpdateFaceAreasIfNecessary();
    const double target = random.NextUniform() * totalArea_;
    const auto it = std::lower_bound(cumulativeFaceAreas_.begin(), cumulativeFaceAreas_.end(), target);
    const int face = it == cumulativeFaceAreas_.end() ? GetFaceCount() - 1
                                                      : static_cast<int>(it - cumulativeFaceAreas_.begin());
    const Tri3d t = GetFace(face);

    const double r1 = random.NextUniform();
    const double r2 = random.NextUniform();
    const double s = std::sqrt(r1);
    const auto wa = static_cast<float>(1.0 - s);
    const auto wb = static_cast<float>(s * (1.0 - r2));
    const auto wc = static_cast<float>(s * r2);
    const auto f = [](const Vec3d& p) {
        return Vec3f(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    };
    return f(t.first) * wa + f(t.second) * wb + f(t.third) * wc;
}

Vec3f MeshGeometry::GetRandomPoint(RandomGenerator& generator) const
{
    return GetRandomSurfacePoint(generator);
}

}  // namespace geometry
