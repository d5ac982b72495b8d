#pragma once

// How a table query decides whether an interval (a wait, a trip, a journey)
// falls into its time range.

#include "core/EnumNameTable.h"

#include <cstdint>

/// Count modes: 0 "CountIfStartInRange", 1 "CountIfEndInRange",
/// 2 "CountIfStartAndEndInRange" (the default), 3 "CountIfOverlapRange".
const EnumNameTable& GetCountIfInRangeTable();

/// Adds the entry of `mode` (0 to 3) to the table; other values add nothing.
void AddCountIfInRangeEntry(EnumNameTable& table, int32_t mode);

/// Whether the interval [start, end] counts in the range [rangeStart, rangeEnd]
/// under `mode`. An interval that does not end before `rangeEnd` never counts;
/// an unknown mode never counts. `start` <= `end` is not checked.
bool IsCountedInRange(int32_t start, int32_t end, int32_t rangeStart, int32_t rangeEnd, int32_t mode);
