// Per-entry caches of a drawing: building, stale marks, renumbering on
// removal, copy-on-write between copies, failures and concurrent filling.

#include <gtest/gtest.h>

#include "core/Exception.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#include "geometry/DrawingGeometry.h"
#include "geometry/DrawingPerCache.h"

namespace {

using geometry::DrawingGeometry;

// A cache whose entry i is `base + i`, counting every computation. The count
// and the base live outside the cache so that copies see the same ones.
struct Probe {
    int count = 0;
    int base = 0;
    int throwAt = -1;
    std::atomic<int> computed{0};
};

class ProbeCache : public geometry::DrawingPerCache<int> {
public:
    explicit ProbeCache(Probe* probe) : probe_(probe) {}

    int GetCount(const DrawingGeometry& /*d*/) const override { return probe_->count; }
    int Compute(const DrawingGeometry& /*d*/, int i) const override
    {
        if (i == probe_->throwAt) throw std::runtime_error("compute failed");
        ++probe_->computed;
        return probe_->base + i;
    }

    long UseCount() const { return values_.use_count(); }

private:
    Probe* probe_;
};

class DrawingCachePerEntryTest : public ::testing::Test {
protected:
    DrawingGeometry drawing;
    Probe probe;
};

TEST_F(DrawingCachePerEntryTest, UnbuiltCacheIgnoresEditsAndGetComputesOneEntry)
{
    probe.count = 5;
    ProbeCache cache(&probe);
    cache.MarkStale(1);
    cache.Append(3);
    cache.Erase(0);
    cache.Erase(std::vector<int>{2, 1});
    EXPECT_FALSE(cache.IsBuilt());

    EXPECT_EQ(cache.Get(drawing, 2), 2);
    EXPECT_EQ(probe.computed, 1);
    EXPECT_TRUE(cache.IsBuilt());
    EXPECT_EQ(cache.GetStaleIndices(), (std::vector<int>{0, 1, 3, 4}));

    // A second read of the same entry computes nothing.
    EXPECT_EQ(cache.Get(drawing, 2), 2);
    EXPECT_EQ(probe.computed, 1);
    EXPECT_EQ(cache.GetAll(drawing), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(probe.computed, 5);
    EXPECT_TRUE(cache.GetStaleIndices().empty());
}

TEST_F(DrawingCachePerEntryTest, AppendedEntryIsStaleDefaultUntilRead)
{
    probe.count = 3;
    ProbeCache cache(&probe);
    cache.UpdateAll(drawing);
    probe.count = 4;
    probe.base = 100;
    cache.Append();
    EXPECT_EQ(cache.GetStaleIndices(), std::vector<int>{3});

    EXPECT_EQ(cache.Get(drawing, 3), 103);
    EXPECT_TRUE(cache.GetStaleIndices().empty());
    // Entries that were current keep their values.
    EXPECT_EQ(cache.GetAll(drawing), (std::vector<int>{0, 1, 2, 103}));
}

struct EraseCase {
    const char* name;
    int count;
    std::vector<int> stale;
    std::vector<int> removed;  // one index: Erase(i); several: Erase(list)
    std::vector<int> expectedStale;
};

class DrawingCacheEraseTest : public ::testing::TestWithParam<EraseCase> {};

TEST_P(DrawingCacheEraseTest, RemovesEntriesAndRenumbersStaleMarks)
{
    const EraseCase& c = GetParam();
    DrawingGeometry drawing;
    Probe probe;
    probe.count = c.count;
    ProbeCache cache(&probe);
    cache.UpdateAll(drawing);
    for (const int s : c.stale) cache.MarkStale(s);

    if (c.removed.size() == 1) {
        cache.Erase(c.removed.front());
    } else {
        cache.Erase(c.removed);
    }
    EXPECT_EQ(cache.GetStaleIndices(), c.expectedStale);

    // Every surviving entry still holds (or recomputes to) the value of the
    // entry it was: entry i was old entry i + (removed indices at or below).
    probe.count = c.count - static_cast<int>(c.removed.size());
    probe.base = 1000;  // recomputed entries show up as 1000 + new index
    const std::vector<int>& values = cache.GetAll(drawing);
    ASSERT_EQ(static_cast<int>(values.size()), probe.count);
    std::vector<int> survivors;
    for (int old = 0; old < c.count; ++old) {
        bool gone = false;
        for (const int r : c.removed) gone = gone || r == old;
        if (!gone) survivors.push_back(old);
    }
    for (int i = 0; i < probe.count; ++i) {
        const bool wasStale =
            std::find(c.expectedStale.begin(), c.expectedStale.end(), i) != c.expectedStale.end();
        EXPECT_EQ(values[static_cast<std::size_t>(i)], wasStale ? 1000 + i : survivors[static_cast<std::size_t>(i)])
            << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingCacheEraseTest,
    ::testing::Values(
        // One entry: the removed stale mark goes, later marks move down.
        EraseCase{"one", 8, {2, 3, 7}, {2}, {2, 6}},
        EraseCase{"oneNotStale", 8, {2, 3, 7}, {5}, {2, 3, 6}},
        EraseCase{"oneLast", 4, {3}, {3}, {}},
        // A list, as the removal notifications pass it (descending).
        EraseCase{"list", 7, {2, 3, 6}, {5, 2}, {2, 4}},
        EraseCase{"listNothingStale", 5, {}, {4, 0}, {}},
        // A list out of order is taken as the same set.
        EraseCase{"listAscending", 7, {2, 3, 6}, {2, 5}, {2, 4}}),
    [](const ::testing::TestParamInfo<EraseCase>& info) { return info.param.name; });

TEST_F(DrawingCachePerEntryTest, CopiesShareValuesUntilOneWrites)
{
    probe.count = 3;
    ProbeCache source(&probe);
    source.UpdateAll(drawing);
    ProbeCache copy(source);
    EXPECT_EQ(source.UseCount(), 2);

    // Nothing stale: reading everything writes nothing and keeps sharing.
    copy.UpdateAll(drawing);
    EXPECT_EQ(source.UseCount(), 2);

    // Recomputing a stale entry in the copy leaves the source's vector as it was.
    probe.base = 50;
    copy.MarkStale(1);
    EXPECT_EQ(copy.Get(drawing, 1), 51);
    EXPECT_EQ(source.GetAll(drawing), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(copy.GetAll(drawing), (std::vector<int>{0, 51, 2}));

    // Appending and writing through GetAllForWrite detach as well.
    ProbeCache second(source);
    second.Append();
    EXPECT_EQ(source.GetAll(drawing).size(), 3u);
    ProbeCache third(source);
    third.GetAllForWrite(drawing)[0] = -7;
    EXPECT_EQ(source.GetAll(drawing).front(), 0);
}

TEST_F(DrawingCachePerEntryTest, BadIndexThrowsAndWritesNothing)
{
    probe.count = 5;
    ProbeCache cache(&probe);
    EXPECT_THROW(cache.Get(drawing, 5), zr::Exception);
    EXPECT_THROW(cache.Get(drawing, -1), zr::Exception);
    EXPECT_FALSE(cache.IsBuilt());
    EXPECT_EQ(probe.computed, 0);

    cache.UpdateAll(drawing);
    try {
        cache.Get(drawing, 5);
        FAIL() << "expected zr::Exception";
    } catch (const zr::Exception& e) {
        EXPECT_STREQ(e.what(), "The drawing has no shape or point with that index.");
    }
    EXPECT_THROW(cache.Erase(5), zr::Exception);
    EXPECT_THROW(cache.Erase(std::vector<int>{4, 9}), zr::Exception);
    EXPECT_EQ(cache.GetAll(drawing).size(), 5u);
}

TEST_F(DrawingCachePerEntryTest, FailedComputeLeavesEntryStale)
{
    probe.count = 3;
    ProbeCache cache(&probe);
    cache.UpdateAll(drawing);
    cache.MarkStale(1);
    probe.throwAt = 1;
    probe.base = 10;
    EXPECT_THROW(cache.Get(drawing, 1), std::runtime_error);
    EXPECT_EQ(cache.GetStaleIndices(), std::vector<int>{1});

    // A cache that fails while being built stays not built.
    ProbeCache fresh(&probe);
    EXPECT_THROW(fresh.UpdateAll(drawing), std::runtime_error);
    EXPECT_FALSE(fresh.IsBuilt());

    probe.throwAt = -1;
    EXPECT_EQ(cache.Get(drawing, 1), 11);
}

TEST_F(DrawingCachePerEntryTest, ClearReturnsToNotBuilt)
{
    probe.count = 4;
    ProbeCache cache(&probe);
    cache.Get(drawing, 0);
    cache.Clear();
    EXPECT_FALSE(cache.IsBuilt());
    EXPECT_TRUE(cache.GetStaleIndices().empty());
    cache.MarkStale(0);  // ignored again
    EXPECT_FALSE(cache.IsBuilt());
}

TEST_F(DrawingCachePerEntryTest, ConcurrentReadersComputeEachEntryOnce)
{
    probe.count = 2000;
    ProbeCache cache(&probe);
    cache.Get(drawing, 0);  // built, every other entry stale
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 8; ++t) {
        readers.emplace_back([&, t] {
            for (int k = 0; k < probe.count; ++k) {
                const int i = (k * 7 + t * 331) % probe.count;
                if (cache.Get(drawing, i) != i) ++wrong;
            }
            if (cache.GetAll(drawing).size() != static_cast<std::size_t>(probe.count)) ++wrong;
        });
    }
    for (std::thread& r : readers) r.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(probe.computed, probe.count);
    EXPECT_TRUE(cache.GetStaleIndices().empty());
}

struct SampleCase {
    double length;
    int expected;
};

TEST(DrawingCacheSampleCount, IsOnePerTenthClampedToEightAndFortyEight)
{
    const SampleCase cases[] = {
        {0.0, 8},   {0.5, 8},    {0.85, 8},  {0.9, 9},  {2.05, 20},
        {4.7, 47},  {4.9, 48},   {10.0, 48}, {-1.0, 8}, {1e300, 48},
        {std::numeric_limits<double>::quiet_NaN(), 8},
        {std::numeric_limits<double>::infinity(), 48},
    };
    for (const SampleCase& c : cases) {
        EXPECT_EQ(geometry::GetSampleCountForLength(c.length), c.expected) << "length " << c.length;
    }
}

}  // namespace
