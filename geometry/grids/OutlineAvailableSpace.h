#pragma once

#include "core/Vec3d.h"
#include "geometry/grids/AvailableSpaceRecord.h"
#include "geometry/grids/GridOutline.h"

namespace geometry {

/// Lets every outline run within the square of half-width `radius` around
/// `centre` (whole cells, clipped to the square) shorten the segments of
/// `space`, each run passed as a rectangle relative to the centre.
void ClipAvailableSpace(const GridOutline& outline, const Vec3d& centre, float radius, AvailableSpaceRecord& space);

}  // namespace geometry
