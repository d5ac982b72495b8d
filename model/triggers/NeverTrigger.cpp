#include "model/triggers/NeverTrigger.h"

bool NeverTrigger::FindReferenceCycle(const TimeReferenceEventLookup& /*db*/, std::vector<int>& /*path*/) const
{
    return false;
}

std::unique_ptr<Trigger> NeverTrigger::Clone() const
{
    return std::make_unique<NeverTrigger>(*this);
}

TimeRangeSet NeverTrigger::GetGuaranteedFiringTimeRange(const TimeReferenceEventLookup* /*db*/,
                                                        const TimeRange& /*range*/) const
{
    return TimeRangeSet();
}

TimeRangeSet NeverTrigger::GetPossibleFiringTimeRange(const TimeReferenceEventLookup* /*db*/,
                                                      const TimeRange& /*range*/) const
{
    return TimeRangeSet();
}

TimeRangeSet NeverTrigger::GetTrackingTimeRange(const TimeReferenceEventLookup* /*db*/,
                                                const TimeRange& /*range*/) const
{
    return TimeRangeSet();
}
