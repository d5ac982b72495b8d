#include "geometry/SpatialSetMeshFace.h"

#include "core/Tri3d.h"
#include "geometry/MeshGeometry.h"

#include <algorithm>

namespace opensolid {

Box3d SpatialSetBounds<geometry::MeshFaceHandle>::Of(const geometry::MeshFaceHandle& face)
{
    if (face.mesh == nullptr) return Box3d::S_FromPoint(Vec3d{});
    // GetFace answers the triangle at the origin for an index that names no face.
    const Tri3d t = face.mesh->GetFace(face.faceIndex);
    const auto axis = [&](double a, double b, double c) {
        return Interval(std::min({a, b, c}), std::max({a, b, c}));
    };
    return {axis(t.first.x, t.second.x, t.third.x), axis(t.first.y, t.second.y, t.third.y),
            axis(t.first.z, t.second.z, t.third.z)};
}

}  // namespace opensolid
