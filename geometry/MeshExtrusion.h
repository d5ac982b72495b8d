#pragma once

// Extruding faces of a triangle mesh into closed solids.

#include "core/Vec3d.h"

#include <memory>
#include <vector>

namespace geometry {

class MeshGeometry;

/// One new mesh per connected group (faces sharing an edge) of the listed
/// faces: the group's faces, their copies moved by `offset` and two wall
/// triangles along every boundary edge of the group (an edge used by only one
/// listed face). Every triangle is oriented by the offset: the moved copies
/// face along it, the originals against it and the walls outward, so a group
/// of faces gives a closed solid. Corners are welded within 1e-6. Face indices
/// outside the mesh and repeats are skipped; an empty list gives an empty
/// result. The caller owns the meshes (reference count 0).
std::vector<std::unique_ptr<MeshGeometry>> ExtrudeFaces(const MeshGeometry& mesh, const std::vector<int>& faces,
                                                        const Vec3d& offset);

}  // namespace geometry
