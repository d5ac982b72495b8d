#include "core/UniformRandomInterface.h"
#include "geometry/grids/ApproachImageGridAccessImpl.h"
#include "geometry/grids/CyclicBucketQueue.h"
#include "geometry/grids/ObstacleImageGridAccessImpl.h"
#include "tests/geometry/grids/GridText.h"

#include <gtest/gtest.h>

#include <memory>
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
