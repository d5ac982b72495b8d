#include "geometry/MeshGeometry.h"

#include "core/Exception.h"

#include <string>

namespace geometry {

MeshGeometry::MeshGeometry(const std::vector<Vec3d>& vertices, const std::vector<std::array<int32_t, 3>>& faces)
    : vertices_(vertices)
{
    const auto vertexCount = static_cast<int64_t>(vertices_.size());
    faces_.reserve(faces.size());
    for (size_t i = 0; i < faces.size(); ++i) {
        for (const int32_t index : faces[i]) {
            if (index < 0 || index >= vertexCount) {
                throw zr::Exception("Face " + std::to_string(i) + " of the mesh refers to vertex " +
                                    std::to_string(index) + ", but the mesh has only " +
                                    std::to_string(vertexCount) + " vertices.");
            }
        }
        faces_.push_back(MeshFace{faces[i][0], faces[i][1], faces[i][2]});
    }
}

MeshGeometry::~MeshGeometry() = default;

BoundingBoxImpl<Vec3d> MeshGeometry::GetBoundingBoxd() const
{
    BoundingBoxImpl<Vec3d> box;
    for (const Vec3d& v : vertices_) {
        box.Extend(v);
    }
    return box;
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

}  // namespace geometry
