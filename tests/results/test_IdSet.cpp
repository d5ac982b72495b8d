#include <gtest/gtest.h>

#include "results/IdSet.h"
#include "results/UnsignedList.h"

using resultdb::IdSet;

TEST(IdSet, SortedWithoutRepeatsAndSetAlgebra)
{
    IdSet a = IdSet::IdSetFromVector({5, 1, 5, 3});
    EXPECT_EQ(a.GetIds(), (std::vector<std::int32_t>{1, 3, 5}));
    EXPECT_TRUE(a.Contains(3));
    EXPECT_FALSE(a.Contains(4));
    IdSet b = IdSet::FromVector({3, 4});
    EXPECT_EQ(a.SymmetricDifference(b).GetIds(), (std::vector<std::int32_t>{1, 4, 5}));
    EXPECT_EQ(a.Difference(b).GetIds(), (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(a.Intersection(b).GetIds(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(a.Union(b).GetIds(), (std::vector<std::int32_t>{1, 3, 4, 5}));
    IdSet spans = IdSet::IdSetFromSpans({{7, 0, 1, 0.0}, {2, 5, 6, 1.0}, {7, 8, 9, 0.0}});
    EXPECT_EQ(spans.GetIds(), (std::vector<std::int32_t>{2, 7}));
    resultdb::IdFrameSpan empty = resultdb::IdFrameSpan::IdFrameSpanEmpty();
    EXPECT_EQ(empty.GetId(), -1);
    EXPECT_EQ(empty.GetLastFrame(), -1);
    EXPECT_EQ(empty.GetValue(), 0.0);
}

TEST(UnsignedList, BracketsDelimitersAndFallbacks)
{
    struct Case {
        const char* text;
        char delimiter;
        unsigned fallback;
        std::vector<unsigned> values;
    } cases[] = {
        {"[1, 2 ,x]", ',', 7, {1, 2, 7}},
        {"1.2.", '.', 0, {1, 2, 0}},
        {"11.8.14.0", '.', 0, {11, 8, 14, 0}},
        {"(1,(2,3),4)", ',', 9, {1, 9, 4}},
        {"99999999999.1", '.', 5, {5, 1}},
        {"", '.', 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<unsigned> out;
        resultdb::ParseUnsignedList(c.text, c.delimiter, c.fallback, out);
        EXPECT_EQ(out, c.values) << c.text;
    }
}
