#pragma once

#include "core/Vec2f.h"

#include <cstdint>

namespace geometry {

/// A `GridProbe` in cell space: the direction as (x, z) normalised, the cell as
/// cell-centre coordinates, the raw cell value (16-bit grids use the low 16
/// bits) and the distance in cells (-1 = nothing found).
struct CellProbe {
    Vec2f direction;
    Vec2f cell;
    uint32_t value = 0;
    float distance = -1.0f;
};

}  // namespace geometry
