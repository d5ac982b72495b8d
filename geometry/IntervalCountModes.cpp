#include "geometry/IntervalCountModes.h"

namespace {

void AddStartInRange(EnumNameTable& table) { table.AddEntry(0, "CountIfStartInRange", ""); }
void AddEndInRange(EnumNameTable& table) { table.AddEntry(1, "CountIfEndInRange", ""); }
void AddStartAndEndInRange(EnumNameTable& table) { table.AddEntry(2, "CountIfStartAndEndInRange", ""); }
void AddOverlapRange(EnumNameTable& table) { table.AddEntry(3, "CountIfOverlapRange", ""); }

}  // namespace

void AddCountIfInRangeEntry(EnumNameTable& table, int32_t mode)
{
    switch (mode) {
    case 0: AddStartInRange(table); break;
    case 1: AddEndInRange(table); break;
    case 2: AddStartAndEndInRange(table); break;
    case 3: AddOverlapRange(table); break;
    default: break;
    }
}

const EnumNameTable& GetCountIfInRangeTable()
{
    static const EnumNameTable table = [] {
        EnumNameTable t;
        for (int32_t mode = 0; mode < 4; ++mode) {
            AddCountIfInRangeEntry(t, mode);
        }
        t.SetDefaultValue(2);
        return t;
    }();
    return table;
}

bool IsCountedInRange(int32_t start, int32_t end, int32_t rangeStart, int32_t rangeEnd, int32_t mode)
{
    // Only intervals that end before the range does are counted, in every mode.
    if (end >= rangeEnd) {
        return false;
    }
    switch (mode) {
    case 0: return rangeStart <= start && start <= rangeEnd;
    case 1: return end >= rangeStart;
    case 2: return start >= rangeStart;
    case 3: return start <= rangeEnd && end >= rangeStart;
    default: return false;
    }
}
