#include "geometry/grids/SurfaceSource.h"

namespace geometry {

SurfaceSource::~SurfaceSource() = default;

}  // namespace geometry
