#include <gtest/gtest.h>

#include <vector>

#include "attributes/enums/TriggerRangeEnums.h"
#include "core/EnumNameTable.h"
#include "core/TimeRange.h"
#include "tests/support/EchoTranslator.h"

namespace {

TEST(TriggerRangeEnums, TableRowsDefaultsAndOrder)
{
    const EnumNameTable& table = GetTriggerRangeTypeNameTable();
    EXPECT_EQ(&table, &GetTriggerRangeTypeNameTable());
    EXPECT_EQ(table.Values(), (std::vector<int>{0, 1, 2, 5, 6, 3, 4, 7, 8}));
    EXPECT_EQ(table.IdentifierFromValue(7), "TriggerRangeBoundedWhile");
    EXPECT_EQ(table.ValueFromIdentifier("TriggerRangeBoundedWhile"), 7);
    EXPECT_EQ(table.ValueFromIdentifier("TriggerRangeBounded"), 5);
    EXPECT_EQ(table.ValueFromIdentifier("triggerrangebounded"), 0);
    EXPECT_EQ(table.ValueFromIdentifier("Whenever"), 0);  // display names are never read back
    EXPECT_EQ(table.IdentifierFromValue(9), "TriggerRangeInvalid");
    EXPECT_EQ(GetTriggerRangeTypeDisplayName(9), "Invalid");
    EXPECT_EQ(GetTriggerRangeTypeDisplayName(8), "Table");
    // The kinds shared with time ranges have the same numbers.
    EXPECT_EQ(static_cast<int>(TriggerRangeEnums::BoundedStart), static_cast<int>(TimeRangeBoundedStart));
    EXPECT_EQ(static_cast<int>(TriggerRangeEnums::Bounded), static_cast<int>(TimeRangeBounded));
}

TEST(TriggerRangeEnums, DisplayNamesAreTranslatedInTheirContext)
{
    qxtest::EchoTranslatorGuard translator;
    EXPECT_EQ(GetTriggerRangeTypeDisplayName(TriggerRangeEnums::BoundedWhile), "ctxEventActiveRange|Whenever");
}

}  // namespace
