#pragma once

#include "geometry/SpatialSetBounds.h"

#include <cstdint>

namespace geometry {

class MeshGeometry;

/// One face of a mesh as an element of a spatial set. The handle does not own
/// the mesh; the set must not outlive it (the mesh drops its face set whenever
/// it changes).
struct MeshFaceHandle {
    const MeshGeometry* mesh = nullptr;
    int32_t faceIndex = 0;
};

}  // namespace geometry

namespace opensolid {

/// The box of the face's three corners; a face index that names no face (or
/// a null mesh) gives the box of the origin.
template <>
struct SpatialSetBounds<geometry::MeshFaceHandle> {
    using Type = Box3d;
    static Box3d Of(const geometry::MeshFaceHandle& face);
};

}  // namespace opensolid
