#pragma once

#include "core/Vec3d.h"
#include "geometry/ComponentID.h"

namespace geometry {

/// One result of picking by ray.
struct ComponentHit {
    /// The component hit.
    ComponentID component;
    /// Where the ray met it.
    Vec3d hitPoint;
    /// (hitPoint - ray origin) . ray direction.
    double depth = 0.0;
    /// The component's reference point (for a vertex, its position).
    Vec3d componentPoint;
    /// A second identifier; the geometry kinds leave it at (-1, 0, -1, -1).
    ComponentID secondComponent;
};

}  // namespace geometry
