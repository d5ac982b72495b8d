#include "geometry/IntervalCountModes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Intervals against the range [10, 20]; one column per mode 0 to 3.
struct IntervalCase {
    int start;
    int end;
    bool counts[4];
};

TEST(IntervalCountModes, DecidesPerModeAgainstTheRange)
{
    const IntervalCase cases[] = {
        {12, 15, {true, true, true, true}},      // inside
        {5, 15, {false, true, false, true}},     // starts before
        {5, 8, {false, false, false, false}},    // wholly before
        {15, 25, {false, false, false, false}},  // ends after: never
        {5, 20, {false, false, false, false}},   // ends at the range end: never
        {10, 19, {true, true, true, true}},      // starts at the range start
        {8, 10, {false, true, false, true}},     // ends at the range start
        {15, 12, {true, true, true, true}},      // reversed intervals are not checked
    };
    for (const IntervalCase& c : cases) {
        for (int mode = 0; mode < 4; ++mode) {
            EXPECT_EQ(IsCountedInRange(c.start, c.end, 10, 20, mode), c.counts[mode])
                << "[" << c.start << ", " << c.end << "] mode " << mode;
        }
    }
}

TEST(IntervalCountModes, UnknownModesNeverCount)
{
    for (int mode : {-1, 4, 1000}) {
        EXPECT_FALSE(IsCountedInRange(12, 15, 10, 20, mode)) << mode;
    }
}

TEST(IntervalCountModes, TableMapsIdentifiersBothWays)
{
    const EnumNameTable& table = GetCountIfInRangeTable();
    EXPECT_EQ(&table, &GetCountIfInRangeTable());
    ASSERT_EQ(table.Size(), 4u);
    const char* identifiers[] = {"CountIfStartInRange", "CountIfEndInRange", "CountIfStartAndEndInRange",
                                 "CountIfOverlapRange"};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(table.Values()[mode], mode);
        EXPECT_EQ(table.IdentifierFromValue(mode), identifiers[mode]);
        EXPECT_EQ(table.ValueFromIdentifier(identifiers[mode]), mode);
        EXPECT_EQ(table.DisplayNameFromValue(mode), "");
    }
    EXPECT_EQ(table.ValueFromIdentifier("CountIfWhenever"), 2);
    EXPECT_EQ(table.DefaultIdentifier(), "CountIfStartAndEndInRange");
    EXPECT_EQ(table.Context(), "");
}

TEST(IntervalCountModes, EntryFunctionAddsOnlyKnownModes)
{
    EnumNameTable table;
    AddCountIfInRangeEntry(table, 3);
    AddCountIfInRangeEntry(table, 4);
    AddCountIfInRangeEntry(table, -1);
    ASSERT_EQ(table.Size(), 1u);
    EXPECT_EQ(table.IdentifierFromValue(3), "CountIfOverlapRange");
}

}  // namespace
