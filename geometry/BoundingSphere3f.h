#pragma once

#include "core/Vec3f.h"

/// The single-precision form of `BoundingSphere3d`: centre, then radius.
struct BoundingSphere3f {
    Vec3f centre;
    float radius = 0.0f;

    constexpr BoundingSphere3f() = default;
    constexpr BoundingSphere3f(const Vec3f& c, float r) : centre(c), radius(r) {}
};
