#pragma once

// The record behind an interface time range: the model's time range itself.
// Internal only.

#include "api/TimeRange.h"
#include "core/TimeRange.h"

namespace Quorvix {

class TimeRangeImpl : public ::TimeRange {
public:
    TimeRangeImpl() = default;
    explicit TimeRangeImpl(const ::TimeRange& range) : ::TimeRange(range) {}
};

}  // namespace Quorvix
