#include "geometry/MeshExtrusion.h"

#include "geometry/MeshGeometry.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <utility>

namespace geometry {
namespace {

int FindRoot(std::vector<int>& parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

}  // namespace

std::vector<std::unique_ptr<MeshGeometry>> ExtrudeFaces(const MeshGeometry& mesh, const std::vector<int>& faces,
                                                        const Vec3d& offset)
{
    std::vector<int> listed;
    for (int f : faces) {
        if (f >= 0 && f < mesh.GetFaceCount()) {
            listed.push_back(f);
        }
    }
    std::sort(listed.begin(), listed.end());
    listed.erase(std::unique(listed.begin(), listed.end()), listed.end());

    const std::vector<Vec3d>& vertices = mesh.GetVertices();
    const std::vector<MeshFace>& records = mesh.GetFaces();

    // Each listed face as a vertex triple turned to face along the offset.
    std::vector<std::array<int32_t, 3>> triples;
    triples.reserve(listed.size());
    for (int f : listed) {
        std::array<int32_t, 3> t = records[static_cast<size_t>(f)].GetVertexTriple();
        const Vec3d normal = (vertices[t[1]] - vertices[t[0]]).Cross(vertices[t[2]] - vertices[t[0]]);
        if (normal.Dot(offset) < 0.0) {
            std::swap(t[1], t[2]);
        }
        triples.push_back(t);
    }

    // Undirected edge -> listed faces using it; faces sharing an edge join a group.
    std::map<std::pair<int32_t, int32_t>, std::vector<int>> edgeUsers;
    for (size_t i = 0; i < triples.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const int32_t a = triples[i][k];
            const int32_t b = triples[i][(k + 1) % 3];
            edgeUsers[{std::min(a, b), std::max(a, b)}].push_back(static_cast<int>(i));
        }
    }
    std::vector<int> parent(triples.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (const auto& [edge, users] : edgeUsers) {
        for (size_t u = 1; u < users.size(); ++u) {
            parent[FindRoot(parent, users[u])] = FindRoot(parent, users[0]);
        }
    }

    std::map<int, std::vector<Tri3d>> groups;  // keyed by root, so ordered by first face
    for (size_t i = 0; i < triples.size(); ++i) {
        const auto& t = triples[i];
        const Vec3d& a = vertices[t[0]];
        const Vec3d& b = vertices[t[1]];
        const Vec3d& c = vertices[t[2]];
        std::vector<Tri3d>& out = groups[FindRoot(parent, static_cast<int>(i))];
        out.emplace_back(a, c, b);                            // original, facing against the offset
        out.emplace_back(a + offset, b + offset, c + offset);  // moved copy
        for (int k = 0; k < 3; ++k) {
            const int32_t ia = t[k];
            const int32_t ib = t[(k + 1) % 3];
            if (edgeUsers[{std::min(ia, ib), std::max(ia, ib)}].size() != 1) {
                continue;
            }
            const Vec3d& p = vertices[ia];
            const Vec3d& q = vertices[ib];
            out.emplace_back(p, q, q + offset);
            out.emplace_back(p, q + offset, p + offset);
        }
    }

    std::vector<std::unique_ptr<MeshGeometry>> result;
    for (const auto& [root, triangles] : groups) {
        result.push_back(std::make_unique<MeshGeometry>(triangles, 1e-6));
    }
    return result;
}

}  // namespace geometry
