#pragma once

// Following the one-cell-wide edge of a grid's blocked region and walking the
// boundary between open and non-open cells.
//
// Directions are numbered 0 to 7 with (column, row) offsets
//   0 (+1, 0)  1 (+1, +1)  2 (0, +1)  3 (-1, +1)
//   4 (-1, 0)  5 (-1, -1)  6 (0, -1)  7 (+1, -1)
// and neighbours are always scanned in that order; the opposite of j is
// (j + 4) mod 8. A neighbour outside the grid is never looked at.

#include <cstdint>
#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Vec2f.h"
#include "core/Vec3f.h"
#include "geometry/grids/GridCellView.h"

namespace geometry::grid {

/// One bit vector per column, one bit per row: bit [column][row] set means the
/// cell belongs to the edge.
using EdgeBitmap = std::vector<std::vector<bool>>;

/// A (column, row) pair: a cell, or a displacement between cells.
using CellPair = std::pair<int, int>;

/// Cells already visited by an edge walk, keyed by CellKey.
using VisitedCells = std::unordered_set<std::uint64_t>;

/// The key of a cell in VisitedCells: (column << 32) | row, both as 32 bits.
inline std::uint64_t CellKey(int column, int row)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32) |
           static_cast<std::uint32_t>(row);
}

/// Linear cell index (row * columns + column) -> (column, row) as whole floats.
using BoundaryTransitions = std::map<std::int32_t, Vec2f>;

/// The (column, row) offset of direction 0 to 7.
CellPair DirectionOffset(int direction);

/// Follows the edge from (column, row) for at most `steps` cells. On entry
/// `displacement` is that of (column, row) from the corner cell; on return it
/// names the (steps + 1)-th cell of the edge, or (0, 0) when the edge ends,
/// branches or turns ambiguously before.
template <typename T>
void FollowEdge(const GridCellView<T>& grid, const EdgeBitmap& edges, int column, int row, int steps,
                VisitedCells& visited, CellPair& displacement);

/// How sharply the edge turns at an edge cell, in radians: 0 at the end of an
/// edge, pi where it is straight, branched or not confirmed by blocked cells
/// on its inner side. `direction` receives the unit vector (world X, 0, world
/// Z) pointing from the corner away from its arms whenever both arms are found.
template <typename T>
double CornerAngleAt(const GridCellView<T>& grid, const EdgeBitmap& edges, int column, int row,
                     int armLength, Vec3f& direction);

/// Records the non-open cells on the ring around `cell` that border open ones
/// along the ring. The ring is walked on the linear index, so at the first and
/// last column it continues into the neighbouring row at the other side.
template <typename T>
void CollectBoundaryTransitions(const GridCellView<T>& grid, const Vec2f& cell,
                                BoundaryTransitions& transitions);

/// Walks greedily along non-open boundary cells, at most `steps` cells, keeping
/// within 90 degrees of the direction from `origin` to `target`; `end` is the
/// last cell reached. `path` holds the cells the walk must not enter; the walk
/// leaves it as it found it, less the starting cell.
template <typename T>
void WalkBoundaryToward(const GridCellView<T>& grid, const Vec2f& cell, const Vec2f& origin,
                        const Vec2f& target, int steps, std::set<std::int32_t>& path, Vec2f& end);

}  // namespace geometry::grid
