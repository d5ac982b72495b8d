#pragma once

// Small pieces shared by the planning answers and run preparation of the
// trigger kinds.

#include <cstdint>

#include "core/TimeRange.h"
#include "core/TimeRangeSet.h"

class Settings;

/// No member of the set is Invalid (true for the empty set).
bool AllRangesValid(const TimeRangeSet& set);
/// Every member with an end bound has it moved by `seconds`; members that
/// become Invalid drop out.
TimeRangeSet ExtendEnds(const TimeRangeSet& set, int32_t seconds);
/// A copy moved by `seconds`.
TimeRangeSet Shifted(const TimeRangeSet& set, int32_t seconds);
/// The range from `start` on.
TimeRange RangeFrom(int32_t start);

/// The project's frames per second; 0 without settings.
int FrameRateOf(const Settings* settings);
/// The project's simulation time range in seconds; Invalid without settings.
TimeRange SimTimeRangeOf(const Settings* settings);
