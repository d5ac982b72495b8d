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

}  // namespace

template <class Base, class T>
T ImageGridAccessImpl<Base, T>::PropagateDistances(const std::vector<Vec2f>& seeds, T start, T limit,
                                                   const RandomSource& random)
{
    const int width = Columns();
    const int height = CellCount() > 0 ? Rows() : 0;
    const T unset = GetUnsetValue();
    const T blocked = GetBlockedValue();
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    T* cells = Cells();

    std::vector<Vec2f> anchors(count);
    std::vector<uint8_t> finalised(count, 0);
    CyclicBucketQueue queue(start, 43);

    // Column by column, two draws per cell, before any seed is read: equally
    // seeded sources give identical fields.
    zr::UniformRandomInterface* jitter = random.get();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            Vec2f& anchor = anchors[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width];
            if (jitter) {
                const double d1 = jitter->NextUniform();
                const double d2 = jitter->NextUniform();
                anchor = Vec2f(static_cast<float>(x + d1), static_cast<float>(y + d2));
            } else {
                anchor = Vec2f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            }
        }
    }

    for (const Vec2f& seed : seeds) {
        int column = 0;
        int row = 0;
        // Both callers seed in-grid cells only; anything else is dropped.
        if (!CellIndex(seed.x, seed.y, column, row)) {
            continue;
        }
        anchors[static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * width] =
            Vec2f(static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f);
        queue.Push(start, {column, row});
    }
    if (start > limit) {
        return start;
    }

    const uint64_t limitKey = limit;
    uint64_t lastKey = start;
    auto visit = [&](int32_t column, int32_t row, uint64_t key, const Vec2f& from) {
        const std::size_t index = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * width;
        const uint64_t next = key + StepCost(anchors[index], from);
        if (next <= limitKey) {
            queue.Push(next, {column, row});
        }
    };

    CyclicBucketQueue::Cell cell;
    while (!queue.IsEmpty() && queue.GetCursor() <= limitKey) {
        queue.Pop(cell);
        const uint64_t key = queue.GetCursor();
        lastKey = key;
        const int32_t x = cell.column;
        const int32_t y = cell.row;
        const std::size_t index = static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width;
        if (finalised[index]) {
            continue;
        }
        cells[index] = static_cast<T>(key);
        finalised[index] = 1;
        const Vec2f from = anchors[index];

        bool touchesBlocked = false;
        for (const Offset& offset : kRing) {
            const int32_t nx = x + offset.column;
            const int32_t ny = y + offset.row;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                continue;
            }
            const std::size_t neighbour = static_cast<std::size_t>(nx) + static_cast<std::size_t>(ny) * width;
            if (finalised[neighbour]) {
                continue;
            }
            const T value = cells[neighbour];
            if (value == blocked) {
                touchesBlocked = true;
            } else if (value == unset) {
                visit(nx, ny, key, from);
            }
        }
        if (touchesBlocked) {
            continue;
        }
        for (const Offset& offset : kOuter) {
            const int32_t nx = x + offset.column;
            const int32_t ny = y + offset.row;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                continue;
            }
            const std::size_t neighbour = static_cast<std::size_t>(nx) + static_cast<std::size_t>(ny) * width;
            if (!finalised[neighbour] && cells[neighbour] == unset) {
                visit(nx, ny, key, from);
            }
        }
    }
    return static_cast<T>(lastKey);
}

#define QX_INSTANTIATE_PROPAGATION(Base, T)                                                                    \
    template T ImageGridAccessImpl<Base, T>::PropagateDistances(const std::vector<Vec2f>&, T, T,              \
                                                                const RandomSource&);
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_PROPAGATION)

}  // namespace geometry
