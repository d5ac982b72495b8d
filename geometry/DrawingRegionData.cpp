#include "geometry/DrawingRegionData.h"

#include "core/Exception.h"
#include "core/ReferenceCounted.h"
#include "geometry/MeshGeometry.h"

namespace geometry {

DrawingGeometry::Region3dData::Region3dData(const Region3dData& other)
    : regionMeshes(other.regionMeshes)
{
    for (const MeshGeometry* mesh : regionMeshes) zr::AddReference(mesh);
}

DrawingGeometry::Region3dData& DrawingGeometry::Region3dData::operator=(const Region3dData& other)
{
    if (this == &other) return *this;
    // Take the new references before letting go of the old ones, so a mesh
    // held by both lists survives.
    for (const MeshGeometry* mesh : other.regionMeshes) zr::AddReference(mesh);
    for (const MeshGeometry* mesh : regionMeshes) zr::ReleaseReference(mesh);
    regionMeshes = other.regionMeshes;
    return *this;
}

DrawingGeometry::Region3dData::~Region3dData()
{
    for (const MeshGeometry* mesh : regionMeshes) zr::ReleaseReference(mesh);
}

void DrawingGeometry::Region3dData::AddMesh(MeshGeometry* mesh)
{
    regionMeshes.push_back(mesh);
    zr::AddReference(mesh);
}

template <>
void DrawingCache<DrawingGeometry::Region2dData>::Update(const DrawingGeometry& /*drawing*/,
                                                        DrawingGeometry::Region2dData& /*datum*/,
                                                        Callback /*callback*/)
{
    throw zr::Exception("Region detection of drawings is not available in this build.");
}

template <>
void DrawingCache<DrawingGeometry::Region3dData>::Update(const DrawingGeometry& /*drawing*/,
                                                        DrawingGeometry::Region3dData& /*datum*/,
                                                        Callback /*callback*/)
{
    throw zr::Exception("Region meshes of drawings are not available in this build.");
}

int GetRegionCount(const DrawingGeometry& drawing, const std::function<bool()>& callback)
{
    const int count = static_cast<int>(drawing.region2dData.Get(drawing, callback).regionTriangles.size());
    // Data computed while the caller was cancelling may be cut short.
    if (callback && callback()) drawing.region2dData.Drop();
    return count;
}

}  // namespace geometry
