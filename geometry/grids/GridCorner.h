#pragma once

#include "core/Vec3f.h"

namespace geometry {

/// A sharp corner of the blocked region of a grid: the world centre of the
/// corner cell (y = grid height), its column and row, the unit direction out
/// of the corner into free space and the turning angle in radians.
struct GridCorner {
    Vec3f position;
    float column = 0.0f;
    float row = 0.0f;
    Vec3f direction;
    double angle = 0.0;
};

}  // namespace geometry
