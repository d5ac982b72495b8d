#include "geometry/BuiltInGeometryKinds.h"

#include "geometry/CuboidGeometry.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PipeGeometry.h"

namespace geometry {

std::vector<std::pair<std::string_view, Geometry::CreateFunction>> BuiltInGeometryKinds()
{
    return {
        {MeshGeometry::S_GetTypeName(), []() -> Geometry* { return new MeshGeometry(); }},
        {"CuboidGeometry", []() -> Geometry* { return new CuboidGeometry(); }},
        {DrawingGeometry::S_GetTypeName(), []() -> Geometry* { return new DrawingGeometry(); }},
        {PipeGeometry::S_GetTypeName(), []() -> Geometry* { return new PipeGeometry(); }},
    };
}

}  // namespace geometry
