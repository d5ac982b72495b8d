#pragma once

#include "core/Vec3d.h"
#include "core/Vec3f.h"
#include "geometry/BoundingBoxImpl.h"

#include <array>
#include <cstdint>
#include <vector>

namespace geometry {

/// One triangle of a mesh: three indices into the vertex list, in winding order.
struct MeshFace {
    int32_t vertex0 = 0;
    int32_t vertex1 = 0;
    int32_t vertex2 = 0;
};

/// An indexed triangle mesh: vertex positions and faces that index them.
class MeshGeometry {
public:
    MeshGeometry() = default;

    /// Copies the vertices and takes one face per index triple, in order.
    /// Throws `zr::Exception` when an index lies outside the vertex list.
    MeshGeometry(const std::vector<Vec3d>& vertices, const std::vector<std::array<int32_t, 3>>& faces);

    virtual ~MeshGeometry();

    /// The axis-aligned box of all vertices; the empty box for a mesh without
    /// vertices.
    virtual BoundingBoxImpl<Vec3d> GetBoundingBoxd() const;

    /// Appends the three corners of every face, face by face, converted to
    /// single precision; room for all of them is reserved first.
    void AppendFaceCornersf(std::vector<Vec3f>& corners) const;

    const std::vector<Vec3d>& GetVertices() const { return vertices_; }
    const std::vector<MeshFace>& GetFaces() const { return faces_; }

private:
    std::vector<Vec3d> vertices_;
    std::vector<MeshFace> faces_;
};

}  // namespace geometry
