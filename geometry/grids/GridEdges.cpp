#include "geometry/grids/GridEdges.h"

#include <cmath>
#include <cstddef>

namespace geometry::grid {

namespace {

constexpr int kOffsets[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

constexpr double kPi = 3.141592653589793;
// Arms that open wider than 160 degrees make a straight edge, not a corner.
constexpr double kStraightAngle = 2.792526803190927;

bool EdgeBit(const EdgeBitmap& edges, int column, int row)
{
    const auto c = static_cast<std::size_t>(column);
    const auto r = static_cast<std::size_t>(row);
    return c < edges.size() && r < edges[c].size() && edges[c][r];
}

// The column or row of a cell-space coordinate, truncated toward zero, when it
// lies in [0, limit); false otherwise (also for NaN and huge values).
bool TruncatedIndex(float coordinate, int limit, int& index)
{
    if (!(coordinate > -1.0f && coordinate < static_cast<float>(limit))) {
        return false;
    }
    index = static_cast<int>(coordinate);
    return index >= 0 && index < limit;
}

// The octant of a heading in [0, 2 pi): the axis octants are about 28 degrees
// wide, the diagonal ones about 62 degrees.
int OctantOf(double h)
{
    if (h >= 6.0381410801995825 || h <= 0.2443530765962141) return 0;
    if (h < 1.3263804183456107) return 1;
    if (h <= 1.8152122352441824) return 2;
    if (h < 2.8971767451405075) return 3;
    if (h <= 3.3866368805697973) return 4;
    if (h < 4.467344753404686) return 5;
    if (h <= 4.957433207364693) return 6;
    return 7;
}

}  // namespace

CellPair DirectionOffset(int direction)
{
    if (direction < 0 || direction > 7) {
        return {0, 0};
    }
    return {kOffsets[direction][0], kOffsets[direction][1]};
}

template <typename T>
void FollowEdge(const GridCellView<T>& grid, const EdgeBitmap& edges, int column, int row, int steps,
                VisitedCells& visited, CellPair& displacement)
{
    // Iterative form of the cell-by-cell recursion: one pass per cell.
    for (;;) {
        --steps;
        if (steps < 0) {
            return;
        }
        visited.insert(CellKey(column, row));
        int candidates[8];
        int count = 0;
        int ahead = -1;
        for (int j = 0; j < 8; ++j) {
            const int c = column + kOffsets[j][0];
            const int r = row + kOffsets[j][1];
            if (!grid.Contains(c, r) || !EdgeBit(edges, c, r)) {
                continue;
            }
            if (visited.count(CellKey(c, r)) != 0) {
                ahead = (j + 4) % 8;
            } else {
                candidates[count++] = j;
            }
        }
        int next = -1;
        if (count == 1) {
            next = candidates[0];
        } else if (count == 2 && ahead >= 0 && (candidates[0] == ahead || candidates[1] == ahead)) {
            next = ahead;
        }
        if (next < 0) {
            displacement = {0, 0};
            return;
        }
        displacement.first += kOffsets[next][0];
        displacement.second += kOffsets[next][1];
        column += kOffsets[next][0];
        row += kOffsets[next][1];
    }
}

template <typename T>
double CornerAngleAt(const GridCellView<T>& grid, const EdgeBitmap& edges, int column, int row,
                     int armLength, Vec3f& direction)
{
    VisitedCells visited;
    visited.insert(CellKey(column, row));

    int blockedCount = 0;
    int candidates[8];
    int count = 0;
    for (int j = 0; j < 8; ++j) {
        const int c = column + kOffsets[j][0];
        const int r = row + kOffsets[j][1];
        if (!grid.Contains(c, r)) {
            continue;
        }
        if (grid.At(c, r) == grid.blockedValue) {
            ++blockedCount;
        }
        if (EdgeBit(edges, c, r)) {
            candidates[count++] = j;
        }
    }
    if (count == 1) {
        return 0.0;
    }
    if (count != 2) {
        return kPi;
    }

    CellPair arms[2];
    for (int k = 0; k < 2; ++k) {
        const int j = candidates[k];
        arms[k] = {kOffsets[j][0], kOffsets[j][1]};
        FollowEdge(grid, edges, column + kOffsets[j][0], row + kOffsets[j][1], armLength, visited, arms[k]);
    }
    const auto [a1, a2] = arms[0];
    const auto [b1, b2] = arms[1];
    if ((a1 == 0 && a2 == 0) || (b1 == 0 && b2 == 0)) {
        return kPi;
    }

    const double angle = std::fabs(std::atan2(static_cast<double>(a2 * b1 - a1 * b2),
                                              static_cast<double>(a1 * b1 + a2 * b2)));
    if (angle > kStraightAngle) {
        return kPi;
    }

    const int s1 = a1 + b1;
    const int s2 = a2 + b2;
    if (s1 == 0 && s2 == 0) {
        return kPi;
    }
    Vec3f away(static_cast<float>(-s1), 0.0f, static_cast<float>(-s2));
    const float length = away.Length();
    direction = Vec3f(away.x / length, 0.0f, away.z / length);

    double heading = std::atan2(static_cast<double>(s2), static_cast<double>(s1));
    if (heading < 0.0) {
        heading += 2.0 * kPi;
    }
    const int octant = OctantOf(heading);

    // The corner counts only when blocked cells fill its inner side.
    enum class Probe { Blocked, Open, Outside };
    auto probe = [&](int dir) {
        const int c = column + kOffsets[dir][0];
        const int r = row + kOffsets[dir][1];
        if (!grid.Contains(c, r)) {
            return Probe::Outside;
        }
        return grid.At(c, r) == grid.blockedValue ? Probe::Blocked : Probe::Open;
    };
    Probe p = probe(octant);
    if (p == Probe::Outside) {
        return kPi;
    }
    if (p == Probe::Blocked) {
        return angle;
    }
    if (blockedCount > 2) {
        return kPi;
    }
    for (const int dir : {(octant + 1) % 8, (octant + 7) % 8}) {
        p = probe(dir);
        if (p == Probe::Outside) {
            return kPi;
        }
        if (p == Probe::Blocked) {
            return angle;
        }
    }
    return kPi;
}

template <typename T>
void CollectBoundaryTransitions(const GridCellView<T>& grid, const Vec2f& cell,
                                BoundaryTransitions& transitions)
{
    int column = 0;
    int row = 0;
    if (!TruncatedIndex(cell.x, grid.width, column) || !TruncatedIndex(cell.y, grid.height, row)) {
        return;
    }
    const long long columns = grid.width;
    const long long size = columns * grid.height;
    const long long moves[8] = {1, 1, columns, columns, -1, -1, -columns, -columns};

    long long index = row * columns + column - columns - 1;
    bool previousInside = false;
    bool previousOpen = false;
    for (int k = 0; k < 9; ++k) {
        if (k > 0) {
            index += moves[k - 1];
        }
        const bool inside = index >= 0 && index < size;
        bool open = false;
        if (inside) {
            open = grid.IsOpenValue(grid.cells[static_cast<std::size_t>(index)]);
        }
        if (k > 0 && inside && previousInside && open != previousOpen) {
            // The non-open side of the change is recorded.
            const long long at = open ? index - moves[k - 1] : index;
            transitions[static_cast<int>(at)] =
                Vec2f(static_cast<float>(at % columns), static_cast<float>(at / columns));
        }
        previousInside = inside;
        previousOpen = open;
    }
}

template <typename T>
void WalkBoundaryToward(const GridCellView<T>& grid, const Vec2f& cell, const Vec2f& origin,
                        const Vec2f& target, int steps, std::set<std::int32_t>& path, Vec2f& end)
{
    end = cell;
    int column = 0;
    int row = 0;
    if (steps <= 0 || !TruncatedIndex(cell.x, grid.width, column) ||
        !TruncatedIndex(cell.y, grid.height, row)) {
        return;
    }
    const int index = row * grid.width + column;
    BoundaryTransitions transitions;
    CollectBoundaryTransitions(grid, cell, transitions);
    path.insert(index);

    const float ux = target.x - origin.x;
    const float uy = target.y - origin.y;
    // Nothing beyond 90 degrees from the heading is ever taken; on equal
    // angles the later (larger) index wins.
    float best = 1.5707964f;
    const Vec2f* choice = nullptr;
    for (const auto& [key, position] : transitions) {
        if (path.count(key) != 0) {
            continue;
        }
        const float wx = position.x - origin.x;
        const float wy = position.y - origin.y;
        const float angle = std::fabs(std::atan2(uy * wx - ux * wy, ux * wx + uy * wy));
        if (angle <= best) {
            best = angle;
            choice = &position;
        }
    }
    if (choice != nullptr) {
        WalkBoundaryToward(grid, *choice, origin, target, steps - 1, path, end);
    }
    path.erase(index);
}

#define QX_GRID_EDGES_INSTANTIATE(T)                                                                     \
    template void FollowEdge<T>(const GridCellView<T>&, const EdgeBitmap&, int, int, int, VisitedCells&, \
                                CellPair&);                                                              \
    template double CornerAngleAt<T>(const GridCellView<T>&, const EdgeBitmap&, int, int, int, Vec3f&);  \
    template void CollectBoundaryTransitions<T>(const GridCellView<T>&, const Vec2f&, BoundaryTransitions&); \
    template void WalkBoundaryToward<T>(const GridCellView<T>&, const Vec2f&, const Vec2f&, const Vec2f&, int, \
                                        std::set<std::int32_t>&, Vec2f&);

QX_GRID_EDGES_INSTANTIATE(unsigned short)
QX_GRID_EDGES_INSTANTIATE(unsigned int)

#undef QX_GRID_EDGES_INSTANTIATE

}  // namespace geometry::grid
