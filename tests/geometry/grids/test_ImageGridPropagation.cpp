#include "core/UniformRandomInterface.h"
#include "geometry/grids/ApproachImageGridAccessImpl.h"
#include "geometry/grids/CyclicBucketQueue.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "tests/geometry/grids/GridText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <stdexcept>

using namespace geometry;
using gridtext::Centre;
using gridtext::Render;
using gridtext::Table;

namespace {

/// A small deterministic source that counts its draws.
class CountingSource final : public zr::UniformRandomInterface {
public:
    explicit CountingSource(uint32_t seed) : state_(seed) {}
    double NextUniform() override {
        ++draws;
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    int draws = 0;

private:
    uint32_t state_;
};

template <class Access>
class ImageGridPropagationTest : public ::testing::Test {
protected:
    using Value = typename Access::Value;
    void Start(int width, int height) { gridtext::AllocateUnset(access, width, height); }
    Access access;
};

using AccessTypes = ::testing::Types<ObstacleImageGridAccessImpl<unsigned short>,
                                     ObstacleImageGridAccessImpl<unsigned int>,
                                     ApproachImageGridAccessImpl<unsigned short>,
                                     ApproachImageGridAccessImpl<unsigned int>>;
TYPED_TEST_SUITE(ImageGridPropagationTest, AccessTypes);

TYPED_TEST(ImageGridPropagationTest, OneSeedInOpenSpaceApproximatesEuclideanDistance)
{
    this->Start(7, 7);
    const double reached = this->access.PropagateFromPolyline({Centre(3, 3)}, 0.0, 1000.0, nullptr, false);
    // Straight 10, diagonal 14, (2, 0) 20, (2, 1) 22; farther cells combine them.
    EXPECT_EQ(Render(this->access), Table(R"(
        42 36 32 30 32 36 42
        36 28 22 20 22 28 36
        32 22 14 10 14 22 32
        30 20 10  0 10 20 30
        32 22 14 10 14 22 32
        36 28 22 20 22 28 36
        42 36 32 30 32 36 42)"));
    // The last key taken from the queue: cells are queued more than once, so
    // it can lie above the largest value written, never above the limit.
    EXPECT_GE(reached, 4.2);
    EXPECT_LE(reached, 100.0);
}

TYPED_TEST(ImageGridPropagationTest, StartValueIsAddedAndTheLimitStopsTheField)
{
    this->Start(7, 5);
    const double reached = this->access.PropagateFromPolyline({Centre(3, 2)}, 0.5, 2.7, nullptr, false);
    EXPECT_EQ(Render(this->access), Table(R"(
        .  .  27 25 27 .  .
        .  27 19 15 19 27 .
        .  25 15  5 15 25 .
        .  27 19 15 19 27 .
        .  .  27 25 27 .  .)"));
    // The last key taken: never above the limit.
    EXPECT_DOUBLE_EQ(reached, 2.7);
}

TYPED_TEST(ImageGridPropagationTest, CellsNextToBlockedCellsTakeRingStepsOnly)
{
    this->Start(4, 3);
    gridtext::Load(this->access, R"(
        . . . .
        # . . .
        . . . .)");
    this->access.PropagateFromPolyline({Centre(0, 0)}, 0.0, 1000.0, nullptr, false);
    // Without the blocked cell (2, 1) would be 22 and (3, 1) 32: every cell
    // whose ring touches (0, 1) is denied the longer jumps.
    EXPECT_EQ(Render(this->access), Table(R"(
         0 10 20 30
         # 14 24 34
        28 24 28 38)"));
}

TYPED_TEST(ImageGridPropagationTest, OtherValuesAreNeitherChangedNorCrossed)
{
    this->Start(6, 3);
    gridtext::Load(this->access, R"(
        . 7 7 . . .
        . 7 7 . . .
        . 7 7 . . .)");
    this->access.PropagateFromPolyline({Centre(0, 1)}, 0.0, 1000.0, nullptr, false);
    // The longer jumps reach two cells: a wall two cells thick holds.
    EXPECT_EQ(Render(this->access), Table(R"(
        10 7 7 . . .
         0 7 7 . . .
        10 7 7 . . .)"));
}

TYPED_TEST(ImageGridPropagationTest, ClearanceFromBlockedCells)
{
    this->Start(5, 5);
    this->access.DrawBorderCell(this->access.GetBlockedDistance());
    this->access.SetCell(4.0f, 4.0f, this->access.GetBlockedValue());
    const double reached = this->access.PropagateFromValue(this->access.GetBlockedDistance(), 0.0,
                                                           this->access.GetMaxDistance(), nullptr, true);
    // Seeds take the start value; (2, 2) touches no blocked cell but its ring
    // neighbours all do, so it is reached by straight steps.
    EXPECT_EQ(Render(this->access), Table(R"(
        0  0  0  0 0
        0 10 10 10 0
        0 10 20 10 0
        0 10 10 10 0
        0  0  0  0 0)"));
    EXPECT_GE(reached, 2.0);
}

TYPED_TEST(ImageGridPropagationTest, RangeSeedsAreScannedColumnByColumn)
{
    this->Start(4, 2);
    gridtext::Load(this->access, R"(
        30 . . 50
        .  . . .)");
    // Both ends inclusive; the range's cells are seeds and take the start value.
    this->access.PropagateFromRange(3.0, 5.0, 1.0, 2.4, nullptr, false);
    EXPECT_EQ(Render(this->access), Table(R"(
        10 20 20 10
        20 24 24 20)"));
    // A range whose low end lies above its high end seeds nothing.
    this->Start(3, 1);
    this->access.FillUnset();
    EXPECT_DOUBLE_EQ(this->access.PropagateFromRange(5.0, 1.0, 0.3, 10.0, nullptr, false), 0.3);
    EXPECT_EQ(Render(this->access), Table(". . .\n"));
}

TYPED_TEST(ImageGridPropagationTest, PolylineSeedsFollowTheMajorAxis)
{
    this->Start(9, 6);
    // Limit = start: the seeds get the start value and nothing spreads.
    const double horizontal =
        this->access.PropagateFromPolyline({Centre(2, 4), Centre(6, 4)}, 0.0, 0.0, nullptr, false);
    EXPECT_DOUBLE_EQ(horizontal, 0.0);
    this->access.PropagateFromPolyline({Centre(1, 1), Centre(4, 3), Centre(4, 0)}, 0.1, 0.1, nullptr, false);
    EXPECT_EQ(Render(this->access), Table(R"(
        . . . . 1 . . . .
        . 1 1 . 1 . . . .
        . . . 1 1 . . . .
        . . . . 1 . . . .
        . . 0 0 0 0 0 . .
        . . . . . . . . .)"));
}

TYPED_TEST(ImageGridPropagationTest, PolylineCornerCasesOfSeeding)
{
    this->Start(4, 4);
    // No points: the limit comes back and nothing changes.
    EXPECT_DOUBLE_EQ(this->access.PropagateFromPolyline({}, 0.0, 3.3, nullptr, false), 3.3);
    // All points outside: no seed; the start value comes back.
    EXPECT_DOUBLE_EQ(this->access.PropagateFromPolyline({Vec3f(-9.0f, 0.0f, -9.0f), Vec3f(-9.0f, 0.0f, -5.0f)},
                                                        0.7, 3.3, nullptr, false),
                     0.7);
    EXPECT_EQ(Render(this->access), Table(". . . .\n. . . .\n. . . .\n. . . .\n"));
    // A segment half outside seeds its in-grid cells only.
    this->access.PropagateFromPolyline({Vec3f(-9.0f, 0.0f, 2.5f), Centre(1, 2)}, 0.0, 0.0, nullptr, false);
    EXPECT_EQ(Render(this->access), Table(". . . .\n. . . .\n0 0 . .\n. . . .\n"));
}

TYPED_TEST(ImageGridPropagationTest, StartAboveLimitOrNoSeedsWritesNothing)
{
    this->Start(3, 3);
    EXPECT_DOUBLE_EQ(this->access.PropagateFromPolyline({Centre(1, 1)}, 2.0, 1.0, nullptr, false), 2.0);
    EXPECT_EQ(Render(this->access), Table(". . .\n. . .\n. . .\n"));
    EXPECT_DOUBLE_EQ(this->access.PropagateFromValue(0.0, 0.4, 9.0, nullptr, false), 0.4);
}

TYPED_TEST(ImageGridPropagationTest, SeedOnABlockedCellOverwritesIt)
{
    this->Start(3, 1);
    gridtext::Load(this->access, "# . .");
    this->access.PropagateFromPolyline({Centre(0, 0)}, 0.0, 100.0, nullptr, false);
    EXPECT_EQ(Render(this->access), Table("0 10 20\n"));
}

TYPED_TEST(ImageGridPropagationTest, JitterDrawsTwicePerCellAndRepeatsWithTheSameSeed)
{
    this->Start(6, 5);
    auto first = std::make_shared<CountingSource>(7);
    this->access.PropagateFromPolyline({Centre(0, 0), Centre(5, 0)}, 0.0, 1000.0, first, false);
    EXPECT_EQ(first->draws, 2 * 6 * 5);
    const std::string field = Render(this->access);
    EXPECT_NE(field, Table(R"(
         0  0  0  0  0  0
        10 10 10 10 10 10
        20 20 20 20 20 20
        30 30 30 30 30 30
        40 40 40 40 40 40)"));

    this->access.FillUnset();
    this->access.PropagateFromPolyline({Centre(0, 0), Centre(5, 0)}, 0.0, 1000.0,
                                       std::make_shared<CountingSource>(7), false);
    EXPECT_EQ(Render(this->access), field);
    // Seed cells themselves keep the centre anchor and so the start value.
    EXPECT_EQ(this->access.GetDistanceAt(Centre(3, 0)), 0.0);
}

TYPED_TEST(ImageGridPropagationTest, ClaimCellNeverRaisesAValueOrEntersAMarker)
{
    this->Start(4, 1);
    gridtext::Load(this->access, "50 # . 20");
    std::vector<Vec2f> queue;
    auto& a = this->access;
    a.ClaimCell(Vec2f(0.5f, 0.5f), 30, &queue, false);  // lowers 50
    a.ClaimCell(Vec2f(1.5f, 0.5f), 30, &queue, false);  // blocked: kept
    a.ClaimCell(Vec2f(2.5f, 0.5f), 40, &queue, false);  // unset: claimed
    a.ClaimCell(Vec2f(3.5f, 0.5f), 40, &queue, false);  // 20 is smaller: kept
    a.ClaimCell(Vec2f(9.5f, 0.5f), 1, &queue, true);    // outside
    EXPECT_EQ(Render(a), Table("30 # 40 20\n"));
    EXPECT_EQ(queue.size(), 2u);
    a.ClaimCell(Vec2f(1.5f, 0.5f), 60, nullptr, true);
    a.ClaimCell(Vec2f(3.5f, 0.5f), a.GetBlockedValue(), nullptr, true);  // above the maximum: refused
    EXPECT_EQ(Render(a), Table("30 60 40 20\n"));
}

}  // namespace

TEST(CyclicBucketQueue, PopsInKeyOrderWithinItsWindow)
{
    CyclicBucketQueue queue(100, 43);
    EXPECT_TRUE(queue.IsEmpty());
    queue.Push(120, {1, 0});
    queue.Push(100, {2, 0});
    queue.Push(143, {3, 0});
    queue.Push(120, {4, 0});
    CyclicBucketQueue::Cell cell;
    const int expectedColumns[] = {2, 1, 4, 3};
    const uint64_t expectedKeys[] = {100, 120, 120, 143};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(queue.Pop(cell));
        EXPECT_EQ(cell.column, expectedColumns[i]);
        EXPECT_EQ(queue.GetCursor(), expectedKeys[i]);
    }
    EXPECT_FALSE(queue.Pop(cell));
    // Buckets are reused after the cursor wraps past them.
    queue.Push(150, {5, 0});
    ASSERT_TRUE(queue.Pop(cell));
    EXPECT_EQ(queue.GetCursor(), 150u);
    EXPECT_THROW(CyclicBucketQueue(0, -2), std::length_error);
}

namespace {

/// The propagation written out step by step, every entry queued and popped,
/// to check the grid's own (which skips entries that cannot improve a cell)
/// against on random grids.
template <class T>
uint64_t LiteralPropagation(std::vector<T>& cells, int width, int height, T unset, T blocked,
                            const std::vector<std::pair<int, int>>& seeds, uint64_t start, uint64_t limit,
                            zr::UniformRandomInterface* random)
{
    std::vector<Vec2f> anchors(static_cast<std::size_t>(width * height));
    std::vector<char> done(anchors.size(), 0);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (random) {
                const double d1 = random->NextUniform();
                const double d2 = random->NextUniform();
                anchors[x + y * width] = Vec2f(static_cast<float>(x + d1), static_cast<float>(y + d2));
            } else {
                anchors[x + y * width] = Vec2f(x + 0.5f, y + 0.5f);
            }
        }
    }
    CyclicBucketQueue queue(start, 43);
    for (const auto& [x, y] : seeds) {
        anchors[x + y * width] = Vec2f(x + 0.5f, y + 0.5f);
        queue.Push(start, {x, y});
    }
    if (start > limit) {
        return start;
    }
    uint64_t last = start;
    const int ring[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    const int outer[12][2] = {{-2, -1}, {-2, 0}, {-2, 1}, {-1, -2}, {-1, 2}, {0, -2},
                              {0, 2},   {1, -2}, {1, 2},  {2, -1},  {2, 0},  {2, 1}};
    auto push = [&](int x, int y, int nx, int ny, uint64_t k) {
        const Vec2f a = anchors[nx + ny * width];
        const Vec2f b = anchors[x + y * width];
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        const uint64_t cost = std::max<int64_t>(1, static_cast<int64_t>(static_cast<double>(10.0f * d) + 0.5));
        if (k + cost <= limit) {
            queue.Push(k + cost, {nx, ny});
        }
    };
    CyclicBucketQueue::Cell cell;
    while (!queue.IsEmpty() && queue.GetCursor() <= limit) {
        queue.Pop(cell);
        const uint64_t k = queue.GetCursor();
        last = k;
        const int x = cell.column;
        const int y = cell.row;
        if (done[x + y * width]) {
            continue;
        }
        cells[x + y * width] = static_cast<T>(k);
        done[x + y * width] = 1;
        bool touches = false;
        for (const auto& o : ring) {
            const int nx = x + o[0];
            const int ny = y + o[1];
            if (nx < 0 || ny < 0 || nx >= width || ny >= height || done[nx + ny * width]) {
                continue;
            }
            if (cells[nx + ny * width] == blocked) {
                touches = true;
            } else if (cells[nx + ny * width] == unset) {
                push(x, y, nx, ny, k);
            }
        }
        if (!touches) {
            for (const auto& o : outer) {
                const int nx = x + o[0];
                const int ny = y + o[1];
                if (nx >= 0 && ny >= 0 && nx < width && ny < height && !done[nx + ny * width] &&
                    cells[nx + ny * width] == unset) {
                    push(x, y, nx, ny, k);
                }
            }
        }
    }
    return last;
}

}  // namespace

TYPED_TEST(ImageGridPropagationTest, MatchesTheLiteralSearchOnRandomGrids)
{
    using Value = typename TestFixture::Value;
    auto& a = this->access;
    std::mt19937 rng(11);
    for (int trial = 0; trial < 24; ++trial) {
        const int width = 5 + static_cast<int>(rng() % 30);
        const int height = 5 + static_cast<int>(rng() % 30);
        a.Allocate(Vec3f(0.0f, 0.0f, 0.0f), Vec3f(static_cast<float>(width), 1.0f, static_cast<float>(height)), 1.0f,
                   a.GetUnsetDistance());
        a.FillUnset();
        std::vector<Value> expected(static_cast<std::size_t>(width * height), a.GetUnsetValue());
        // Blocked cells, walls of other values and a few seeds, some on
        // blocked cells and some repeated.
        for (int i = 0; i < width * height / 6; ++i) {
            const int x = static_cast<int>(rng() % width);
            const int y = static_cast<int>(rng() % height);
            const Value value = (rng() % 3 == 0) ? static_cast<Value>(rng() % 50) : a.GetBlockedValue();
            a.SetCell(static_cast<float>(x), static_cast<float>(y), value);
            expected[x + y * width] = value;
        }
        std::vector<std::pair<int, int>> seeds;
        for (int i = 0; i < 1 + trial % 4; ++i) {
            const int x = static_cast<int>(rng() % width);
            const int y = static_cast<int>(rng() % height);
            seeds.emplace_back(x, y);
            if (i == 1) {
                seeds.emplace_back(x, y);
            }
        }
        const uint64_t start = trial % 2 == 0 ? 0 : 3;
        const uint64_t limit = trial % 3 == 0 ? 60 + rng() % 100 : a.GetMaxValue();
        const bool jitter = trial % 4 >= 2;
        auto gridSource = jitter ? std::make_shared<CountingSource>(trial + 1) : nullptr;
        CountingSource literalSource(trial + 1);
        std::vector<Vec2f> cellSeeds;
        for (const auto& [x, y] : seeds) {
            cellSeeds.emplace_back(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        }
        const Value got = a.PropagateDistances(cellSeeds, static_cast<Value>(start), static_cast<Value>(limit),
                                               gridSource);
        const uint64_t want = LiteralPropagation<Value>(expected, width, height, a.GetUnsetValue(),
                                                        a.GetBlockedValue(), seeds, start, limit,
                                                        jitter ? &literalSource : nullptr);
        ASSERT_EQ(got, static_cast<Value>(want)) << "trial " << trial;
        for (int i = 0; i < width * height; ++i) {
            ASSERT_EQ(a.GetGrid()->GetCells()[i], expected[i]) << "trial " << trial << " cell " << i;
        }
    }
}
