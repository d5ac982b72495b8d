// Distance propagation: shortest paths from seed cells over unset cells.
//
// Each cell has an anchor point (its centre, or a jittered point inside it
// when a random source is given); an edge joins a cell to its 8 ring
// neighbours and, when no ring neighbour is blocked, to the 12 outer cells of
// its 5 x 5 block (corners excluded). An edge costs the rounded tenfold anchor
// distance, at least 1, so the field approximates Euclidean distance:
//
//        . 22 20 22 .         unjittered costs from the centre cell X:
//       22 14 10 14 22        straight 10, diagonal 14,
//       20 10  X 10 20        (2, 1) knight step 22, (2, 0) step 20
//       22 14 10 14 22
//        . 22 20 22 .
//
// A cell touching a blocked cell takes ring steps only, so paths never jump
// past an obstacle's corner. Costs stay below 44 (the bucket count), which
// keeps Dial's cyclic buckets exact: every cell is written once, when its
// smallest key is popped.

#include "geometry/grids/CyclicBucketQueue.h"
#include "geometry/grids/ImageGridAccessInstances.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace geometry {

namespace {

struct Offset {
    int32_t column;
    int32_t row;
};

constexpr Offset kRing[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
constexpr Offset kOuter[12] = {{-2, -1}, {-2, 0}, {-2, 1}, {-1, -2}, {-1, 2}, {0, -2},
                               {0, 2},   {1, -2}, {1, 2},  {2, -1},  {2, 0},  {2, 1}};

/// max(1, truncate(10 x |a - b| + 0.5)), the distance and the factor in
/// single precision as the field has always been computed.
inline uint64_t StepCost(const Vec2f& a, const Vec2f& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    const auto cost = static_cast<int64_t>(static_cast<double>(10.0f * d) + 0.5);
    return static_cast<uint64_t>(std::max<int64_t>(1, cost));
}

/// The search itself, over a cost function cost(neighbour index, popped
/// index, offset number 0..19) (ring offsets first, then the outer ones).
/// Returns the last key taken from the queue.
template <class T, class Cost>
uint64_t RunDial(T* cells, int width, int height, T unset, T blocked, uint64_t start, uint64_t limit,
                 const std::vector<std::pair<int32_t, int32_t>>& seeds, Cost&& cost)
{
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Per cell, the smallest key queued so far, or `kFinal` once the cell is
    // written: an entry that cannot improve on a queued key would only be
    // popped and skipped, so it is not queued. Its key still counts towards
    // the result, which is the largest key queued. Keys are wider than T, so
    // that neither marker can equal a real key.
    using Key = std::conditional_t<sizeof(T) == 2, uint32_t, uint64_t>;
    constexpr Key kFinal = std::numeric_limits<Key>::max() - 1;
    std::vector<Key> pending(count, std::numeric_limits<Key>::max());
    auto finalised = [&pending](std::size_t index) { return pending[index] == kFinal; };
    CyclicBucketQueue queue(start, 43);
    uint64_t largest = start;

    for (const auto& [column, row] : seeds) {
        const std::size_t index = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * width;
        if (!finalised(index)) {
            pending[index] = static_cast<Key>(start);
        }
        queue.Push(start, {column, row});
    }
    if (seeds.empty()) {
        return start;
    }

    auto visit = [&](int32_t column, int32_t row, std::size_t index, std::size_t from, uint64_t key, int offset) {
        const uint64_t next = key + cost(index, from, offset);
        if (next > limit) {
            return;
        }
        largest = std::max(largest, next);
        if (next < pending[index]) {
            pending[index] = static_cast<Key>(next);
            queue.Push(next, {column, row});
        }
    };

    CyclicBucketQueue::Cell cell;
    while (queue.Pop(cell)) {
        const uint64_t key = queue.GetCursor();
        const int32_t x = cell.column;
        const int32_t y = cell.row;
        const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width;
        if (finalised(index)) {
            continue;
        }
        cells[index] = static_cast<T>(key);
        pending[index] = kFinal;

        bool touchesBlocked = false;
        for (int i = 0; i < 8; ++i) {
            const int32_t nx = x + kRing[i].column;
            const int32_t ny = y + kRing[i].row;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                continue;
            }
            const std::size_t neighbour = static_cast<std::size_t>(nx) + static_cast<std::size_t>(ny) * width;
            if (finalised(neighbour)) {
                continue;
            }
            const T value = cells[neighbour];
            if (value == blocked) {
                touchesBlocked = true;
            } else if (value == unset) {
                visit(nx, ny, neighbour, index, key, i);
            }
        }
        if (touchesBlocked) {
            continue;
        }
        for (int i = 0; i < 12; ++i) {
            const int32_t nx = x + kOuter[i].column;
            const int32_t ny = y + kOuter[i].row;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                continue;
            }
            const std::size_t neighbour = static_cast<std::size_t>(nx) + static_cast<std::size_t>(ny) * width;
            if (!finalised(neighbour) && cells[neighbour] == unset) {
                visit(nx, ny, neighbour, index, key, 8 + i);
            }
        }
    }
    // Every queued key is at most the limit, so the queue runs dry and the
    // last key taken is the largest key queued.
    return largest;
}

}  // namespace

template <class Base, class T>
T ImageGridAccessImpl<Base, T>::PropagateDistances(const std::vector<Vec2f>& seeds, T start, T limit,
                                                   const RandomSource& random)
{
    const int width = Columns();
    const int height = CellCount() > 0 ? Rows() : 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    // Both callers seed in-grid cells only; anything else is dropped.
    std::vector<std::pair<int32_t, int32_t>> cellSeeds;
    cellSeeds.reserve(seeds.size());
    for (const Vec2f& seed : seeds) {
        int column = 0;
        int row = 0;
        if (CellIndex(seed.x, seed.y, column, row)) {
            cellSeeds.emplace_back(column, row);
        }
    }

    zr::UniformRandomInterface* jitter = random.get();
    if (!jitter) {
        if (start > limit) {
            return start;
        }
        // Every anchor is its cell's centre: one cost per offset.
        uint64_t costs[20];
        const Vec2f centre(0.5f, 0.5f);
        for (int i = 0; i < 8; ++i) {
            costs[i] = StepCost(centre + Vec2f(static_cast<float>(kRing[i].column), static_cast<float>(kRing[i].row)),
                                centre);
        }
        for (int i = 0; i < 12; ++i) {
            costs[8 + i] = StepCost(
                centre + Vec2f(static_cast<float>(kOuter[i].column), static_cast<float>(kOuter[i].row)), centre);
        }
        return static_cast<T>(RunDial(Cells(), width, height, GetUnsetValue(), GetBlockedValue(), start, limit,
                                      cellSeeds, [&costs](std::size_t, std::size_t, int offset) {
                                          return costs[offset];
                                      }));
    }

    // Column by column, two draws per cell, before any seed is read: equally
    // seeded sources give identical fields.
    std::vector<Vec2f> anchors(count);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const double d1 = jitter->NextUniform();
            const double d2 = jitter->NextUniform();
            anchors[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width] =
                Vec2f(static_cast<float>(x + d1), static_cast<float>(y + d2));
        }
    }
    for (const auto& [column, row] : cellSeeds) {
        anchors[static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * width] =
            Vec2f(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
    }
    if (start > limit) {
        return start;
    }
    return static_cast<T>(RunDial(Cells(), width, height, GetUnsetValue(), GetBlockedValue(), start, limit,
                                  cellSeeds, [&anchors](std::size_t index, std::size_t from, int) {
                                      return StepCost(anchors[index], anchors[from]);
                                  }));
}

#define QX_INSTANTIATE_PROPAGATION(Base, T)                                                                    \
    template T ImageGridAccessImpl<Base, T>::PropagateDistances(const std::vector<Vec2f>&, T, T,              \
                                                                const RandomSource&);
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_PROPAGATION)

}  // namespace geometry
