#pragma once

#include "core/Vec3d.h"

/// A sphere that holds a geometry: its centre and radius. Geometries without
/// points report a negative radius.
struct BoundingSphere3d {
    Vec3d centre;
    double radius = 0.0;

    constexpr BoundingSphere3d() = default;
    constexpr BoundingSphere3d(const Vec3d& c, double r) : centre(c), radius(r) {}
};
