#pragma once

// The region kinds of whole-drawing data: the closed areas the shapes enclose
// (Region2dData) and their 3-D meshes (Region3dData), held like the other
// kinds by DrawingCache (geometry/DrawingCache.h) and dropped by every shape
// edit and frame change.
//
// Region detection itself is later work: until it exists, computing either
// kind refuses with a zr::Exception rather than reporting "no regions".

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/Tri2d.h"
#include "geometry/DrawingCache.h"
#include "geometry/DrawingGeometry.h"

namespace geometry {

class MeshGeometry;

/// The regions of a drawing, in drawing coordinates. Region r is entry r of
/// every per-region member; all are empty in a fresh object.
struct DrawingGeometry::Region2dData {
    /// Per region: triangles that exactly cover it (its loop minus its holes).
    std::vector<std::vector<Tri2d>> regionTriangles;
    /// Per region: its loop, then each hole's loop, as directed pairs of
    /// indices into IntersectionData::nodes.
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> regionEdges;
    /// Per region: the shapes bounding it, ascending, without repeats.
    std::vector<std::vector<std::int32_t>> regionShapes;
    /// Per shape of the drawing: the regions it bounds, ascending.
    std::vector<std::vector<std::int32_t>> shapeRegions;
    /// Per region: the regions sharing a boundary edge with it.
    std::vector<std::vector<std::int32_t>> regionNeighbours;
};

/// One mesh per region, in region order. Holds one reference (the geometry
/// hierarchy's count) to each mesh; copies copy the references, not the
/// meshes.
struct DrawingGeometry::Region3dData {
    std::vector<MeshGeometry*> regionMeshes;

    Region3dData() = default;
    Region3dData(const Region3dData& other);
    Region3dData& operator=(const Region3dData& other);
    ~Region3dData();

    /// Appends the mesh and takes a reference to it.
    void AddMesh(MeshGeometry* mesh);
};

template <>
void DrawingCache<DrawingGeometry::Region2dData>::Update(const DrawingGeometry& drawing,
                                                        DrawingGeometry::Region2dData& datum,
                                                        Callback callback);
template <>
void DrawingCache<DrawingGeometry::Region3dData>::Update(const DrawingGeometry& drawing,
                                                        DrawingGeometry::Region3dData& datum,
                                                        Callback callback);

/// The number of regions, computed with the caller's cancellation callback.
/// When the callback is not empty and, asked once more afterwards, still asks
/// to stop, the region data is not kept (it may be cut short): the next use
/// computes it afresh. Returns the count taken before that.
int GetRegionCount(const DrawingGeometry& drawing, const std::function<bool()>& callback);

}  // namespace geometry
