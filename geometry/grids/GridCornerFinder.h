#pragma once

// The sharp corners of a grid's blocked region as seen from the free side,
// and the row-by-row runs of the region's outline.

#include <vector>

#include "core/Vec3f.h"
#include "geometry/grids/GridCellView.h"

namespace geometry::grid {

/// A corner found on the edge of the blocked region: its cell, the unit
/// direction out of the corner into free space (world X, 0, world Z) and the
/// angle between the edge's arms in radians.
struct CornerCell {
    int column = 0;
    int row = 0;
    Vec3f direction;
    double angle = 0.0;
};

/// The corners of the blocked region: free cells on its edge where the edge
/// turns by more than 20 degrees or ends, thinned so that no two lie within
/// 2.85 cells of each other (the wider corner stays). Ordered from the widest
/// angle to the sharpest, equal angles in row-major order. The outermost ring
/// of cells is never examined, so grids below 3 x 3 cells have no corners.
template <typename T>
std::vector<CornerCell> FindCornerCells(const GridCellView<T>& grid);

/// Appends to `runs` the maximal stretches [begin, end) of row `row` whose
/// cells hold `value` and are not interior (an interior cell has all four
/// direct neighbours in the grid and holding `value`).
template <typename T, typename Run>
void CollectRowRuns(std::vector<Run>& runs, const GridCellView<T>& grid, T value, int row)
{
    auto isOutline = [&](int x) {
        if (!grid.Contains(x, row) || grid.At(x, row) != value) {
            return false;
        }
        const bool interior = grid.Contains(x - 1, row) && grid.At(x - 1, row) == value &&
                              grid.Contains(x + 1, row) && grid.At(x + 1, row) == value &&
                              grid.Contains(x, row - 1) && grid.At(x, row - 1) == value &&
                              grid.Contains(x, row + 1) && grid.At(x, row + 1) == value;
        return !interior;
    };
    int begin = -1;
    for (int x = 0; x <= grid.width; ++x) {
        if (isOutline(x)) {
            if (begin < 0) {
                begin = x;
            }
        } else if (begin >= 0) {
            runs.push_back(Run{begin, x});
            begin = -1;
        }
    }
}

}  // namespace geometry::grid
