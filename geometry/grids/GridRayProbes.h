#pragma once

// Probes along straight lines through a grid, in cell space: a point (column,
// row) lies in cell (truncate(column), truncate(row)), so coordinates in
// (-1, 0) still fall on column or row 0. A cell is free when its value holds
// a distance (neither blocked, unset nor another marker).

#include <vector>

#include "core/Vec2f.h"
#include "geometry/grids/GridCellView.h"

namespace geometry::grid {

/// A probe in cell space: the caller sets the direction; a search fills the
/// cell point found, its value and its distance along the direction in cells
/// (-1 when nothing was found).
template <typename T>
struct CellRay {
    Vec2f direction;
    Vec2f cell;
    T value = 0;
    float distance = -1.0f;

    /// Keeps the direction, forgets any result.
    void Reset()
    {
        cell = Vec2f(0.0f, 0.0f);
        value = 0;
        distance = -1.0f;
    }
};

template <typename T>
bool IsCellInGrid(const GridCellView<T>& grid, const Vec2f& p)
{
    return p.x > -1.0f && p.x < static_cast<float>(grid.width) && p.y > -1.0f &&
           p.y < static_cast<float>(grid.height) && static_cast<int>(p.x) < grid.width &&
           static_cast<int>(p.y) < grid.height;
}

/// The value of the cell holding `p`, which must lie in the grid.
template <typename T>
T GetCell(const GridCellView<T>& grid, const Vec2f& p)
{
    return grid.At(static_cast<int>(p.x), static_cast<int>(p.y));
}

template <typename T>
bool IsFreeCell(const GridCellView<T>& grid, const Vec2f& p)
{
    return IsCellInGrid(grid, p) && grid.IsOpenValue(GetCell(grid, p));
}

/// Moves (column, row) to the next cell of the ring around a centre: applied
/// for k = 0 to 7 in turn from the centre it visits (+1, 0), (+1, +1),
/// (0, +1), (-1, +1), (-1, 0), (-1, -1), (0, -1), (+1, -1). False, and no
/// move, for k outside 0..7.
bool AdvanceRingProbe(int k, int& column, int& row);

/// The first free cell along the probe from `start`: the start itself at
/// distance 0, else samples every `step` cells (at least 1) up to `range`,
/// refined at unit spacing when the step is coarse.
template <typename T>
bool FindFreeAlongRay(const GridCellView<T>& grid, const Vec2f& start, float range, float step, CellRay<T>& probe);

/// The first radius (step, 2 step, ... up to range) at which any probe's
/// sample is free; every probe free there gets a result, the others none.
template <typename T>
bool FindFreeAlongProbes(const GridCellView<T>& grid, const Vec2f& start, float range, float step,
                         std::vector<CellRay<T>>& probes);

/// From the first free cell along the probe, the free cell with the lowest
/// value (highest with `seekHigher`) reachable along the ray; with `strict` a
/// value that differs without improving ends the search. Distances are
/// measured from that first free cell. False when nothing beats it.
template <typename T>
bool FindBestAlongRay(const GridCellView<T>& grid, const Vec2f& start, float range, float step, bool seekHigher,
                      bool strict, CellRay<T>& probe);

/// Follows free cells from `start` along `direction` for at most `steps`
/// unit steps while the values change in one sense; `out` receives the last
/// value divided by the run's length in steps. False without a run.
template <typename T>
bool MeasureRun(const GridCellView<T>& grid, const Vec2f& start, Vec2f direction, float steps, float* out);

/// From a free `a` to a non-free `b` at unit spacing: the last free sample
/// and the first sample that is not free or leaves the grid (b when every
/// sample is free).
template <typename T>
bool FindCrossing(const GridCellView<T>& grid, const Vec2f& a, const Vec2f& b, Vec2f* lastFree, Vec2f* firstBlocked);

}  // namespace geometry::grid
