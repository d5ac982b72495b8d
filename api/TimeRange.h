#pragma once

#include <memory>

#include "api/Export.h"

namespace Quorvix {

class QX_API TimeRangeImpl;

namespace detail {
class ValueAccess;
}

/// A period of simulation time in whole seconds, as queries and analysis
/// objects take it. Copies share one immutable record.
class QX_API TimeRange {
public:
    /// The whole run: no bounds (both reported as -1).
    TimeRange();
    /// From the start to the end; an end not after the start becomes
    /// start + 1.
    TimeRange(int startTimeInSeconds, int endTimeInSeconds);

    /// -1 when the range has no start.
    int GetStartTimeInSeconds() const;
    /// -1 when the range has no end.
    int GetEndTimeInSeconds() const;

private:
    friend class detail::ValueAccess;
    explicit TimeRange(std::shared_ptr<const TimeRangeImpl> impl);
    /// Takes ownership of a record just filled.
    static TimeRange TimeRangeFromImpl(TimeRangeImpl* impl);
    const TimeRangeImpl& GetImpl() const { return *impl_; }

    std::shared_ptr<const TimeRangeImpl> impl_;
};

}  // namespace Quorvix
