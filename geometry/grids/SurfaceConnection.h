#pragma once

#include "core/Vec3f.h"

#include <vector>

namespace geometry {

class SurfaceSource;

/// A connector drawn into the surface map of a walkable: its polyline (only
/// the first two points are used) and the two objects it joins (either may be
/// null).
struct SurfaceConnection {
    std::vector<Vec3f> points;
    const SurfaceSource* first = nullptr;
    const SurfaceSource* second = nullptr;
};

}  // namespace geometry
