#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/DriverTimeIndex.h"
#include "core/TimeRange.h"

namespace {

struct Driver {
    std::string name;
};

using Index = DriverTimeIndex<Driver>;

TimeRange StartingAt(int s)
{
    TimeRange range;
    range.SetStart(s);  // from unbounded: open at the end
    return range;
}

TimeRange EndingAt(int e)
{
    TimeRange range;
    range.SetEnd(e);  // from unbounded: open at the start
    return range;
}

std::vector<std::string> ActiveAt(const Index& index, double x)
{
    std::vector<std::string> names;
    index.ForEachActiveAt(x, [&](const std::shared_ptr<Driver>& driver) { names.push_back(driver->name); });
    return names;
}

Index::Entry Make(const TimeRange& range, const std::string& name)
{
    return {range, std::make_shared<Driver>(Driver{name})};
}

TEST(DriverTimeIndex, EachKindOfRangeIsVisitedExactlyWhileItHoldsTheTime)
{
    Index index;
    index.Build({Make(TimeRange(10), "instant 10"), Make(TimeRange(5, 8), "bounded 5-8"),
                 Make(StartingAt(20), "from 20"), Make(EndingAt(20), "until 20"),
                 Make(TimeRange(), "always")});

    const struct {
        double x;
        std::vector<std::string> expected;
    } cases[] = {
        {-100, {"until 20", "always"}},
        {4.9, {"until 20", "always"}},
        {5, {"bounded 5-8", "until 20", "always"}},
        {7.9, {"bounded 5-8", "until 20", "always"}},
        {8, {"until 20", "always"}},
        {10, {"instant 10", "until 20", "always"}},
        {10.99, {"instant 10", "until 20", "always"}},
        {11, {"until 20", "always"}},
        {19.5, {"until 20", "always"}},
        {20, {"from 20", "always"}},
        {1e6, {"from 20", "always"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ActiveAt(index, c.x), c.expected);
    }
    std::vector<std::string> atSecond;
    index.ForEachActiveAtSecond(7, [&](const std::shared_ptr<Driver>& d) { atSecond.push_back(d->name); });
    EXPECT_EQ(atSecond, (std::vector<std::string>{"bounded 5-8", "until 20", "always"}));
}

TEST(DriverTimeIndex, OpenEndedBucketsKeepTheirVisitOrder)
{
    Index index;
    index.Build({Make(StartingAt(3), "a"), Make(StartingAt(1), "b"), Make(StartingAt(3), "c"),
                 Make(EndingAt(9), "d"), Make(EndingAt(12), "e"), Make(EndingAt(9), "f")});
    // By start ascending (equal starts in filing order), then by end
    // descending from the last filed.
    EXPECT_EQ(ActiveAt(index, 5), (std::vector<std::string>{"b", "a", "c", "e", "f", "d"}));
    EXPECT_EQ(ActiveAt(index, 10), (std::vector<std::string>{"b", "a", "c", "e"}));
}

TEST(DriverTimeIndex, RebuildAndClearDropWhatWasFiled)
{
    Index index;
    index.Build({Make(TimeRange(), "old")});
    index.Build({Make(TimeRange(1, 4), "new")});
    EXPECT_EQ(ActiveAt(index, 2), (std::vector<std::string>{"new"}));
    index.Clear();
    EXPECT_TRUE(ActiveAt(index, 2).empty());
    index.Build({});
    EXPECT_TRUE(ActiveAt(index, 2).empty());
}

// Many overlapping closed ranges: the stackless walk visits exactly the
// entries that hold the time, each once, for every tree shape.
TEST(DriverIntervalTree, VisitsEveryContainingEntryOnceForManyShapes)
{
    std::mt19937 random(12345);
    for (int n : {1, 2, 3, 4, 5, 7, 8, 16, 33, 200}) {
        SCOPED_TRACE(n);
        std::vector<DriverIntervalTree<Driver>::Entry> entries;
        for (int i = 0; i < n; ++i) {
            const int start = static_cast<int>(random() % 100) - 20;
            const int length = static_cast<int>(random() % 15);
            entries.push_back(Make(length == 0 ? TimeRange(start) : TimeRange(start, start + length),
                                   std::to_string(i)));
        }
        const DriverIntervalTree<Driver> tree(entries);
        EXPECT_EQ(tree.GetNodeCount(), static_cast<size_t>(2 * n - 1));
        for (double x = -25; x < 100; x += 0.5) {
            std::map<std::string, int> seen;
            tree.ForEachContaining(x, [&](const std::shared_ptr<Driver>& d) { ++seen[d->name]; });
            for (const auto& entry : entries) {
                const bool holds = entry.first.GetStart() <= x && x < entry.first.GetEnd();
                EXPECT_EQ(seen[entry.second->name], holds ? 1 : 0) << "x=" << x << " entry " << entry.second->name;
            }
        }
    }
}

}  // namespace
