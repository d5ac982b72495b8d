#include "geometry/grids/GridCornerFinder.h"

#include <cmath>
#include <iterator>
#include <map>
#include <utility>

#include "geometry/grids/GridEdges.h"

namespace geometry::grid {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kStraightAngle = 2.792526803190927;
// Corners closer than this (in cells) to a wider one are dropped.
constexpr double kThinningDistance = 2.85;
constexpr int kArmLength = 3;

}  // namespace

template <typename T>
std::vector<CornerCell> FindCornerCells(const GridCellView<T>& grid)
{
    std::vector<CornerCell> result;
    const int W = grid.width;
    const int H = grid.height;
    if (W < 3 || H < 3) {
        return result;
    }
    const T B = grid.blockedValue;

    EdgeBitmap edges(static_cast<std::size_t>(W), std::vector<bool>(static_cast<std::size_t>(H), false));
    std::map<int, CellPair> candidates;
    std::vector<CellPair> singleContact;

    for (int y = 1; y <= H - 2; ++y) {
        for (int x = 1; x <= W - 2; ++x) {
            if (grid.At(x, y) == B) {
                continue;
            }
            int blocked = 0;
            int direct = 0;
            for (int j = 0; j < 8; ++j) {
                const auto [dx, dy] = DirectionOffset(j);
                if (grid.At(x + dx, y + dy) != B) {
                    continue;
                }
                ++blocked;
                if (j % 2 == 0) {
                    ++direct;
                    edges[x][y] = true;
                }
            }
            if (blocked == 1) {
                // A cell touching one blocked cell lies along a flat side or
                // next to a lone blocked cell; it joins the edge only when it
                // links two edge cells (below).
                if (direct == 1) {
                    edges[x][y] = false;
                    singleContact.push_back({x, y});
                }
            } else if (edges[x][y]) {
                candidates[y * W + x] = {x, y};
            }
        }
    }

    for (const auto& [x, y] : singleContact) {
        int set = 0;
        for (int j = 0; j < 8; ++j) {
            const auto [dx, dy] = DirectionOffset(j);
            if (edges[x + dx][y + dy]) {
                ++set;
            }
        }
        if (set == 2) {
            candidates[y * W + x] = {x, y};
            edges[x][y] = true;
        }
    }

    // Cells whose edge ends report no direction of their own; they keep the
    // one the previous corner left.
    Vec3f direction(0.0f, 0.0f, 0.0f);
    std::multimap<double, CornerCell> byKey;
    for (const auto& [key, cell] : candidates) {
        const auto [x, y] = cell;
        const double a = CornerAngleAt(grid, edges, x, y, kArmLength, direction);
        if (a < kStraightAngle) {
            byKey.insert({kPi - a, CornerCell{x, y, direction, a}});
        }
    }

    // Each entry removes the narrower-keyed entries before it that lie too
    // close; so an entry survives when no entry after it is near.
    for (auto e = byKey.begin(); e != byKey.end(); ++e) {
        const float ex = static_cast<float>(e->second.column);
        const float ey = static_cast<float>(e->second.row);
        for (auto it = byKey.begin(); it != e;) {
            const float dx = static_cast<float>(it->second.column) - ex;
            const float dy = static_cast<float>(it->second.row) - ey;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (static_cast<double>(distance) <= kThinningDistance) {
                it = byKey.erase(it);
            } else {
                ++it;
            }
        }
    }

    result.reserve(byKey.size());
    for (const auto& entry : byKey) {
        result.push_back(entry.second);
    }
    return result;
}

template std::vector<CornerCell> FindCornerCells<unsigned short>(const GridCellView<unsigned short>&);
template std::vector<CornerCell> FindCornerCells<unsigned int>(const GridCellView<unsigned int>&);

}  // namespace geometry::grid
