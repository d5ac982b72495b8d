#pragma once

#include "core/Vec3d.h"
#include "geometry/grids/CellRun.h"

#include <cstdint>
#include <vector>

namespace geometry {

/// The boundary runs of one value in a grid, row by row, with the grid's
/// placement so that the runs can be turned back into world rectangles.
/// Cleared, every number is 0 and there are no rows.
struct GridOutline {
    Vec3d origin;
    double cellSize = 0.0;
    int32_t width = 0;
    int32_t height = 0;
    /// One run list per grid row.
    std::vector<std::vector<CellRun>> rows;

    void Clear() {
        origin = Vec3d();
        cellSize = 0.0;
        width = 0;
        height = 0;
        rows.clear();
    }
};

}  // namespace geometry
