#pragma once

// Measures of generated meshes shared by the generator tests.

#include "core/Tri3d.h"
#include "geometry/MeshGeometry.h"

#include <map>
#include <memory>
#include <utility>

namespace generator_test {

struct MeshDeleter {
    void operator()(geometry::MeshGeometry* mesh) const { delete mesh; }
};
using MeshPtr = std::unique_ptr<geometry::MeshGeometry, MeshDeleter>;

/// The summed area of the faces projected onto the ground plane, positive for
/// faces seen counter-clockwise from above (+y).
inline double UpwardArea(const geometry::MeshGeometry& mesh)
{
    double area = 0.0;
    for (const Tri3d& t : mesh.GetFaceTriangles()) {
        const Vec3d n = (t.second - t.first).Cross(t.third - t.first);
        area += 0.5 * n.y;
    }
    return area;
}

/// True when every face normal has a positive y component.
inline bool AllFacesUp(const geometry::MeshGeometry& mesh)
{
    for (const Tri3d& t : mesh.GetFaceTriangles()) {
        if (!((t.second - t.first).Cross(t.third - t.first).y > 0.0)) {
            return false;
        }
    }
    return !mesh.GetFaceTriangles().empty();
}

/// True when every directed face side (a, b) is matched by exactly one (b, a):
/// a closed, consistently oriented surface.
inline bool IsClosedAndConsistent(const geometry::MeshGeometry& mesh)
{
    std::map<std::pair<int, int>, int> sides;
    for (const geometry::MeshFace& f : mesh.GetFaces()) {
        const auto v = f.GetVertexTriple();
        for (int k = 0; k < 3; ++k) {
            ++sides[{v[k], v[(k + 1) % 3]}];
        }
    }
    for (const auto& [side, count] : sides) {
        auto back = sides.find({side.second, side.first});
        if (count != 1 || back == sides.end() || back->second != 1) {
            return false;
        }
    }
    return !sides.empty();
}

/// The enclosed volume (divergence theorem); positive for outward faces.
inline double SignedVolume(const geometry::MeshGeometry& mesh)
{
    double volume = 0.0;
    for (const Tri3d& t : mesh.GetFaceTriangles()) {
        volume += t.first.Dot(t.second.Cross(t.third)) / 6.0;
    }
    return volume;
}

}  // namespace generator_test
