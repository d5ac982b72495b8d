#include "geometry/BuiltInGeometryKinds.h"

#include "geometry/CuboidGeometry.h"
#include "geometry/MeshGeometry.h"

namespace geometry {

std::vector<std::pair<std::string_view, Geometry::CreateFunction>> BuiltInGeometryKinds()
{
    return {
        {MeshGeometry::S_GetTypeName(), []() -> Geometry* { return new MeshGeometry(); }},
        {"CuboidGeometry", []() -> Geometry* { return new CuboidGeometry(); }},
    };
}

}  // namespace geometry
